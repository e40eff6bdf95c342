// The endless-mode leaderboard: one board per period of whole UTC days starting on a Monday
// (a week by default). When a period ends its final ranks are kept; the prize of the period that
// ended last can be claimed once, during the following period.

#include "server/functions/Functions.h"
#include "server/functions/PlayerState.h"
#include "server/functions/UtcTime.h"

namespace server {

namespace {

constexpr const char* STATISTIC_NAME = "EndlessLeaderboard";

std::int64_t PeriodSeconds(const Content& content) {
    if (content.leaderboard.periodSeconds > 0) {
        return content.leaderboard.periodSeconds;
    }
    return std::int64_t{content.leaderboard.periodDays} * UtcTime::SECONDS_PER_DAY;
}

std::int64_t PeriodNumber(const Content& content, std::int64_t now) {
    return UtcTime::Period(now, PeriodSeconds(content), UtcTime::FIRST_MONDAY);
}

std::string PeriodName(const Content& content, std::int64_t period) {
    std::int64_t start = UtcTime::PeriodStart(period, PeriodSeconds(content), UtcTime::FIRST_MONDAY);
    std::string name = std::string(STATISTIC_NAME) + "/" + UtcTime::Date(start);
    // Whole-day periods are named by their first day; shorter ones need the second they start at.
    std::int64_t secondOfDay = start % UtcTime::SECONDS_PER_DAY;
    if (PeriodSeconds(content) % UtcTime::SECONDS_PER_DAY != 0) {
        name += "+" + std::to_string(secondOfDay);
    }
    return name;
}

nlohmann::json UserRecord(const LeaderboardEntry& entry) {
    return {{"Position", entry.rank},
            {"PortraitId", entry.portraitId},
            {"Name", entry.displayName},
            {"Score", entry.score}};
}

RewardContent RankReward(const Content& content, std::int64_t rank) {
    std::int64_t position = rank + 1; // ranges are written as players see ranks, from 1
    for (const RankRewardContent& range : content.leaderboard.rankRewards) {
        if (position >= range.rankMin && position <= range.rankMax) {
            return range.reward;
        }
    }
    return {};
}

// The prize the player won in the period that ended last, unless it has been taken already.
RewardContent PrizeToClaim(FunctionContext& ctx, std::string& period) {
    period = PeriodName(ctx.content, PeriodNumber(ctx.content, ctx.nowUnixSeconds) - 1);
    if (ctx.state.at(StateKeys::LEADERBOARD).value("ClaimedPeriod", "") == period) {
        return {};
    }
    std::optional<LeaderboardEntry> entry = ctx.leaderboard.OwnEntry(period);
    return entry ? RankReward(ctx.content, entry->rank) : RewardContent{};
}

} // namespace

std::string LeaderboardPeriodName(const Content& content, std::int64_t now) {
    return PeriodName(content, PeriodNumber(content, now));
}

std::int64_t LeaderboardSecondsToPeriodEnd(const Content& content, std::int64_t now) {
    return UtcTime::SecondsToPeriodEnd(now, PeriodSeconds(content), UtcTime::FIRST_MONDAY);
}

nlohmann::json GetLeaderboardCompleteData(FunctionContext& ctx, const Args& args) {
    if (args.Text("StatisticName") != STATISTIC_NAME) {
        throw InvalidArgument("StatisticName", std::string("must be \"") + STATISTIC_NAME + "\"");
    }
    std::string period = LeaderboardPeriodName(ctx.content, ctx.nowUnixSeconds);
    std::optional<LeaderboardEntry> own = ctx.leaderboard.OwnEntry(period);
    if (!own) {
        // Without a score this period the player is shown just after everybody who has one.
        own = LeaderboardEntry{ctx.playerId, ctx.displayName, 0, ctx.leaderboard.EntryCount(period),
                               ctx.state.value(StateKeys::EQUIPPED_PORTRAIT, "")};
    }
    nlohmann::json users = nlohmann::json::array();
    for (const LeaderboardEntry& entry : ctx.leaderboard.Top(period, ctx.content.leaderboard.listedEntries)) {
        users.push_back(UserRecord(entry));
    }
    nlohmann::json rewards = nlohmann::json::array();
    for (const RankRewardContent& range : ctx.content.leaderboard.rankRewards) {
        rewards.push_back({{"RankMin", range.rankMin},
                           {"RankMax", range.rankMax},
                           {"CoinsReward", range.reward.coins},
                           {"GemsReward", range.reward.gems}});
    }
    return {{"LeaderboardUser", UserRecord(*own)},
            {"LeaderboardUserList", users},
            {"LeaderboardRankRewardList", rewards},
            {"RemainingTime", LeaderboardSecondsToPeriodEnd(ctx.content, ctx.nowUnixSeconds)}};
}

nlohmann::json GetUserLeaderboardPrizeToClaim(FunctionContext& ctx, const Args& args) {
    std::string period;
    RewardContent prize = PrizeToClaim(ctx, period);
    return {{"CoinsReward", prize.coins}, {"GemsReward", prize.gems}};
}

nlohmann::json ClaimLeaderboardPrize(FunctionContext& ctx, const Args& args) {
    std::string period;
    RewardContent prize = PrizeToClaim(ctx, period);
    if (prize.coins == 0 && prize.gems == 0) {
        return {{"CoinsReward", 0}, {"GemsReward", 0}};
    }
    ctx.state[StateKeys::LEADERBOARD]["ClaimedPeriod"] = period;
    std::string reason = "claimLeaderboardPrize:" + period;
    std::int64_t coins = Grant(ctx, "CO", prize.coins, reason);
    std::int64_t gems = Grant(ctx, "GE", prize.gems, reason);
    return {{"CoinsReward", coins}, {"GemsReward", gems}};
}

} // namespace server
