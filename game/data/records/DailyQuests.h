#pragma once

#include "game/data/records/RewardRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Today's quests as last answered.
class DailyQuests {
public:
    std::int32_t RemainingTime = 0;
    std::optional<std::vector<DailyQuestsItem>> DailyQuestsList;

    void InitDailyQuestsList(std::int32_t remainingTime, const std::vector<DailyQuestsItem>& rewardsList);
    // Advances the "CompleteQuests" quest by one, up to its goal, and answers its progress.
    std::int32_t GetIncreasedAllQuestsCompleteCounter();
    void SetDailyQuestClaimed(std::string_view questType);
};
