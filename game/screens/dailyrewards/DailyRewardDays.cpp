/*
 * Turns the answered reward list into numbered days with their bubble texts, which the day
 * elements then draw through Taken and Claimable.
 */
#include "game/screens/dailyrewards/DailyRewardDays.h"

#include "game/data/records/CustomEnums.h"

#include <algorithm>

bool DailyRewardDay::Taken() const {
    return Reward.Type == DailyRewardsType::Past;
}

bool DailyRewardDay::Claimable() const {
    return Reward.Type == DailyRewardsType::Current;
}

namespace DailyRewardDays {

std::vector<DailyRewardDay> Make(const std::vector<DailyRewardsItem>& rewardsList, const DailyRewardsStrings& texts) {
    // Also true for an empty list, but then the loop below adds nothing.
    const bool cycleEnded = std::all_of(rewardsList.begin(), rewardsList.end(), [](const DailyRewardsItem& item) {
        return item.Type == DailyRewardsType::Future;
    });
    std::vector<DailyRewardDay> days;
    days.reserve(rewardsList.size());
    for (std::size_t i = 0; i < rewardsList.size(); ++i) {
        DailyRewardDay day;
        day.Day = static_cast<int>(i) + 1;
        day.Reward = rewardsList[i];
        if (cycleEnded) {
            // Only the copy's type changes, which makes Taken true; the caller's list is
            // untouched.
            day.Reward.Type = std::string(DailyRewardsType::Past);
        } else if (rewardsList[i].Type == DailyRewardsType::Current) {
            day.Message = texts.TodayReward;
        } else if (rewardsList[i].Type == DailyRewardsType::Future && i > 0 &&
                   rewardsList[i - 1].Type == DailyRewardsType::Past) {
            day.Message = texts.TomorrowReward;
        }
        days.push_back(std::move(day));
    }
    return days;
}

} // namespace DailyRewardDays
