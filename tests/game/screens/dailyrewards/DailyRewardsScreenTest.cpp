/*
 * Tests the daily rewards screen from the loaded week to the claimed gift. Opening the screen
 * requests the week; the type of each day decides which widgets show, which claim is live and
 * which carry the taken mark. A claim is followed by a second request for the week, so tests put
 * the server's new week in place before tapping. Loading and error overlays are checked along the
 * way, and the rule for the day bubbles is tested by itself without a scene.
 */
#include "tests/game/screens/economy/EconomySceneFixture.h"

#include "game/screens/dailyrewards/DailyRewardDays.h"

#include <string>
#include <vector>

namespace {

using testing_backend::FunctionAnswers;
using testing_backend::SentRequest;

// Days count from 1. Each third day pays gems and the others coins: day 2 gives 200 coins, day 3
// gives 15 gems.
nlohmann::json Week(const std::vector<std::string>& types) {
    nlohmann::json items = nlohmann::json::array();
    int day = 0;
    for (const std::string& type : types) {
        ++day;
        items.push_back({{"Coins", day % 3 == 0 ? 0 : 100 * day}, {"Gems", day % 3 == 0 ? 5 * day : 0}, {"Type", type}});
    }
    return {{"RewardsList", items}};
}

// Names the widget of a day, counted from 1 like the claim button below.
std::string Day(int day) {
    return "DailyRewardElementPrefab" + std::to_string(day);
}
std::string Claim(int day) {
    return "btnDailyReward" + std::to_string(day);
}

class DailyRewardsScreenTest : public EconomySceneTest {
protected:
    std::string ScreenPanel() override { return "UIDailyRewardsPanel"; }
};

struct DaysCase {
    const char* name;
    std::vector<std::string> types;
    int daysShown;
    // The day whose claim is live, or 0.
    int claimable;
    // Days that must carry the taken mark; those not listed must lack it.
    std::vector<int> taken;
};

TEST_F(DailyRewardsScreenTest, TheDaysShowTheAnsweredWeekAndNoMore) {
    // A week without a current day has no live claim. When the whole week reads as future, all
    // seven days count as taken. A list of five shows five days, and one of nine is cut to the
    // seven places on the screen.
    const std::vector<DaysCase> cases = {
        {"third day today", {"Past", "Past", "Current", "Future", "Future", "Future", "Future"}, 7, 3, {1, 2}},
        {"today taken", {"Past", "Past", "Past", "Future", "Future", "Future", "Future"}, 7, 0, {1, 2, 3}},
        {"after the seventh", std::vector<std::string>(7, "Future"), 7, 0, {1, 2, 3, 4, 5, 6, 7}},
        {"a short week", {"Past", "Current", "Future", "Future", "Future"}, 5, 2, {1}},
        {"a long week", {"Current", "Future", "Future", "Future", "Future", "Future", "Future", "Future", "Future"}, 7, 1, {}},
        {"nothing", {}, 0, 0, {}},
    };
    for (const DaysCase& c : cases) {
        SCOPED_TRACE(c.name);
        backend.OnFunction("getDailyLoginRewardsList", Week(c.types));
        Open(State::DailyRewards);
        // Goes over all seven places even for a short or empty week, so widgets left over from the
        // previous case would be noticed.
        for (int day = 1; day <= 7; ++day) {
            SCOPED_TRACE(day);
            EXPECT_EQ(Shown(Day(day)), day <= c.daysShown);
            EXPECT_EQ(Live(Claim(day)), day == c.claimable);
            const bool taken = std::find(c.taken.begin(), c.taken.end(), day) != c.taken.end();
            EXPECT_EQ(Shown(Day(day) + "/Claimed"), taken);
        }
        // Leaving makes the next case load its own week on entry.
        Enter(State::Home);
        Frame();
    }
}

// Needs no scene, as the days are made from the week and the texts alone.
TEST(DailyRewardDays, BubblesSayTodayAndTomorrowAndAGiftShowsItsGemsFirst) {
    DailyRewardsStrings texts;
    texts.TodayReward = "Today";
    texts.TomorrowReward = "Tomorrow";
    const std::vector<DailyRewardsItem> week = {
        {100, 0, "Past"}, {0, 5, "Current"}, {150, 0, "Future"}, {200, 10, "Future"}};
    auto days = DailyRewardDays::Make(week, texts);
    ASSERT_EQ(days.size(), 4u);
    EXPECT_EQ(days[1].Message, "Today");
    // While today's gift is still open, the day after it gets no bubble.
    EXPECT_EQ(days[2].Message, "");
    const std::vector<DailyRewardsItem> taken = {{100, 0, "Past"}, {0, 5, "Past"}, {150, 0, "Future"}};
    days = DailyRewardDays::Make(taken, texts);
    // With today's gift taken there is no current day, so the first future day is announced as
    // tomorrow's and cannot be claimed yet.
    EXPECT_EQ(days[2].Message, "Tomorrow");
    EXPECT_FALSE(days[2].Claimable());
}

TEST_F(DailyRewardsScreenTest, UntilTheWeekHasLoadedNoDayShowsAndAFailedLoadOffersARetry) {
    // Held back first and failing once released, so the waiting phase and the failure can be
    // looked at in turn.
    backend.Hold("getDailyLoginRewardsList");
    backend.OnFunction("getDailyLoginRewardsList", [](const SentRequest&) { return testing_backend::Unreachable(); });
    // Yesterday's week in the session must not pass for today's.
    session().InitDailyRewardsList({{100, 0, "Current"}, {100, 0, "Future"}});
    Open(State::DailyRewards);
    EXPECT_TRUE(LoadingShown());
    EXPECT_FALSE(Shown("daysArea"));
    // The stored week would make day 1 claimable, so a live button here would mean the old data
    // had been drawn.
    EXPECT_FALSE(Live(Claim(1)));
    backend.Release("getDailyLoginRewardsList");
    Frames(2);
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(ErrorShown());
    EXPECT_FALSE(Shown("daysArea"));
    EXPECT_FALSE(Live(Claim(1)));
    // The working answer has to be in place before the retry is tapped.
    backend.OnFunction("getDailyLoginRewardsList", Week({"Current", "Future", "Future", "Future", "Future", "Future", "Future"}));
    Tap("btnRetry");
    Frames(2);
    EXPECT_FALSE(ErrorShown());
    EXPECT_TRUE(Shown("daysArea"));
    EXPECT_TRUE(Live(Claim(1)));
}

TEST_F(DailyRewardsScreenTest, AGiftTakenElsewhereReloadsTheWeek) {
    backend.OnFunction("getDailyLoginRewardsList", Week({"Current", "Future", "Future", "Future", "Future", "Future", "Future"}));
    // The refusal carries no coins or gems; the screen must take it as a sign that its week is out
    // of date.
    backend.OnFunction("redeemDailyLoginReward",
                       {{"RedeemedReward", {{"Coins", 0}, {"Gems", 0}, {"HasRedeemed", false}, {"MissingTime", 500}}}});
    Open(State::DailyRewards);
    ASSERT_TRUE(Live(Claim(1)));
    // The other device took it: the server's week now says so.
    backend.OnFunction("getDailyLoginRewardsList", Week({"Past", "Future", "Future", "Future", "Future", "Future", "Future"}));
    Tap(Claim(1));
    // Two calls follow one another here, the claim and then the reload, so more frames are needed
    // than for a single answer.
    Frames(4);
    EXPECT_EQ(backend.Calls("getDailyLoginRewardsList"), 2);
    EXPECT_FALSE(Live(Claim(1)));
    EXPECT_TRUE(Shown(Day(1) + "/Claimed"));
    EXPECT_EQ(session().GetUserCoins(), 0);
    EXPECT_FALSE(LoadingShown());
}

TEST_F(DailyRewardsScreenTest, TodaysGiftIsTakenOnceAndTheTopMenuShowsIt) {
    backend.OnFunction("getDailyLoginRewardsList", Week({"Current", "Future", "Future", "Future", "Future", "Future", "Future"}));
    backend.OnFunction("redeemDailyLoginReward",
                       {{"RedeemedReward", {{"Coins", 100}, {"Gems", 0}, {"HasRedeemed", true}, {"MissingTime", 500}}}});
    Open(State::DailyRewards);
    // Set before the tap, since the reload after the claim must already find day 1 taken.
    backend.OnFunction("getDailyLoginRewardsList", Week({"Past", "Future", "Future", "Future", "Future", "Future", "Future"}));
    Tap(Claim(1));
    EXPECT_FALSE(Live(Claim(1))) << "a double tap sends one claim";
    Frames(4);
    EXPECT_EQ(backend.Calls("redeemDailyLoginReward"), 1);
    // The 100 coins come from the claim's answer, and the label in the top menu has to follow the
    // session.
    EXPECT_EQ(session().GetUserCoins(), 100);
    EXPECT_EQ(TextOf("lblCoins"), "100");
    EXPECT_TRUE(Shown(Day(1) + "/Claimed"));
    EXPECT_FALSE(Shown(Claim(1)));
    // One request for the week on opening, one after the claim.
    EXPECT_EQ(backend.Calls("getDailyLoginRewardsList"), 2);
}

TEST_F(DailyRewardsScreenTest, AWeekAnsweredAfterTheScreenWasLeftTouchesNothing) {
    backend.OnFunction("getDailyLoginRewardsList", Week({"Current", "Future", "Future", "Future", "Future", "Future", "Future"}));
    backend.Hold("getDailyLoginRewardsList");
    Open(State::DailyRewards);
    Enter(State::Home);
    Frame();
    EXPECT_FALSE(LoadingShown()) << "leaving lets go of the screen's overlay";
    // The quest list is held so that the second screen is still loading when the late week
    // arrives. A reply meant for the left screen must not lift the overlay of the one now open.
    backend.Hold("getDailyQuestsList");
    Open(State::DailyQuests);
    backend.Release("getDailyLoginRewardsList");
    Frames(2);
    // The quests still wait for their list: their overlay stays, and no week was stored or drawn.
    EXPECT_TRUE(LoadingShown());
    EXPECT_FALSE(session().GetDailyRewardsList().has_value());
    EXPECT_FALSE(Find("UIDailyRewardsPanel")->activeSelf());
}

} // namespace
