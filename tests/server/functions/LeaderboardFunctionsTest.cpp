// The endless leaderboard runs in periods of whole UTC days starting on Monday 00:00; the prize of
// the period that ended last is claimable once, by the final rank.

#include "FunctionHarness.h"

namespace server {
namespace {

using nlohmann::json;

// Wednesday noon plus four days is Sunday noon, and twelve hours more is Monday 2026-12-28 00:00
// UTC, the first second of the next period.
constexpr std::int64_t NEXT_MONDAY = WEDNESDAY_NOON + 4 * DAY + 12 * HOUR;

const json BOARD = {{"StatisticName", "EndlessLeaderboard"}};

FakeLeaderboard::Player Rival(int i) {
    return {"Rival " + std::to_string(i), "brina"};
}

TEST(Leaderboard, PeriodsAreWeeksFromMondayUtc) {
    const Content& content = ShippedContent();
    ASSERT_EQ(content.leaderboard.periodDays, 7);
    EXPECT_EQ(LeaderboardPeriodName(content, WEDNESDAY_NOON), "EndlessLeaderboard/2026-12-21");
    // The last second of the week still belongs to the old period; the boundary itself, checked
    // next, belongs to the new one.
    EXPECT_EQ(LeaderboardPeriodName(content, NEXT_MONDAY - 1), "EndlessLeaderboard/2026-12-21");
    EXPECT_EQ(LeaderboardPeriodName(content, NEXT_MONDAY), "EndlessLeaderboard/2026-12-28");
    EXPECT_EQ(LeaderboardSecondsToPeriodEnd(content, WEDNESDAY_NOON), NEXT_MONDAY - WEDNESDAY_NOON);
    // Exactly on the boundary a full week remains, 604'800 seconds, and not 0.
    EXPECT_EQ(LeaderboardSecondsToPeriodEnd(content, NEXT_MONDAY), 7 * DAY);
}

TEST(Leaderboard, CompleteDataListsTheBestAndPlacesAnUnrankedPlayerLast) {
    FunctionHarness player;
    std::string period = LeaderboardPeriodName(player.content, player.now);
    for (int i = 0; i < 3; ++i) {
        // Scores of 100, 200 and 300, so the rival put last leads the list.
        player.leaderboard.Put(period, "rival" + std::to_string(i), 100 * (i + 1), Rival(i));
    }
    json board = player.Result("getLeaderboardCompleteData", BOARD);
    // Positions in the answer count from 0. A player without a score gets the number of entries as
    // position, here 3, and is not added to the list.
    EXPECT_EQ(board["LeaderboardUser"],
              json({{"Position", 3}, {"PortraitId", "corvo"}, {"Name", "Player p1"}, {"Score", 0}}));
    ASSERT_EQ(board["LeaderboardUserList"].size(), 3u);
    EXPECT_EQ(board["LeaderboardUserList"][0],
              json({{"Position", 0}, {"PortraitId", "brina"}, {"Name", "Rival 2"}, {"Score", 300}}));
    EXPECT_EQ(board["RemainingTime"], NEXT_MONDAY - WEDNESDAY_NOON);
    ASSERT_EQ(board["LeaderboardRankRewardList"].size(), 5u);
    const RankRewardContent& first = player.content.leaderboard.rankRewards[0];
    EXPECT_EQ(board["LeaderboardRankRewardList"][0], json({{"RankMin", first.rankMin},
                                                           {"RankMax", first.rankMax},
                                                           {"CoinsReward", first.reward.coins},
                                                           {"GemsReward", first.reward.gems}}));

    // 150 lies between 100 and 200, so two rivals stay ahead and the position becomes 2. The score
    // reaches the board through the cloud function, not through Put.
    player.Result("gameWonEndlessMode", {{"Score", 150}});
    board = player.Result("getLeaderboardCompleteData", BOARD);
    EXPECT_EQ(board["LeaderboardUser"]["Position"], 2);
    EXPECT_EQ(board["LeaderboardUser"]["Score"], 150);
    EXPECT_EQ(board["LeaderboardUserList"].size(), 4u);
}

TEST(Leaderboard, OnlyTheListedNumberOfEntriesIsSent) {
    // A changed copy, as the shipped content is const. The harness keeps a reference to it, so the
    // copy must be a local that outlives the player.
    Content content = ShippedContent();
    content.leaderboard.listedEntries = 2;
    FunctionHarness player(content);
    std::string period = LeaderboardPeriodName(content, player.now);
    for (int i = 0; i < 5; ++i) {
        player.leaderboard.Put(period, "rival" + std::to_string(i), 10 + i, Rival(i));
    }
    EXPECT_EQ(player.Result("getLeaderboardCompleteData", BOARD)["LeaderboardUserList"].size(), 2u);
}

// Puts the player at `position` (from 1) of the week before NEXT_MONDAY.
void FinishLastWeekAt(FunctionHarness& player, int position) {
    std::string lastWeek = LeaderboardPeriodName(player.content, WEDNESDAY_NOON);
    // Puts position - 1 rivals ahead of the player's score of 5. For position 3 they score 9'999
    // and 9'998. This holds as long as position stays below 9'996, where a rival's score would no
    // longer be above 5.
    for (int i = 1; i < position; ++i) {
        player.leaderboard.Put(lastWeek, "rival" + std::to_string(i), 10'000 - i, Rival(i));
    }
    player.leaderboard.Put(lastWeek, player.playerId, 5, {"Player " + player.playerId, "corvo"});
    // An hour into the new week, so the week just filled is the one that ended last.
    player.now = NEXT_MONDAY + HOUR;
}

TEST(LeaderboardPrize, ByTheFinalRank) {
    const auto& ranges = ShippedContent().leaderboard.rankRewards;
    for (const RankRewardContent& range : ranges) {
        // Both ends of each range are tried, which catches a rank comparison that is off by one on
        // either side.
        for (int position : {range.rankMin, range.rankMax}) {
            FunctionHarness player;
            FinishLastWeekAt(player, position);
            EXPECT_EQ(player.Result("getUserLeaderboardPrizeToClaim"),
                      json({{"CoinsReward", range.reward.coins}, {"GemsReward", range.reward.gems}}))
                << "position " << position;
        }
    }
    // One place behind the last range: the prize is zero, and claiming it must not write a ledger
    // row.
    FunctionHarness beyond;
    FinishLastWeekAt(beyond, ranges.back().rankMax + 1);
    EXPECT_EQ(beyond.Result("getUserLeaderboardPrizeToClaim"), json({{"CoinsReward", 0}, {"GemsReward", 0}}));
    EXPECT_EQ(beyond.Result("claimLeaderboardPrize"), json({{"CoinsReward", 0}, {"GemsReward", 0}}));
    EXPECT_TRUE(beyond.ledger.empty());
}

TEST(LeaderboardPrize, ClaimableOnceAfterThePeriodEnds) {
    const RewardContent& firstPrize = ShippedContent().leaderboard.rankRewards[0].reward;
    FunctionHarness player;
    // The only entry on the board, so this score takes the first rank.
    player.Result("gameWonEndlessMode", {{"Score", 300}});
    // A claim made too early answers zero and must not use up the prize, which is still paid
    // below.
    EXPECT_EQ(player.Result("claimLeaderboardPrize"), json({{"CoinsReward", 0}, {"GemsReward", 0}}))
        << "the week is still running";

    // The very first second of the new period is already enough to claim.
    player.now = NEXT_MONDAY;
    json prize = {{"CoinsReward", firstPrize.coins}, {"GemsReward", firstPrize.gems}};
    // Asking for the prize does not claim it; the claim two lines on still pays in full.
    EXPECT_EQ(player.Result("getUserLeaderboardPrizeToClaim"), prize);
    std::int64_t coins = player.Coins(), gems = player.Gems();
    EXPECT_EQ(player.Result("claimLeaderboardPrize"), prize);
    EXPECT_EQ(player.Coins(), coins + firstPrize.coins);
    EXPECT_EQ(player.Gems(), gems + firstPrize.gems);
    EXPECT_EQ(player.Result("claimLeaderboardPrize"), json({{"CoinsReward", 0}, {"GemsReward", 0}}));
    EXPECT_EQ(player.Result("getUserLeaderboardPrizeToClaim"), json({{"CoinsReward", 0}, {"GemsReward", 0}}));
}

TEST(LeaderboardPrize, OnlyThePeriodThatEndedLast) {
    FunctionHarness player;
    FinishLastWeekAt(player, 1);
    // Another week later the period that ended last is one the player has no score in, so the
    // unclaimed first prize from before is gone.
    player.now += 7 * DAY;
    EXPECT_EQ(player.Result("claimLeaderboardPrize"), json({{"CoinsReward", 0}, {"GemsReward", 0}}));
}

} // namespace
} // namespace server
