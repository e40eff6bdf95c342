/*
 * Runs the daily quests screen against canned quest lists. Entering the screen asks the backend
 * for the list, the answer builds the rows and starts the countdown, and a countdown that runs out
 * asks for the list again. Claims go out from a row's button, and their answers decide whether the
 * row is marked as claimed or its button comes back. Since the list is requested on entry, an
 * answer, failure or hold has to be set before the screen is opened.
 */
#include "tests/game/screens/economy/EconomySceneFixture.h"

#include "game/screens/dailyquests/DailyQuestsManager.h"

#include <string>
#include <vector>

namespace {

using testing_backend::FunctionAnswers;
using testing_backend::SentRequest;

// One row as the server describes it, kept in the order that the brace lists in the tests rely on.
struct Quest {
    const char* type;
    int goal;
    int progress;
    bool claimed;
    int coins;
    int gems;
};

// Builds the list answer. The time is in seconds, so the default of 5 * 3600 reads as five hours
// on the screen.
nlohmann::json Quests(const std::vector<Quest>& quests, int remainingTime = 5 * 3600) {
    nlohmann::json items = nlohmann::json::array();
    for (const Quest& q : quests) {
        items.push_back({{"Type", q.type}, {"Goal", q.goal}, {"CurrentProgress", q.progress}, {"Claimed", q.claimed},
                         {"Coins", q.coins}, {"Gems", q.gems}});
    }
    return {{"RemainingTime", remainingTime}, {"DailyQuestsList", items}};
}

// A granted claim. The amounts are those the server reports, independent of the reward listed in
// the quest.
nlohmann::json Claimed(int coins, int gems) {
    return {{"ClaimedReward", {{"Coins", coins}, {"Gems", gems}, {"HasClaimed", true}}}};
}

class DailyQuestsScreenTest : public EconomySceneTest {
protected:
    // The texts are set before a test opens the screen, which fills the {0} with the quest's goal.
    void SetUp() override {
        EconomySceneTest::SetUp();
        Global::ApplicationStrings.DailyQuests.WinStoryModeMatch = "Win {0} story battles";
        Global::ApplicationStrings.DailyQuests.CompleteQuests = "Complete {0} quests";
        Global::ApplicationStrings.DailyQuests.RemainingTime = "New quests in";
        Global::ApplicationStrings.DailyQuests.Claim = "Claim";
    }
    std::string ScreenPanel() override { return "UIDailyQuestsPanel"; }
    // A row's object is named after the quest type, so the type leads to that row's button.
    std::string Claim(const std::string& type) { return type + "/content/BtnClaim"; }
};

TEST_F(DailyQuestsScreenTest, ARowShowsItsGoalProgressAndClaimAsTheQuestStands) {
    // The three stages of a quest: 1 of 3 done shows progress, 1,000 of 1,000 offers the claim in
    // place of the progress, and the claimed one shows its mark alone.
    backend.OnFunction("getDailyQuestsList", Quests({{"WinStoryModeMatch", 3, 1, false, 300, 0},
                                                     {"GainCoins", 1000, 1000, false, 0, 5},
                                                     {"SpinWheel", 2, 2, true, 150, 0}}));
    Open(State::DailyQuests);
    EXPECT_EQ(TextOf("WinStoryModeMatch/content/LblTitle"), "Win 3 story battles");
    EXPECT_EQ(TextOf("WinStoryModeMatch/content/lblProgressBar"), "1/3");
    EXPECT_FALSE(Shown(Claim("WinStoryModeMatch")));
    EXPECT_TRUE(Live(Claim("GainCoins")));
    EXPECT_FALSE(Shown("GainCoins/content/lblProgressBar"));
    // This quest pays no coins, so the quantity is the 5 gems and the gem icon goes with it.
    EXPECT_EQ(TextOf("GainCoins/content/LblRewardQty"), "5");
    EXPECT_TRUE(Shown("GainCoins/content/ImgRewardGems"));
    EXPECT_FALSE(Shown(Claim("SpinWheel")));
    EXPECT_TRUE(Shown("SpinWheel/content/ImgClaimed"));
    EXPECT_EQ(TextOf("imgRemainingTime/lblRemainingTime"), "New quests in: 5H:00M");
}

TEST_F(DailyQuestsScreenTest, AFailedLoadShowsNoRowsOffersARetryAndTheCloseButtonStillLeaves) {
    backend.Fail("getDailyQuestsList");
    Open(State::DailyQuests);
    EXPECT_TRUE(ErrorShown());
    EXPECT_FALSE(Shown("questsScroll"));
    EXPECT_EQ(GameManager::DailyQuests()->Rows().size(), 0u);
    // Replaces the failure before the retry is tapped, because the tap sends the new request.
    backend.OnFunction("getDailyQuestsList", Quests({{"WinStoryModeMatch", 1, 1, false, 300, 0}}));
    Tap("btnRetry");
    Frames(2);
    EXPECT_TRUE(Live(Claim("WinStoryModeMatch")));
    // Loading happens on entry, so the screen has to be left before it can fail afresh.
    Enter(State::Home);
    Frame();
    // Once more failing, and this time closed with the screen's own close button.
    backend.Fail("getDailyQuestsList");
    Open(State::DailyQuests);
    ASSERT_TRUE(ErrorShown());
    Tap("btnCloseError");
    EXPECT_EQ(Current(), State::Home);
    // The screen's own close button is wired before the list is asked for, whatever comes back.
    backend.Hold("getDailyQuestsList");
    Open(State::DailyQuests);
    auto* close = Find("UIDailyQuestsPanel/modalArea/box/btnClose")->GetComponent<engine::Button>();
    ASSERT_EQ(close->onClick.listenerCount(), 1u);
    // Invokes the listener directly: this tests that the button is wired while the list is still
    // held back, not whether a tap would reach it.
    close->onClick.Invoke();
    EXPECT_EQ(Current(), State::Home);
}

TEST_F(DailyQuestsScreenTest, ClaimingAQuestMovesTheCompletionQuestWhichOffersItsClaimOnlyWhileUnclaimed) {
    struct CompletionCase {
        const char* name;
        bool completionClaimed;
        bool completionClaimShown;
    };
    const std::vector<CompletionCase> cases = {
        {"completion still to take", false, true},
        // Its goal (1) is below the other quests (2): claimed already, it must not come back.
        {"completion taken", true, false},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The completion quest needs one claimed quest. It starts at 0 of 1 when open and at 1 of
        // 1 when already taken.
        backend.OnFunction("getDailyQuestsList",
                           Quests({{"CompleteQuests", 1, c.completionClaimed ? 1 : 0, c.completionClaimed, 0, 20},
                                   {"WinStoryModeMatch", 1, 1, false, 300, 0},
                                   {"GainCoins", 1000, 1000, false, 0, 5}}));
        backend.OnFunction("claimDailyQuestReward", Claimed(300, 0));
        Open(State::DailyQuests);
        Tap(Claim("WinStoryModeMatch"));
        Frames(2);
        EXPECT_TRUE(Shown("WinStoryModeMatch/content/ImgClaimed"));
        EXPECT_FALSE(Shown(Claim("WinStoryModeMatch")));
        EXPECT_EQ(Shown(Claim("CompleteQuests")), c.completionClaimShown);
        // After the first claim the goal is met in both cases, so no progress bar remains.
        EXPECT_FALSE(Shown("CompleteQuests/content/ImgProgressBarBg"));
        // A second claim goes past the goal of 1. It must neither take away an open claim nor
        // bring back one already taken.
        Tap(Claim("GainCoins"));
        Frames(2);
        EXPECT_EQ(Shown(Claim("CompleteQuests")), c.completionClaimShown);
        Enter(State::Home);
        Frame();
    }
}

TEST_F(DailyQuestsScreenTest, AtMidnightTheNewDaysQuestsReplaceYesterdaysClaimButtons) {
    // Three seconds are left, so the change of day falls within the test.
    backend.OnFunction("getDailyQuestsList", Quests({{"WinStoryModeMatch", 1, 1, false, 300, 0}}, 3));
    Open(State::DailyQuests);
    ASSERT_TRUE(Live(Claim("WinStoryModeMatch")));
    // The server starts the day over: nothing done yet.
    backend.OnFunction("getDailyQuestsList", Quests({{"WinStoryModeMatch", 1, 0, false, 300, 0}}, 86400));
    // One second is left, and since seconds are not displayed it reads 0H:00M while the old list
    // still stands.
    Seconds(2);
    EXPECT_EQ(TextOf("imgRemainingTime/lblRemainingTime"), "New quests in: 0H:00M");
    // Six seconds in all take the countdown past its three. The new one starts at 86,400 seconds
    // and is already a little below a full day, hence 23H:59M.
    Seconds(4);
    // One request on opening and one when the time ran out.
    EXPECT_EQ(backend.Calls("getDailyQuestsList"), 2);
    EXPECT_FALSE(Shown(Claim("WinStoryModeMatch")));
    EXPECT_EQ(TextOf("WinStoryModeMatch/content/lblProgressBar"), "0/1");
    EXPECT_EQ(TextOf("imgRemainingTime/lblRemainingTime"), "New quests in: 23H:59M");
}

TEST_F(DailyQuestsScreenTest, AClaimTheServerRefusesLetsTheButtonBeTriedAgain) {
    backend.OnFunction("getDailyQuestsList", Quests({{"WinStoryModeMatch", 1, 1, false, 300, 0}}));
    // A well-formed answer that says the claim was not granted, as distinct from a failed call.
    backend.OnFunction("claimDailyQuestReward", {{"ClaimedReward", {{"Coins", 0}, {"Gems", 0}, {"HasClaimed", false}}}});
    Open(State::DailyQuests);
    Tap(Claim("WinStoryModeMatch"));
    // Read before any frame runs, so the button must go dead with the tap itself and not with the
    // answer.
    EXPECT_FALSE(Live(Claim("WinStoryModeMatch")));
    Frames(2);
    EXPECT_TRUE(Live(Claim("WinStoryModeMatch")));
    EXPECT_EQ(session().GetUserCoins(), 0);
}

TEST_F(DailyQuestsScreenTest, AListAnsweredAfterTheScreenWasLeftBuildsNothingAndStartsNoCountdown) {
    // The three seconds are chosen against the six waited below: a countdown started by mistake
    // would run out and send a second request.
    backend.OnFunction("getDailyQuestsList", Quests({{"WinStoryModeMatch", 1, 1, false, 300, 0}}, 3));
    backend.Hold("getDailyQuestsList");
    Open(State::DailyQuests);
    Enter(State::Home);
    Frame();
    // The answer now arrives while home is showing, so it must be dropped without rows and without
    // a stored list.
    backend.Release("getDailyQuestsList");
    Frames(2);
    EXPECT_EQ(GameManager::DailyQuests()->Rows().size(), 0u);
    EXPECT_FALSE(session().GetDailyQuestsList().has_value());
    Seconds(6);
    EXPECT_EQ(backend.Calls("getDailyQuestsList"), 1) << "no countdown of a left screen asks again";
}

} // namespace
