#pragma once
// The controller of the Leaderboard screen: every opening asks "getLeaderboardCompleteData" for
// this period's best, the player's own entry (its rank as the backend gives it: names, portraits
// and scores are not unique), the five rank prizes and the time left, then counts that time down
// with the clock. A failed load shows the error with Retry, never an empty board that looks real.

#include "game/data/records/RewardRecords.h"
#include "game/screens/lists/ListItem.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"
#include "game/shell/ui/SecondsCountdown.h"

#include <memory>
#include <vector>

class UILeaderboardPanel;

class GameManager::LeaderboardManager : public MenuScreenManager {
public:
    void Init() override;
    void Dispose() override;
    void Update() override;

    void LoadLeaderBoardCompleteData();
    // A row record for the entry, with the picture of its portrait.
    static std::shared_ptr<LeaderboardListElement> GetLeaderboardListElement(int itemId,
                                                                            const LeaderboardUser& leaderboardUser);

    // For tests: the rows of the last answer and the player's own.
    const std::vector<std::shared_ptr<ListItem>>& Rows() const { return rows; }
    const std::shared_ptr<LeaderboardListElement>& PlayerRow() const { return playerRow; }

protected:
    MenuScreenPanel* View() const override;

private:
    UILeaderboardPanel* Panel() const;

    std::vector<std::shared_ptr<ListItem>> rows;
    std::shared_ptr<LeaderboardListElement> playerRow;
    SecondsCountdown countdown;
};
