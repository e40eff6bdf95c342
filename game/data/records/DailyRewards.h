#pragma once

#include "game/data/records/RewardRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

// The week of daily login gifts as last answered.
class DailyRewards {
public:
    std::int32_t MissingTime = 0;
    // None until the screen first asks for it.
    std::optional<std::vector<DailyRewardsItem>> DailyRewardsList;

    void InitLoginRewardsList(const std::vector<DailyRewardsItem>& rewardsList) { DailyRewardsList = rewardsList; }
    void SetDailyRewardsMissingTime(std::int32_t missingTime) { MissingTime = missingTime; }
    // Today's "Current" gift becomes "Past"; throws std::runtime_error unless exactly one is current.
    void SetDailyRewardRedeemed();
};
