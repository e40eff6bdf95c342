#pragma once
// The controller of the Daily Quests screen. Every visit asks the backend for today's quests; until
// they arrive (or after a failed load, then with a retry) no row shows. A finished quest is claimed
// once, under a kept idempotency key, so a retry after a lost answer pays it once; the completion
// quest ("CompleteQuests") moves on screen as the others are claimed, and offers its own claim only
// while it is unclaimed. The countdown runs from the answer to 00:00 UTC, when the server starts the
// quests over, and then asks for the new day's list. Answers of an earlier visit touch no widget.

#include "game/data/records/RewardRecords.h"
#include "game/screens/lists/ListItem.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/hub/ScreenVisit.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
} // namespace engine


class GameManager::DailyQuestsManager : public engine::Component {
public:
    void Init();
    void InitDailyQuestsModal();
    void ShowDailyQuestsModal();
    static std::shared_ptr<DailyQuestListElement> GetDailyQuestListElement(std::int32_t id, const DailyQuestsItem& item);
    void ClaimDailyQuestReward(std::shared_ptr<DailyQuestListElement> allQuestCompleteListElement,
                               std::shared_ptr<DailyQuestListElement> dailyQuestListElement,
                               engine::Button* claimButton);
    void StartCountdown();
    void StopCountdown();
    void Close();
    void Dispose();

    // The rows of the shown list, in order.
    const std::vector<std::shared_ptr<DailyQuestListElement>>& Rows() const { return dailyQuestsItems; }

private:
    void AttachEvents(bool attach);
    void AttachClaimButtonEvent(const std::vector<std::shared_ptr<DailyQuestListElement>>& list);
    void RemoveClaimButtonEvent(const std::vector<std::shared_ptr<DailyQuestListElement>>& list);
    void SendClaim(std::shared_ptr<DailyQuestListElement> completion, std::shared_ptr<DailyQuestListElement> row,
                   engine::Button* claimButton, const std::string& idempotencyKey);
    void OnClaimed(const ClaimedQuest& claimed, const std::shared_ptr<DailyQuestListElement>& completion,
                   const std::shared_ptr<DailyQuestListElement>& row, engine::Button* claimButton,
                   std::uint64_t ticket);
    void RetryUnconfirmedClaims();
    engine::Routine CountdownCoroutine(std::int32_t remainingTime, double answeredAt);

    std::vector<std::shared_ptr<DailyQuestListElement>> dailyQuestsItems;
    engine::RoutineHandle countdown;
    ScreenVisit visit;
    // Quest type -> the key of a claim whose answer was lost, sent again by the retry.
    std::map<std::string, std::string> unconfirmedClaims;
    bool loaded = false;
};
