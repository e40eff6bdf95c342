// The wheel's visit against canned backend answers (delivered on the next frame) and a scripted
// ads SDK; the frames' time is the clock.
#include "engine/ui/Button.h"
#include "game/ads/GoogleMobileAd.h"
#include "game/ads/GoogleMobileAdConfig.h"
#include "game/ads/MediationAdsManager.h"
#include "game/screens/wheelrewards/UIWheelRewardsPanel.h"
#include "game/screens/wheelrewards/WheelRewardsManager.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ErrorRetryModal.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/text/ConstStrings.h"
#include "game/text/Global.h"
#include "tests/game/ads/FakeAdsSdk.h"
#include "tests/game/screens/home/HomeSceneFixture.h"

#include <algorithm>
#include <string>

namespace {

using nlohmann::json;
using S = GameSpecificGameSceneFSMState;

// A single ad unit, whose Android id "spin" is the key the tests use to ask the fake SDK for its
// latest ad.
constexpr const char* ADS = R"({"m_AdUnits": [{"m_Name": "gainSpinReward", "m_AdType": 3, "m_Android_AdUnitId": "spin"}]})";

// Eight sectors with a different coin amount each, so a wrong prize shows in the total:
// "1WheelReward" is worth 100, "3WheelReward" 300, "8WheelReward" 800.
json Sectors() {
    json list = json::array();
    for (int i = 1; i <= 8; ++i) {
        list.push_back({{"Coins", i * 100}, {"Gems", 0}, {"Id", std::to_string(i) + "WheelReward"}});
    }
    return list;
}

// The backend's answer to a claim. `missing` is the wait in seconds until the next spin, and `has`
// says whether this claim was granted.
json Obtained(bool has, int coins, int missing) {
    return {{"ObtainedReward", {{"Coins", coins}, {"Gems", 0}, {"HasObtained", has}, {"MissingTime", missing}}}};
}

class WheelRewardsScreenTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        GameManager::_playFabManager = playFab.get();
        OpenHome();
        // The manager hangs on a static, so one is made only when home has not already provided
        // it.
        if (GameManager::_mediationAdsManager == nullptr) {
            GameManager::_mediationAdsManager = world.CreateObject("Ads")->AddComponent<Halvane::MediationAdsManager>();
        }
        ads = GoogleMobileAd::Instance();
        auto owned = std::make_unique<FakeAdsSdk>();
        // The raw pointer is taken before the move: UseSdk takes over the fake, and the tests
        // still need to drive it.
        sdk = owned.get();
        ads->UseSdk(std::move(owned));
        // Set before Initialize, because the config gives a unit id for Android only.
        ads->m_Platform = GoogleMobileAdPlatform::Android;
        ads->Initialize(GoogleMobileAdConfig::Parse(ADS), nullptr);
        // The SDK start and the first ad load are both answered by hand. Without them no ad would
        // be ready for the first spin.
        sdk->initialize(true);
        sdk->Latest("spin")->FinishLoad(true);
        // The default visit: no wait, and a prize in the third sector. Its 300 coins agree with
        // the claim's answer below, which then starts an hour's wait.
        backend.OnFunction("getWheelRewardsList", {{"PrizeWonId", "3WheelReward"}, {"MissingTime", 0},
                                                   {"WheelRewardsList", Sectors()}});
        backend.OnFunction("obtainWheelReward", Obtained(true, 300, 3600));
    }
    void Open() {
        Enter(S::WheelRewards);
        // The list's answer arrives a frame after its request, so one frame would not be enough to
        // see it on the panel.
        Frames(2);
    }
    UIWheelRewardsPanel* View() { return scene.panels->WheelRewardsPanel; }
    engine::Button* Spin() { return View()->Fields.BtnObtainReward; }
    // Counts the exact request line over the whole test, including the load made by Open, so a
    // later check compares with an earlier count or expects the total.
    int Sent(const std::string& function) {
        return static_cast<int>(std::count(backend.sent.begin(), backend.sent.end(), "POST /v1/functions/" + function));
    }
    // Closes the latest ad with or without its reward, then runs a frame so the game can act on
    // it.
    void WatchAd(bool earned) {
        sdk->Latest("spin")->Watch(earned);
        Frame();
    }

    // Neither pointer is owned here, and `sdk` lives only as long as `ads` keeps the fake it was
    // given.
    GoogleMobileAd* ads = nullptr;
    FakeAdsSdk* sdk = nullptr;
};

TEST_F(WheelRewardsScreenTest, AFailedLoadShowsTheErrorAndKeepsTheSpinLocked) {
    // Replaces the answer from SetUp, and must do so before Open sends the request.
    backend.On("POST /v1/functions/getWheelRewardsList", testing_backend::Unreachable());
    Open();
    EXPECT_TRUE(View()->ErrorModal()->IsShown());
    EXPECT_EQ(TextOf("UIWheelRewardsPanel/modalError/modalArea/box/lblErrorMessage"),
              Global::ConstStrings().ListNotLoaded())
        << "the player's words, not the request that failed";
    EXPECT_FALSE(Spin()->interactable) << "a spin now would turn to a sector nobody loaded";
}

TEST_F(WheelRewardsScreenTest, ADoublePressAsksForOneAd) {
    Open();
    ASSERT_TRUE(Spin()->interactable);
    Tap("btnObtainReward");
    // The ad is still open at this point, since nothing has watched it. The second press must not
    // show it again.
    Tap("btnObtainReward");
    EXPECT_EQ(sdk->Latest("spin")->shows, 1);
}

TEST_F(WheelRewardsScreenTest, TheClaimLeavesWithTheAdsCloseSoLeavingDuringTheTurnKeepsThePrize) {
    Open();
    // Read before the spin, so the check at the end measures the prize alone.
    const int coins = session().GetUserCoins();
    Tap("btnObtainReward");
    WatchAd(true);
    EXPECT_TRUE(GameManager::WheelRewards()->Spinning());
    EXPECT_EQ(Sent("obtainWheelReward"), 1) << "claimed while the wheel turns";
    // Leaves while the wheel still turns. The claim is already sent, so its 300 coins must reach
    // the session without the panel's help.
    PressBackKey();
    ASSERT_EQ(Current(), S::Home);
    Frames(3);
    EXPECT_EQ(session().GetUserCoins(), coins + 300);
}

TEST_F(WheelRewardsScreenTest, ThePrizeRestsInItsSectorAndTheWaitCountsDownThenTheWheelOpensAgain) {
    Open();
    Tap("btnObtainReward");
    WatchAd(true);
    // Enough frames for the turn to finish. About 5 of the 3600 seconds pass, which leaves some 59
    // minutes and 55 seconds, shown as 59M.
    Frames(300);
    EXPECT_FLOAT_EQ(View()->WheelRotation(), WheelSpin::TargetAngle("3WheelReward"));
    EXPECT_EQ(TextOf("lblObtainReward"), "0H:59M") << "the wait runs while the wheel turns";
    EXPECT_FALSE(Spin()->interactable);
    EXPECT_EQ(DialogWidgets::FaceColorOf(Spin()), ScreenTheme::BUTTON_LOCKED) << "a locked spin looks locked";
    // 61 more seconds bring about 3595 down to 3534, which is 58 minutes and 54 seconds.
    for (int i = 0; i < 61; ++i) {
        Frame(1.0f);
    }
    EXPECT_EQ(TextOf("lblObtainReward"), "0H:58M") << "it counts down";
    const int loadsBefore = Sent("getWheelRewardsList");
    // More seconds than the wait has left, so the loop runs on past 0. Exactly one extra load
    // shows that the end is not acted on again in the frames after it.
    for (int i = 0; i < 3600; ++i) {
        Frame(1.0f);
    }
    EXPECT_EQ(Sent("getWheelRewardsList"), loadsBefore + 1) << "loaded again at 0";
    EXPECT_TRUE(Spin()->interactable);
    EXPECT_EQ(DialogWidgets::FaceColorOf(Spin()), ScreenTheme::BUTTON_GREEN);
}

TEST_F(WheelRewardsScreenTest, ASpinPaidAlreadyShowsTheWaitAndALaterUnearnedAdDoesNotSpin) {
    // Paid elsewhere this period: nothing granted, and the wait the backend gives.
    backend.OnFunction("obtainWheelReward", Obtained(false, 0, 125));
    Open();
    const int coins = session().GetUserCoins();
    Tap("btnObtainReward");
    WatchAd(true);
    // Of the 125 seconds about 5 pass during the turn, which leaves the two minutes shown.
    Frames(300);
    EXPECT_EQ(session().GetUserCoins(), coins);
    EXPECT_EQ(TextOf("lblObtainReward"), "0H:02M");
    EXPECT_FALSE(Spin()->interactable) << "another ad now would be for nothing";
    EXPECT_FALSE(GameManager::WheelRewards()->CanGetReward());
    // Outlasts the roughly 120 seconds left, so the button opens again.
    for (int i = 0; i < 130; ++i) {
        Frame(1.0f);
    }
    ASSERT_TRUE(Spin()->interactable);
    // The first ad has been used, so a new one has to finish loading before the next tap.
    sdk->Latest("spin")->FinishLoad(true);
    Tap("btnObtainReward");
    WatchAd(false);
    Frames(300);
    // The one claim counted here is from the first, earned ad.
    EXPECT_EQ(Sent("obtainWheelReward"), 1) << "an ad closed without its reward spins nothing";
    EXPECT_TRUE(Spin()->interactable);
}

TEST_F(WheelRewardsScreenTest, AShortListFillsItsSectorsAndHidesTheRest) {
    json three = Sectors();
    // Keeps the first three sectors. The prize is "1WheelReward", so it is still among them.
    three.erase(three.begin() + 3, three.end());
    backend.OnFunction("getWheelRewardsList", {{"PrizeWonId", "1WheelReward"}, {"MissingTime", 0},
                                               {"WheelRewardsList", three}});
    Open();
    EXPECT_NE(world.FindUnique("WheelReward3"), nullptr);
    // FindUnique finds active objects only, so null here means the fourth sector is hidden.
    EXPECT_EQ(world.FindUnique("WheelReward4"), nullptr);
}

} // namespace
