#pragma once

#include "game/data/records/RewardRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The wheel's eight sectors, the prize the next spin wins (decided by the backend) and the wait.
class WheelRewards {
public:
    std::string PrizeWonId;
    // 0 or less: a spin is allowed now.
    std::int32_t MissingTime = 0;
    std::optional<std::vector<WheelRewardsItem>> WheelRewardsList;

    void InitWheelRewardsList(std::string prizeWonId, std::int32_t missingTime,
                              const std::vector<WheelRewardsItem>& rewardsList) {
        PrizeWonId = std::move(prizeWonId);
        MissingTime = missingTime;
        WheelRewardsList = rewardsList;
    }
    void SetWheelRewardsMissingTime(std::int32_t missingTime) { MissingTime = missingTime; }
    bool CanSpin() const { return MissingTime <= 0; }
};
