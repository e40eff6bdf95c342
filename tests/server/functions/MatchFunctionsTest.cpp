// Match results: story levels open in order, a first win pays the level's coins and a replay a
// share of them, every win gives experience, results come no faster than a match can be played,
// and the rewarded-ad bonus of a win is paid once, for that win.

#include "FunctionHarness.h"

#include "game/data/rules/ExperienceRules.h"

namespace server {
namespace {

using nlohmann::json;

// The order matters: the updated stats come back in the order the team was sent.
const json TEAM = {"corvo", "brina", "tobbe", "ferro"};

json StoryWin(const std::string& world, int index, json team = TEAM) {
    return {{"CatalogVersion", "HeroesCatalog"},
            {"CharactersNames", team},
            {"LevelIndex", index},
            {"LevelWorld", world}};
}

json LevelRef(const std::string& world, int index) {
    return {{"LevelWorld", world}, {"LevelIndex", index}};
}

// Googletest builds a new fixture for each test, so each one starts with a fresh player and clock.
class MatchTest : public testing::Test {
protected:
    // Wins a story level after a pause long enough for the pace rule.
    json Win(const std::string& world, int index) {
        player.Wait(HOUR);
        return player.Result("gameWonStoryMode", StoryWin(world, index));
    }
    // The index of the highest open level, counted from 0. After the last level of a stage it
    // equals the number of levels.
    int MaxUnlocked(const std::string& world) { return player.Result("getLevels")[world].get<int>(); }
    // Stages count from 0 here but from 1 in their names: Level(0, 0) is the first level of
    // "Stage1".
    const LevelContent& Level(int stage, int index) { return player.content.stages[stage][index]; }

    FunctionHarness player;
};

TEST_F(MatchTest, FirstWinUnlocksTheNextLevelAndPaysItsCoins) {
    EXPECT_EQ(MaxUnlocked("Stage1"), 0);
    std::int64_t coins = player.Coins();
    json answer = Win("Stage1", 0);
    EXPECT_EQ(answer["GainedCoins"], Level(0, 0).coins);
    EXPECT_EQ(player.Coins(), coins + Level(0, 0).coins);
    EXPECT_EQ(MaxUnlocked("Stage1"), 1);

    ASSERT_EQ(answer["UpdatedHeroesStats"].size(), 4u);
    std::int32_t exp = Level(0, 0).exp;
    for (std::size_t i = 0; i < 4; ++i) {
        const json& stats = answer["UpdatedHeroesStats"][i];
        // Read from the stored state after the win, so the answer has to match what was saved and
        // not just be computed for the reply.
        const json& owned = player.state["Heroes"][TEAM[i].get<std::string>()];
        EXPECT_EQ(stats, json({{"Level", owned["Level"]},
                               {"Exp", owned["Exp"]},
                               {"Atk", owned["Atk"]},
                               {"Def", owned["Def"]},
                               {"Hp", owned["Hp"]}}))
            << "stats in team order";
        EXPECT_EQ(stats["Exp"], exp);
        // The expected level follows from the experience of this one win, but is at least 1.
        EXPECT_EQ(stats["Level"], std::max(1, ExperienceRules::GetHeroLevel(exp)));
    }
    // Needs the first level's experience to be enough for a level gained; content that pays less
    // would fail here.
    EXPECT_GT(answer["UpdatedHeroesStats"][0]["Atk"].get<int>(), player.content.FindHero("corvo")->atk)
        << "a level gained raises the stats";
}

TEST_F(MatchTest, AReplayPaysAShareAndUnlocksNothing) {
    Win("Stage1", 0);
    Win("Stage1", 1);
    json replay = Win("Stage1", 0);
    // Multiplied before dividing, so whole-number rounding happens once and downwards. With 25
    // coins and 30 percent this would be 750 / 100 = 7.
    EXPECT_EQ(replay["GainedCoins"], Level(0, 0).coins * player.content.matches.replayCoinsPercent / 100);
    EXPECT_EQ(player.lastRows.size(), 1u);
    // Two levels were won, so index 2 is open; replaying index 0 must not move it back or forward.
    EXPECT_EQ(MaxUnlocked("Stage1"), 2);
}

TEST_F(MatchTest, LevelsOpenOnlyInOrder) {
    int stage1Count = static_cast<int>(player.content.stages[0].size());
    player.Wait(HOUR);
    EXPECT_EQ(player.ErrorName("gameWonStoryMode", StoryWin("Stage1", 1)), "LevelLocked");
    // The first level of a stage is locked too until the stage before it is completed.
    EXPECT_EQ(player.ErrorName("gameWonStoryMode", StoryWin("Stage2", 0)), "LevelLocked");
    for (int i = 0; i < stage1Count; ++i) {
        Win("Stage1", i);
    }
    EXPECT_EQ(MaxUnlocked("Stage1"), stage1Count) << "the last win completes the stage";
    Win("Stage1", stage1Count - 1);
    EXPECT_EQ(MaxUnlocked("Stage1"), stage1Count) << "and winning it again changes nothing";
    // No time has passed since the last win, yet the answer is LevelLocked: the lock is checked
    // before the pace rule.
    EXPECT_EQ(player.ErrorName("gameWonStoryMode", StoryWin("Stage3", 0)), "LevelLocked");
    Win("Stage2", 0);
    EXPECT_EQ(MaxUnlocked("Stage2"), 1);
}

TEST_F(MatchTest, AStageShortenedByNewContentReadsAsCompleted) {
    // A saved value above the present number of levels; the answer is cut down to that number.
    player.state["Stages"]["Stage1"] = 40;
    EXPECT_EQ(MaxUnlocked("Stage1"), static_cast<int>(player.content.stages[0].size()));
}

TEST_F(MatchTest, TheTeamMustBeThePlayersOwnHeroes) {
    player.Wait(HOUR);
    EXPECT_EQ(
        player.ErrorName("gameWonStoryMode", StoryWin("Stage1", 0, {"corvo", "brina", "tobbe", "halvard"})),
        "HeroNotOwned");
    // An id that is not in the content gets the same error as a known hero the player lacks.
    EXPECT_EQ(
        player.ErrorName("gameWonStoryMode", StoryWin("Stage1", 0, {"corvo", "brina", "tobbe", "nobody"})),
        "HeroNotOwned");
    EXPECT_TRUE(player.ledger.empty());
}

TEST_F(MatchTest, ResultsComeNoFasterThanAMatch) {
    std::int32_t pace = player.content.matches.minSecondsBetweenResults;
    // With a pace of 1 or less the wait below would be no wait at all, and the test would not
    // reach the boundary.
    ASSERT_GT(pace, 1);
    Win("Stage1", 0);
    // One second short of the pace. Both modes are refused, and the refused results must not
    // restart the clock: one more second is then enough.
    player.Wait(pace - 1);
    EXPECT_EQ(player.ErrorName("gameWonStoryMode", StoryWin("Stage1", 1)), "TooManyMatchResults");
    EXPECT_EQ(player.ErrorName("gameWonEndlessMode", {{"Score", 10}}), "TooManyMatchResults")
        << "one pace for both modes";
    player.Wait(1);
    player.Result("gameWonEndlessMode", {{"Score", 10}});
}

TEST_F(MatchTest, ExperienceStopsAtTheLastLevel) {
    // The experience at which level 99 begins is also the most a hero can hold.
    std::int32_t cap = ExperienceRules::GetMinExpHeroLevel(99);
    player.state["Heroes"]["corvo"]["Level"] = 99;
    // One point below the cap, so the win would carry the experience past it if it were not cut
    // off.
    player.state["Heroes"]["corvo"]["Exp"] = cap - 1;
    json stats = Win("Stage1", 0)["UpdatedHeroesStats"][0];
    EXPECT_EQ(stats["Level"], 99);
    EXPECT_EQ(stats["Exp"], cap);
}

TEST_F(MatchTest, BoughtLevelsAreKeptWhenExperienceIsBehind) {
    // As after buying levels, but with no experience to match. The win's experience must not pull
    // the level down to the one it stands for alone.
    player.state["Heroes"]["corvo"]["Level"] = 20;
    player.state["Heroes"]["corvo"]["Exp"] = 0;
    EXPECT_EQ(Win("Stage1", 0)["UpdatedHeroesStats"][0]["Level"], 20);
}

// One claim after a story win: which function is called and with what, how many seconds pass
// first, and whether the bonus is expected.
struct BonusCase {
    const char* name;
    const char* function;
    json args;
    std::int64_t wait;
    bool paid;
};

TEST_F(MatchTest, TheStoryBonusIsPaidOnceForTheWinThatLeftIt) {
    std::int32_t window = player.content.matches.bonusClaimWindowSeconds;
    // All claims follow a win of Stage1, index 0. Only the same level in the same mode matches,
    // and the window includes its last second: a claim after exactly window seconds pays, one
    // second later it does not.
    const BonusCase cases[] = {
        {"SameLevel", "addCoinsForGameWonStoryModeBonus", LevelRef("Stage1", 0), 0, true},
        {"OtherLevel", "addCoinsForGameWonStoryModeBonus", LevelRef("Stage1", 1), 0, false},
        {"OtherStage", "addCoinsForGameWonStoryModeBonus", LevelRef("Stage2", 0), 0, false},
        {"EndlessClaim", "addCoinsForGameWonEndlessModeBonus", {{"Score", 0}}, 0, false},
        {"InTheWindow", "addCoinsForGameWonStoryModeBonus", LevelRef("Stage1", 0), window, true},
        {"TooLate", "addCoinsForGameWonStoryModeBonus", LevelRef("Stage1", 0), window + 1, false},
    };
    for (const BonusCase& c : cases) {
        // A new player for each case, since a paid claim uses the bonus up and the clock has
        // moved.
        FunctionHarness fresh;
        fresh.Result("gameWonStoryMode", StoryWin("Stage1", 0));
        fresh.Wait(c.wait);
        // Taken after the win, so its own coins do not count as bonus.
        std::int64_t coins = fresh.Coins();
        json answer = fresh.Result(c.function, c.args);
        std::int64_t expected = c.paid ? Level(0, 0).bonusCoins : 0;
        EXPECT_EQ(answer, json({{"GainedCoins", expected}})) << c.name;
        EXPECT_EQ(fresh.Coins(), coins + expected) << c.name;
        if (c.paid) {
            EXPECT_EQ(fresh.Result(c.function, c.args), json({{"GainedCoins", 0}})) << c.name << " twice";
        }
    }
}

TEST_F(MatchTest, ABonusNotClaimedIsGoneWithTheNextWin) {
    Win("Stage1", 0);
    Win("Stage1", 1);
    // Claiming the older win pays nothing and leaves the newer bonus in place, which the next call
    // still collects.
    EXPECT_EQ(player.Result("addCoinsForGameWonStoryModeBonus", LevelRef("Stage1", 0))["GainedCoins"], 0);
    EXPECT_EQ(player.Result("addCoinsForGameWonStoryModeBonus", LevelRef("Stage1", 1))["GainedCoins"],
              Level(0, 1).bonusCoins);
}

TEST_F(MatchTest, EndlessPaysByScoreUpToTheCapAndRanksTheBest) {
    const MatchRulesContent& rules = player.content.matches;
    // One rival at 300 is enough to tell the ranks apart: below that score the player is at 1,
    // above it at 0.
    player.leaderboard.Put(LeaderboardPeriodName(player.content, player.now), "rival", 300,
                           {"Rival", "brina"});

    player.Wait(HOUR);
    json first = player.Result("gameWonEndlessMode", {{"Score", 100}});
    EXPECT_EQ(first, json({{"GainedCoins", std::min(100 * rules.endlessCoinsPerPoint, rules.endlessMaxCoins)},
                           {"BestScore", 100},
                           {"Rank", 1}}));
    player.Wait(HOUR);
    // A lower score is accepted and paid, but changes neither the best score nor the rank.
    json lower = player.Result("gameWonEndlessMode", {{"Score", 40}});
    EXPECT_EQ(lower["BestScore"], 100) << "the best score of the period stays";
    EXPECT_EQ(lower["Rank"], 1);
    player.Wait(HOUR);
    // The highest score allowed has to reach the coin cap and also beat the rival's 300.
    json top = player.Result("gameWonEndlessMode", {{"Score", rules.maxEndlessScore}});
    EXPECT_EQ(top["GainedCoins"], rules.endlessMaxCoins);
    EXPECT_EQ(top["Rank"], 0);
}

TEST_F(MatchTest, AnEndlessScoreOfZeroPaysNothingAndIsNotListed) {
    player.leaderboard.Put(LeaderboardPeriodName(player.content, player.now), "rival", 300,
                           {"Rival", "brina"});
    player.Wait(HOUR);
    // Rank 1 is the number of entries on the board, the place behind the single rival, as for a
    // player who has no score yet.
    EXPECT_EQ(player.Result("gameWonEndlessMode", {{"Score", 0}}),
              json({{"GainedCoins", 0}, {"BestScore", 0}, {"Rank", 1}}));
    // The board is not called at all for a score of 0, so no empty entry can appear on it.
    EXPECT_EQ(player.leaderboard.submitted, 0);
    EXPECT_TRUE(player.ledger.empty());
}

TEST_F(MatchTest, TheEndlessBonusIsPaidOnceForTheSameScore) {
    const MatchRulesContent& rules = player.content.matches;
    player.Wait(HOUR);
    std::int64_t gained =
        player.Result("gameWonEndlessMode", {{"Score", 60}})["GainedCoins"].get<std::int64_t>();
    // The two wrong claims come first on purpose: another score and the other mode pay nothing,
    // and neither may use up the bonus that the right claim collects next.
    EXPECT_EQ(player.Result("addCoinsForGameWonEndlessModeBonus", {{"Score", 61}})["GainedCoins"], 0);
    EXPECT_EQ(player.Result("addCoinsForGameWonStoryModeBonus", LevelRef("Stage1", 0))["GainedCoins"], 0);
    // A share of the coins actually gained, so a win limited by the cap has its bonus limited too.
    EXPECT_EQ(player.Result("addCoinsForGameWonEndlessModeBonus", {{"Score", 60}})["GainedCoins"],
              gained * rules.endlessBonusPercent / 100);
    EXPECT_EQ(player.Result("addCoinsForGameWonEndlessModeBonus", {{"Score", 60}})["GainedCoins"], 0);
}

} // namespace
} // namespace server
