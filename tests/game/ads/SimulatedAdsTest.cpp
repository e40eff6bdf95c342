// The ads service over the real simulated network and its own thread: a rewarded ad loaded,
// shown, earned and closed, every event on the main thread, then loaded again.
#include "game/ads/GoogleMobileAd.h"

#include "engine/core/World.h"
#include "game/ads/MediationAdsManager.h"
#include "game/ads/SimulatedMobileAdsSdk.h"
#include "tests/support/Pumping.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// The whole course hangs on two things: the world must be stepped for the service's events to be
// heard here, and real time must pass for the network to answer.
TEST(SimulatedAds, RewardedAdRunsItsWholeCourseOnTheMainThread) {
    engine::World world;
    GoogleMobileAd* ads = GoogleMobileAd::Instance();
    // Every delay is a fraction of a second, so loading, showing and closing fit well inside the
    // ten-second limit used for each wait below.
    ads->UseSdk(std::make_unique<SimulatedMobileAdsSdk>(engine::AdsSettings{.fillRate = 1.0f,
                                                                            .minLoadSeconds = 0.0f,
                                                                            .maxLoadSeconds = 0.05f,
                                                                            .initializeSeconds = 0.0f,
                                                                            .rewardedSeconds = 0.1f,
                                                                            .autoCloseSeconds = 0.0f}));
    ads->m_Platform = GoogleMobileAdPlatform::Android;
    // Empty until the callback runs. An answer without a value is stored as false, so the later
    // comparison with true fails both for a refusal and for a callback that was never called.
    std::optional<bool> ready;
    ads->Initialize("GoogleMobileAdConfig/GoogleMobileAdConfig",
                    [&](std::optional<bool> s) { ready = s.value_or(false); });

    std::vector<std::string> heard;
    bool allOnMain = true;
    const auto mainThread = std::this_thread::get_id();
    Halvane::MediationAdsManager manager;
    // The returned listener copies `what`, because that parameter is gone once `note` returns,
    // while the list, the flag and the thread id are the test's own locals and are held by
    // reference.
    auto note = [&](const char* what) {
        return [&, what](const std::string& name, const std::string&) {
            if (name == "gainExtraLife") {
                heard.push_back(what);
                // One event on another thread leaves the flag false for good, whatever thread the
                // later ones come on.
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            }
        };
    };
    auto listeners =
        manager.AttachRewardedVideoEvents(note("opening"), note("earned"), note("closed"), note("failed"));

    // Frames at the screen's pace, since the network runs on the wall clock.
    auto stepUntil = [&](const support::Condition& done) {
        return support::FramesUntil(
            done,
            [&] {
                world.Step(0.016f);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            },
            support::PumpLimit::Seconds(10));
    };
    ASSERT_TRUE(stepUntil([&] { return manager.IsRewardedVideoReady("gainExtraLife"); }));
    EXPECT_EQ(ready, std::optional<bool>(true));
    manager.ShowRewardedVideo("gainExtraLife");
    // The wait ends at the third event of whatever kind. The exact list below then rejects a
    // failure, a repeat or a wrong order among them.
    ASSERT_TRUE(stepUntil([&] { return heard.size() >= 3; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "earned", "closed"}));
    EXPECT_TRUE(allOnMain);
    EXPECT_TRUE(stepUntil([&] { return manager.IsRewardedVideoReady("gainExtraLife"); })) << "loaded again";
    // The listeners refer to locals of this test, so they are detached before those go out of
    // scope.
    manager.DetachRewardedVideoEvents(listeners);
}

} // namespace
