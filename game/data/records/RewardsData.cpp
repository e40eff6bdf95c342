// The operations of the daily rewards and daily quests records.
#include "game/data/records/CustomEnums.h"
#include "game/data/records/DailyQuests.h"
#include "game/data/records/DailyRewards.h"
#include "game/data/records/RecordLookup.h"

#include <stdexcept>

namespace {

// Tells a list that was never loaded from an empty one: the first throws here, the second passes
// and then fails in SingleMatch. The reference leads into the record, so changes made through it
// stay.
template <class Item>
std::vector<Item>& ListOrThrow(std::optional<std::vector<Item>>& list, const char* what) {
    if (!list) {
        throw std::runtime_error(std::string("No ") + what + " loaded");
    }
    return *list;
}

} // namespace

void DailyRewards::SetDailyRewardRedeemed() {
    auto& list = ListOrThrow(DailyRewardsList, "daily rewards");
    auto& current = SingleMatch(
        list, [](const DailyRewardsItem& item) { return item.Type == DailyRewardsType::Current; },
        "current daily reward");
    // Afterwards no item is Current, so a second call throws until the list is replaced.
    current.Type = std::string(DailyRewardsType::Past);
}

void DailyQuests::InitDailyQuestsList(std::int32_t remainingTime, const std::vector<DailyQuestsItem>& rewardsList) {
    RemainingTime = remainingTime;
    DailyQuestsList = rewardsList;
}

std::int32_t DailyQuests::GetIncreasedAllQuestsCompleteCounter() {
    auto& list = ListOrThrow(DailyQuestsList, "daily quests");
    auto& quest = SingleMatch(
        list, [](const DailyQuestsItem& item) { return item.Type == DailyQuestsType::CompleteQuests; },
        "CompleteQuests quest");
    // The count stops at the goal: with Goal 3, progress 2 becomes 3 and a further call returns 3
    // again.
    if (quest.CurrentProgress < quest.Goal) {
        ++quest.CurrentProgress;
    }
    return quest.CurrentProgress;
}

void DailyQuests::SetDailyQuestClaimed(std::string_view questType) {
    auto& list = ListOrThrow(DailyQuestsList, "daily quests");
    auto& quest = SingleMatch(
        list, [&](const DailyQuestsItem& item) { return item.Type == questType; },
        std::string(questType) + " quest");
    // Only the flag changes; progress is not compared with the goal, and an unknown type has
    // already thrown in SingleMatch.
    quest.Claimed = true;
}
