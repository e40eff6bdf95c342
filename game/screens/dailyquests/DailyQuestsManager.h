#pragma once
// The controller of the Daily Quests screen (opened and closed by the screen kit, which wires its
// close button before anything loads). Every visit asks the backend for today's quests; until they
// arrive (or after a failed load, then with the error box's retry) no row shows. A finished quest
// is claimed once, under a kept idempotency key, so a retry after a lost answer pays it once; the
// completion quest ("CompleteQuests") moves on screen as the others are claimed, and offers its own
// claim only while it is unclaimed. The countdown runs from the answer to 00:00 UTC, when the
// server starts the quests over, and then asks for the new day's list. Answers of an earlier visit
// touch no widget.

#include "game/data/records/RewardRecords.h"
#include "game/screens/lists/ListItem.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"

#include "engine/core/Routine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
} // namespace engine

class GameManager::DailyQuestsManager : public MenuScreenManager {
public:
    void Init() override;
    void Dispose() override;
    void InitDailyQuestsModal();
    void ShowDailyQuestsModal();
    static std::shared_ptr<DailyQuestListElement> GetDailyQuestListElement(std::int32_t id, const DailyQuestsItem& item);
    void ClaimDailyQuestReward(std::shared_ptr<DailyQuestListElement> allQuestCompleteListElement,
                               std::shared_ptr<DailyQuestListElement> dailyQuestListElement,
                               engine::Button* claimButton);
    void StartCountdown();
    void StopCountdown();

    // The rows of the shown list, in order.
    const std::vector<std::shared_ptr<DailyQuestListElement>>& Rows() const { return dailyQuestsItems; }

protected:
    MenuScreenPanel* View() const override;

private:
    using Row = std::shared_ptr<DailyQuestListElement>;

    void AttachClaimButtonEvent(const std::vector<Row>& list);
    void RemoveClaimButtonEvent(const std::vector<Row>& list);
    void SendClaim(Row completion, Row row, engine::Button* claimButton, const std::string& idempotencyKey);
    // The session's side of a claim, whatever screen is open; answers the completion quest's new progress.
    std::int32_t ApplyClaimed(const ClaimedQuest& claimed, const std::string& questType, bool advancesCompletion);
    // The rows' side, in the claim's own visit.
    void ShowClaimed(const Row& completion, const Row& row, std::int32_t completed);
    void ShowUnconfirmed();
    void RetryUnconfirmedClaims();
    engine::Routine CountdownCoroutine(std::int32_t remainingTime, double answeredAt);

    std::vector<Row> dailyQuestsItems;
    engine::RoutineHandle countdown;
    // Quest type -> the key of a claim whose answer was lost, sent again by the retry.
    std::map<std::string, std::string> unconfirmedClaims;
};
