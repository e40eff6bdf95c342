#pragma once
// What each day of the gift cycle shows, from the list the backend answered: the pure rule of the
// screen, apart from its widgets.

#include "game/data/records/RewardRecords.h"
#include "game/text/ApplicationStrings.h"

#include <string>
#include <vector>

struct DailyRewardDay {
    // 1 for the first day.
    int Day = 0;
    // The item the day element shows: the answered one, or a taken copy of it after the seventh.
    DailyRewardsItem Reward;
    // The bubble's text; empty shows no bubble.
    std::string Message;

    bool Taken() const;
    bool Claimable() const;
};

namespace DailyRewardDays {

// One entry per item, in order. A list whose every item is "Future" (just after the seventh gift)
// shows every day taken, with no bubble; otherwise "Current" says today's gift, and the first
// "Future" right after a "Past" says tomorrow's.
std::vector<DailyRewardDay> Make(const std::vector<DailyRewardsItem>& rewardsList, const DailyRewardsStrings& texts);

} // namespace DailyRewardDays
