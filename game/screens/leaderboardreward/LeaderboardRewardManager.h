#pragma once
// The controller of the Leaderboard Reward screen: the prize the player won in the period that
// ended last, asked at every opening, and taken once. The claim button closes on the tap and stays
// closed until the answer, so a double tap sends one claim; a prize the backend granted reaches the
// session and the top menu even when the screen was left before the answer.

#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"

class UILeaderboardRewardPanel;

class GameManager::LeaderboardRewardManager : public MenuScreenManager {
public:
    void Init() override;

    void GetUserLeaderboardPrizeToClaim();
    void ClaimLeaderboardPrize();

protected:
    MenuScreenPanel* View() const override;
    void AttachEvents(bool attach) override;

private:
    UILeaderboardRewardPanel* Panel() const;

    bool claiming = false;
};
