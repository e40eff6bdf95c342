// The leaderboard and its weekly prize against canned backend answers (delivered on the next frame).
#include "engine/ui/Button.h"
#include "game/screens/leaderboard/UILeaderboardPanel.h"
#include "game/screens/leaderboardreward/UILeaderboardRewardPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/text/ConstStrings.h"
#include "game/text/Global.h"
#include "tests/game/screens/home/HomeSceneFixture.h"

#include <algorithm>
#include <string>

namespace {

using nlohmann::json;
using S = GameSpecificGameSceneFSMState;

class LeaderboardScreensTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        GameManager::_playFabManager = playFab.get();
        OpenHome();
    }
    int Sent(const std::string& function) {
        return static_cast<int>(std::count(backend.sent.begin(), backend.sent.end(), "POST /v1/functions/" + function));
    }
    bool Shown(const std::string& path) {
        engine::Object* object = world.FindUnique(path, false);
        return object != nullptr && object->activeInHierarchy();
    }
};

// Display names are not unique: a row of another player that reads exactly like the player's own
// must not lend the player its rank. The answered Position is the rank.
TEST_F(LeaderboardScreensTest, ThePlayersRankIsTheAnsweredPositionNotARowThatLooksLikeTheirs) {
    const json me = {{"Position", 4}, {"PortraitId", "corvo"}, {"Name", "Alex"}, {"Score", 10}};
    json others = json::array();
    others.push_back({{"Position", 0}, {"PortraitId", "corvo"}, {"Name", "Alex"}, {"Score", 10}});
    for (int p = 1; p <= 4; ++p) {
        others.push_back({{"Position", p}, {"PortraitId", "corvo"}, {"Name", "P" + std::to_string(p)}, {"Score", 10}});
    }
    backend.OnFunction("getLeaderboardCompleteData", {{"LeaderboardUser", me},
                                                      {"LeaderboardUserList", others},
                                                      {"LeaderboardRankRewardList", json::array()},
                                                      {"RemainingTime", 3600}});
    Enter(S::Leaderboard);
    Frames(3);
    EXPECT_EQ(TextOf("listItemPlayerPosition/Position5/imgRow/imgFace/LblPosition"), "5");
    EXPECT_FALSE(Shown("listItemPlayerPosition/Position5/imgRow/imgFace/ImgGoldMedal"));
}

// A second tap while the claim is on its way would ask for the prize twice.
TEST_F(LeaderboardScreensTest, ADoubleTapOnTheClaimSendsOneClaim) {
    backend.OnFunction("getUserLeaderboardPrizeToClaim", {{"CoinsReward", 5000}, {"GemsReward", 100}});
    backend.OnFunction("claimLeaderboardPrize", {{"CoinsReward", 5000}, {"GemsReward", 100}});
    const int gems = session().GetUserGems();
    Enter(S::LeaderboardReward);
    Frames(3);
    engine::Button* claim = scene.panels->LeaderboardRewardPanel->Fields.BtnClaim;
    ASSERT_TRUE(claim != nullptr && claim->IsInteractable());
    Tap("btnClaim");
    EXPECT_FALSE(claim->IsInteractable()) << "the claim takes no second press while it is on its way";
    Frames(3);
    EXPECT_EQ(Sent("claimLeaderboardPrize"), 1);
    EXPECT_EQ(session().GetUserGems(), gems + 100);
}

// A failed call leaves the screen with its error box: the player reads what happened in their own
// words, never the request that failed.
TEST_F(LeaderboardScreensTest, AFailedCallIsExplainedInThePlayersWordsNotByTheRequest) {
    const ConstStrings texts = Global::ConstStrings();
    struct Case {
        const char* what;
        S screen;
        const char* failing;
        const char* panel;
        Halvane::BackendResponse answer;
        std::string message;
    };
    // A lost claim is tried again under its key before it fails; a refused one fails at once.
    const json refusal = {{"result", nullptr},
                          {"error", {{"name", "PrizeNotAvailable"}, {"message", "none left"}}}};
    const Halvane::BackendResponse refused = testing_backend::Ok(refusal);
    const Case cases[] = {
        {"the leaderboard", S::Leaderboard, "getLeaderboardCompleteData", "UILeaderboardPanel",
         testing_backend::Unreachable(), texts.ListNotLoaded()},
        {"the weekly prize", S::LeaderboardReward, "getUserLeaderboardPrizeToClaim",
         "UILeaderboardRewardPanel", testing_backend::Unreachable(), texts.ListNotLoaded()},
        {"its claim", S::LeaderboardReward, "claimLeaderboardPrize", "UILeaderboardRewardPanel", refused,
         texts.RewardNotConfirmed()},
    };
    backend.OnFunction("getUserLeaderboardPrizeToClaim", {{"CoinsReward", 5000}, {"GemsReward", 100}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.On(std::string("POST /v1/functions/") + c.failing, c.answer);
        Enter(c.screen);
        Frames(3);
        if (std::string(c.failing) == "claimLeaderboardPrize") {
            ASSERT_TRUE(Shown("btnClaim"));
            Tap("btnClaim");
            Frames(3);
        }
        const std::string box = std::string(c.panel) + "/modalError";
        ASSERT_TRUE(Shown(box));
        EXPECT_EQ(TextOf(box + "/modalArea/box/lblErrorMessage"), c.message);
        Enter(S::Home);
        Frame();
        backend.OnFunction("getUserLeaderboardPrizeToClaim", {{"CoinsReward", 5000}, {"GemsReward", 100}});
    }
}

} // namespace
