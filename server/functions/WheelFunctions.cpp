// The wheel of rewards: one spin per wheel period (periods start at 00:00 UTC). The prize of the
// next spin is drawn by weight when the wheel is shown and kept until it is granted, so the wheel
// turns to the sector the server pays.

#include "server/functions/Functions.h"
#include "server/functions/PlayerState.h"
#include "server/functions/UtcTime.h"

#include <random>

namespace server {

namespace {

std::int64_t PeriodSeconds(const Content& content) {
    return std::int64_t{content.wheelPeriodHours} * 3600;
}

bool SpunThisPeriod(const FunctionContext& ctx) {
    std::int64_t period = UtcTime::Period(ctx.nowUnixSeconds, PeriodSeconds(ctx.content));
    return ctx.state.at(StateKeys::WHEEL).value("LastSpinPeriod", std::int64_t{-1}) == period;
}

std::int64_t MissingTime(const FunctionContext& ctx) {
    return SpunThisPeriod(ctx) ? UtcTime::SecondsToPeriodEnd(ctx.nowUnixSeconds, PeriodSeconds(ctx.content))
                               : 0;
}

std::string DrawPrize(const FunctionContext& ctx) {
    std::vector<std::int32_t> weights;
    for (const WheelSectorContent& sector : ctx.content.wheelSectors) {
        weights.push_back(sector.weight);
    }
    std::mt19937_64 random(ctx.randomSeed);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    return ctx.content.wheelSectors[pick(random)].id;
}

const WheelSectorContent* FindSector(const Content& content, const std::string& id) {
    for (const WheelSectorContent& sector : content.wheelSectors) {
        if (sector.id == id) {
            return &sector;
        }
    }
    return nullptr;
}

// The stored prize, drawn now when there is none (or it names a sector the content no longer has).
const WheelSectorContent& PendingPrize(FunctionContext& ctx) {
    nlohmann::json& wheel = ctx.state[StateKeys::WHEEL];
    const WheelSectorContent* sector = FindSector(ctx.content, wheel.value("PrizeWonId", ""));
    if (!sector) {
        wheel["PrizeWonId"] = DrawPrize(ctx);
        sector = FindSector(ctx.content, wheel["PrizeWonId"].get<std::string>());
    }
    return *sector;
}

} // namespace

nlohmann::json GetWheelRewardsList(FunctionContext& ctx, const Args& args) {
    const WheelSectorContent& prize = PendingPrize(ctx);
    nlohmann::json sectors = nlohmann::json::array();
    for (const WheelSectorContent& sector : ctx.content.wheelSectors) {
        sectors.push_back({{"Coins", sector.reward.coins}, {"Gems", sector.reward.gems}, {"Id", sector.id}});
    }
    return {{"PrizeWonId", prize.id}, {"MissingTime", MissingTime(ctx)}, {"WheelRewardsList", sectors}};
}

nlohmann::json ObtainWheelReward(FunctionContext& ctx, const Args& args) {
    nlohmann::json& wheel = ctx.state[StateKeys::WHEEL];
    // A spin without a prize shown first would pay a sector the wheel did not turn to.
    const WheelSectorContent* prize = FindSector(ctx.content, wheel.value("PrizeWonId", ""));
    if (SpunThisPeriod(ctx) || !prize) {
        return {{"ObtainedReward",
                 {{"Coins", 0}, {"Gems", 0}, {"HasObtained", false}, {"MissingTime", MissingTime(ctx)}}}};
    }
    std::string reason = "obtainWheelReward:" + prize->id;
    std::int64_t coins = Grant(ctx, "CO", prize->reward.coins, reason);
    std::int64_t gems = Grant(ctx, "GE", prize->reward.gems, reason);
    wheel["LastSpinPeriod"] = UtcTime::Period(ctx.nowUnixSeconds, PeriodSeconds(ctx.content));
    // The next spin's prize is decided now, before the player can see the wheel again.
    wheel["PrizeWonId"] = DrawPrize(ctx);
    AddQuestProgress(ctx, "SpinWheel", 1);
    return {{"ObtainedReward",
             {{"Coins", coins}, {"Gems", gems}, {"HasObtained", true}, {"MissingTime", MissingTime(ctx)}}}};
}

} // namespace server
