// Daily login gifts and daily quests, both on UTC days: one gift per day through a cycle of
// seven, quests whose progress is counted by the functions that do the work and reset at 00:00 UTC.

#include "FunctionHarness.h"

#include <climits>

namespace server {
namespace {

using nlohmann::json;

// Keeps the order of the list, so comparing with TypesWith checks the place of each day as well as
// its type.
std::vector<std::string> Types(const json& rewardsList) {
    std::vector<std::string> types;
    for (const json& item : rewardsList) {
        types.push_back(item["Type"]);
    }
    return types;
}

// Builds the seven expected types: `past` times "Past", then `at`, then `rest` up to seven.
// TypesWith(1, "Current") gives one Past, one Current and five Future. `past` must be at most 6,
// since with 7 the final resize would cut `at` off again.
std::vector<std::string> TypesWith(std::size_t past, const char* at, const char* rest = "Future") {
    std::vector<std::string> types(past, "Past");
    types.push_back(at);
    types.resize(7, rest);
    return types;
}

// Holds only for a harness whose clock has not been moved; after a Wait, the time waited has to be
// subtracted.
constexpr std::int64_t SECONDS_TO_MIDNIGHT = 12 * HOUR; // from Wednesday noon

TEST(DailyLoginReward, OneGiftPerUtcDay) {
    FunctionHarness player;
    const RewardContent& day1 = player.content.dailyRewards[0];
    EXPECT_EQ(Types(player.Result("getDailyLoginRewardsList")["RewardsList"]), TypesWith(0, "Current"));

    std::int64_t coins = player.Coins(), gems = player.Gems();
    json redeemed = player.Result("redeemDailyLoginReward")["RedeemedReward"];
    // The whole object is compared, so an extra or missing field fails as well as a wrong amount.
    EXPECT_EQ(redeemed, json({{"Coins", day1.coins},
                              {"Gems", day1.gems},
                              {"HasRedeemed", true},
                              {"MissingTime", SECONDS_TO_MIDNIGHT}}));
    EXPECT_EQ(player.Coins(), coins + day1.coins);
    EXPECT_EQ(player.Gems(), gems + day1.gems);
    // After the gift no day is Current until midnight: the first is Past and the other six are
    // Future.
    EXPECT_EQ(Types(player.Result("getDailyLoginRewardsList")["RewardsList"]), TypesWith(1, "Future"));

    // One second before midnight is the last moment of the same UTC day. The second request is
    // answered normally, with nothing granted and one second missing.
    player.Wait(SECONDS_TO_MIDNIGHT - 1);
    EXPECT_EQ(player.Result("redeemDailyLoginReward")["RedeemedReward"],
              json({{"Coins", 0}, {"Gems", 0}, {"HasRedeemed", false}, {"MissingTime", 1}}));
    player.Wait(1); // 00:00 UTC
    EXPECT_EQ(Types(player.Result("getDailyLoginRewardsList")["RewardsList"]), TypesWith(1, "Current"));
    EXPECT_EQ(player.Result("redeemDailyLoginReward")["RedeemedReward"]["Coins"],
              player.content.dailyRewards[1].coins);
}

// Five days later the list still shows one Past day and the second as Current, so a gap neither
// restarts the cycle nor skips gifts.
TEST(DailyLoginReward, AMissedDayKeepsThePlaceInTheCycle) {
    FunctionHarness player;
    player.Result("redeemDailyLoginReward");
    player.Wait(5 * DAY);
    EXPECT_EQ(Types(player.Result("getDailyLoginRewardsList")["RewardsList"]), TypesWith(1, "Current"));
}

TEST(DailyLoginReward, TheCycleStartsOverAfterTheSeventhGift) {
    FunctionHarness player;
    std::int64_t coins = player.Coins(), gems = player.Gems();
    // Each round redeems and then moves on one day, so the loop ends on the day after the seventh
    // gift, when the new cycle can begin.
    for (int day = 0; day < 7; ++day) {
        EXPECT_TRUE(player.Result("redeemDailyLoginReward")["RedeemedReward"]["HasRedeemed"]) << day;
        player.Wait(DAY);
    }
    std::int64_t cycleCoins = 0, cycleGems = 0;
    for (const RewardContent& reward : player.content.dailyRewards) {
        cycleCoins += reward.coins;
        cycleGems += reward.gems;
    }
    EXPECT_EQ(player.Coins(), coins + cycleCoins);
    EXPECT_EQ(player.Gems(), gems + cycleGems);
    // Seven successful redeems leave exactly seven ledger entries, one per gift.
    EXPECT_EQ(player.ledger.size(), 7u);

    player.Wait(-DAY); // back on the day of the seventh gift: the game shows every day as taken
    EXPECT_EQ(Types(player.Result("getDailyLoginRewardsList")["RewardsList"]),
              std::vector<std::string>(7, "Future"));
    player.Wait(DAY);
    EXPECT_EQ(Types(player.Result("getDailyLoginRewardsList")["RewardsList"]), TypesWith(0, "Current"));
}

TEST(DailyLoginReward, ABalanceStopsAtTheLargestAmountTheGameCanHold) {
    FunctionHarness player;
    // The gift must be larger than the room of 10 left below, or nothing would be cut and the test
    // would prove nothing.
    ASSERT_GT(player.content.dailyRewards[0].coins, 10);
    // With INT32_MAX - 10 coins, a first gift of more than 10 cannot fit: the balance ends at
    // INT32_MAX and the answer reports the 10 coins added, not the designed amount.
    player.SetBalance(INT32_MAX - 10, 0);
    EXPECT_EQ(player.Result("redeemDailyLoginReward")["RedeemedReward"]["Coins"], 10)
        << "what was really granted";
    EXPECT_EQ(player.Coins(), INT32_MAX);
}

// GoogleTest builds a new fixture for each test, so each starts with its own player, clock and
// quest progress.
class DailyQuestsTest : public testing::Test {
protected:
    // Asks the server anew on each call, so it shows the progress at that moment. An unknown type
    // records a failure and returns a null value, which lets the test go on.
    json Quest(const std::string& type) {
        json quests = player.Result("getDailyQuestsList");
        for (const json& quest : quests["DailyQuestsList"]) {
            if (quest["Type"] == type) {
                return quest;
            }
        }
        ADD_FAILURE() << "no quest " << type;
        return {};
    }
    json Claim(const std::string& type) {
        return player.Result("claimDailyQuestReward", {{"Type", type}})["ClaimedReward"];
    }
    void WinStory(int index) {
        // Each win moves the clock one hour, and tests that depend on midnight or on the wheel
        // period have to count these hours: three wins take the player from 12:00 to 15:00.
        player.Wait(HOUR);
        player.Result("gameWonStoryMode", {{"CatalogVersion", "HeroesCatalog"},
                                           {"CharactersNames", {"corvo", "brina", "tobbe", "ferro"}},
                                           {"LevelIndex", index},
                                           {"LevelWorld", "Stage1"}});
    }
    // The result is dereferenced unchecked, so `type` must be a quest of the loaded content.
    const QuestContent& Designed(const std::string& type) { return *player.content.FindQuest(type); }

    FunctionHarness player;
    // A refused claim is an ordinary answer with zero amounts, not an error, so tests compare
    // against this whole object.
    const json refused = {{"Coins", 0}, {"Gems", 0}, {"HasClaimed", false}};
};

TEST_F(DailyQuestsTest, ListsTheDesignedQuestsWithTheTimeToMidnight) {
    json answer = player.Result("getDailyQuestsList");
    EXPECT_EQ(answer["RemainingTime"], SECONDS_TO_MIDNIGHT);
    ASSERT_EQ(answer["DailyQuestsList"].size(), player.content.quests.size());
    // Compares by index, so the answer must also keep the order of the content.
    for (std::size_t i = 0; i < player.content.quests.size(); ++i) {
        const QuestContent& quest = player.content.quests[i];
        EXPECT_EQ(answer["DailyQuestsList"][i], json({{"Type", quest.type},
                                                      {"Goal", quest.goal},
                                                      {"CurrentProgress", 0},
                                                      {"Claimed", false},
                                                      {"Coins", quest.reward.coins},
                                                      {"Gems", quest.reward.gems}}));
    }
}

TEST_F(DailyQuestsTest, AQuestIsClaimedOnceWhenItsGoalIsReached) {
    const QuestContent& wins = Designed("WinStoryModeMatch");
    // The steps below are written for a goal of 3: two wins are too few, the third reaches it and
    // the fourth must not count.
    ASSERT_EQ(wins.goal, 3);
    WinStory(0);
    WinStory(1);
    EXPECT_EQ(Quest("WinStoryModeMatch")["CurrentProgress"], 2);
    EXPECT_EQ(Claim("WinStoryModeMatch"), refused) << "not reached yet";
    WinStory(2);
    WinStory(0);
    EXPECT_EQ(Quest("WinStoryModeMatch")["CurrentProgress"], 3) << "progress stops at the goal";

    // Taken after the wins, so that only the claim can account for the difference checked below.
    std::int64_t coins = player.Coins(), gems = player.Gems();
    EXPECT_EQ(Claim("WinStoryModeMatch"),
              json({{"Coins", wins.reward.coins}, {"Gems", wins.reward.gems}, {"HasClaimed", true}}));
    EXPECT_EQ(player.Coins(), coins + wins.reward.coins);
    EXPECT_EQ(player.Gems(), gems + wins.reward.gems);
    EXPECT_TRUE(Quest("WinStoryModeMatch")["Claimed"]);
    EXPECT_EQ(Claim("WinStoryModeMatch"), refused) << "twice";
}

TEST_F(DailyQuestsTest, CompletingTheOthersCompletesTheLastOne) {
    for (int i = 0; i < 3; ++i) {
        WinStory(i);
    }
    player.Wait(HOUR);
    player.Result("gameWonEndlessMode", {{"Score", 2000}}); // enough score and coins for both quests
    player.Result("getWheelRewardsList");
    player.Result("obtainWheelReward");
    // Three wins and the extra hour have used four hours since noon, so it is 16:00. Two more
    // reach 18:00, where the next six-hour period begins, and the second spin is allowed on the
    // same UTC day.
    player.Wait(6 * HOUR - 4 * HOUR); // the next wheel period, still today
    player.Result("getWheelRewardsList");
    EXPECT_TRUE(player.Result("obtainWheelReward")["ObtainedReward"]["HasObtained"]);

    int others = 0;
    // Claims the other quests one at a time; each claim, not each reached goal, moves
    // CompleteQuests on by one. Its goal has to equal the number of the others: it is still
    // refused before the last of them is claimed and is granted right after.
    for (const QuestContent& quest : player.content.quests) {
        if (quest.type != "CompleteQuests") {
            EXPECT_EQ(Quest(quest.type)["CurrentProgress"], quest.goal) << quest.type;
            EXPECT_EQ(Claim("CompleteQuests"), refused) << "before all others are claimed";
            EXPECT_TRUE(Claim(quest.type)["HasClaimed"]) << quest.type;
            EXPECT_EQ(Quest("CompleteQuests")["CurrentProgress"],
                      std::min(++others, Designed("CompleteQuests").goal));
        }
    }
    EXPECT_TRUE(Claim("CompleteQuests")["HasClaimed"]);
    EXPECT_EQ(Claim("CompleteQuests"), refused);
}

TEST_F(DailyQuestsTest, QuestsStartOverAtMidnightUtc) {
    for (int i = 0; i < 3; ++i) {
        WinStory(i);
    }
    Claim("WinStoryModeMatch");
    // The wins took three of the twelve hours, so waiting nine more lands exactly on 00:00 UTC,
    // the first second of the new day.
    player.Wait(SECONDS_TO_MIDNIGHT - 3 * HOUR);
    json fresh = Quest("WinStoryModeMatch");
    EXPECT_EQ(fresh["CurrentProgress"], 0);
    EXPECT_FALSE(fresh["Claimed"]);
    // At midnight itself the remaining time is a full day, not zero.
    EXPECT_EQ(player.Result("getDailyQuestsList")["RemainingTime"], DAY);
    // The claim made before midnight had counted towards this quest, and that count is gone too.
    EXPECT_EQ(Quest("CompleteQuests")["CurrentProgress"], 0);
}

} // namespace
} // namespace server
