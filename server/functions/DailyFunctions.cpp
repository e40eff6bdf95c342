// Daily login gifts: a cycle of seven gifts, one redeemable per UTC day. A missed day does not reset
// the cycle; after the seventh gift it starts over.

#include "server/functions/Functions.h"
#include "server/functions/PlayerState.h"
#include "server/functions/UtcTime.h"

namespace server {

namespace {

bool RedeemedToday(const FunctionContext& ctx) {
    return ctx.state.at(StateKeys::DAILY).value("LastRedeemedDay", std::int64_t{-1}) ==
           UtcTime::Day(ctx.nowUnixSeconds);
}

std::size_t NextDay(const FunctionContext& ctx) {
    auto next = ctx.state.at(StateKeys::DAILY).value("NextDay", std::int64_t{0});
    auto days = static_cast<std::int64_t>(ctx.content.dailyRewards.size());
    return static_cast<std::size_t>(next >= 0 && next < days ? next : 0);
}

} // namespace

nlohmann::json GetDailyLoginRewardsList(FunctionContext& ctx, const Args& args) {
    std::size_t next = NextDay(ctx);
    bool redeemed = RedeemedToday(ctx);
    nlohmann::json items = nlohmann::json::array();
    for (std::size_t day = 0; day < ctx.content.dailyRewards.size(); ++day) {
        // Right after the seventh gift every day reads "Future", which the game shows as all taken.
        const char* type = day < next ? "Past" : (day == next && !redeemed ? "Current" : "Future");
        const RewardContent& reward = ctx.content.dailyRewards[day];
        items.push_back({{"Coins", reward.coins}, {"Gems", reward.gems}, {"Type", type}});
    }
    return {{"RewardsList", items}};
}

nlohmann::json RedeemDailyLoginReward(FunctionContext& ctx, const Args& args) {
    std::int64_t missingTime = UtcTime::SecondsToNextDay(ctx.nowUnixSeconds);
    if (RedeemedToday(ctx)) {
        return {{"RedeemedReward",
                 {{"Coins", 0}, {"Gems", 0}, {"HasRedeemed", false}, {"MissingTime", missingTime}}}};
    }
    std::size_t day = NextDay(ctx);
    const RewardContent& reward = ctx.content.dailyRewards[day];
    std::string reason = "redeemDailyLoginReward:day" + std::to_string(day + 1);
    std::int64_t coins = Grant(ctx, "CO", reward.coins, reason);
    std::int64_t gems = Grant(ctx, "GE", reward.gems, reason);
    nlohmann::json& daily = ctx.state[StateKeys::DAILY];
    daily["NextDay"] = (day + 1) % ctx.content.dailyRewards.size();
    daily["LastRedeemedDay"] = UtcTime::Day(ctx.nowUnixSeconds);
    return {{"RedeemedReward",
             {{"Coins", coins}, {"Gems", gems}, {"HasRedeemed", true}, {"MissingTime", missingTime}}}};
}

} // namespace server
