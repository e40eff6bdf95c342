/*
 * Drives the ads service through its whole life on a fake SDK: start-up, loading, showing,
 * retrying after failures, and shutdown. A test plays the SDK's side by calling the stored
 * callbacks, and reads the outcome from the events recorded and from the ads the service created.
 * Time passes only in world steps, which also run the notifications that arrive from other
 * threads. The media manager in front of the service is tested along with it, because it adds
 * rules of its own about when to show an ad and whose handlers to remove.
 */
#include "game/ads/GoogleMobileAd.h"

#include "FakeAdsSdk.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/World.h"
#include "game/ads/InterstitialRestartGuard.h"
#include "game/ads/MediationAdsManager.h"
#include "tests/support/Pumping.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

// Six entries for three usable units, "life", "spin" and "inter"; the rest are there to be left
// out.
constexpr const char* CONFIG = R"({"m_AdUnits": [
    {"m_Name": "gainExtraLife", "m_AdType": 3, "m_Android_AdUnitId": "life"},
    {"m_Name": "gainSpinReward", "m_AdType": 3, "m_Android_AdUnitId": "spin"},
    {"m_Name": "gainSpinReward", "m_AdType": 3, "m_Android_AdUnitId": "spin-again"},
    {"m_Name": "banner", "m_AdType": 0, "m_Android_AdUnitId": "banner"},
    {"m_Name": "noId", "m_AdType": 3},
    {"m_Name": "interstitial", "m_AdType": 1, "m_Android_AdUnitId": "inter"}
]})";

// Every event a screen can hear, as "event:name:id".
struct Recorder {
    std::vector<std::string> heard;
    // Grows together with `heard`, one entry per event. Neither is locked, so both rely on events
    // being raised on the main thread.
    std::vector<std::thread::id> threads;

    // The handler keeps the recorder's address, so the recorder must stay in place for as long as
    // the event can be raised.
    GoogleMobileAd::AdEvent::Handler As(const std::string& event) {
        return [this, event](const std::string& name, const std::string& id) {
            heard.push_back(event + ":" + name + ":" + id);
            threads.push_back(std::this_thread::get_id());
        };
    }
};

class GoogleMobileAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads = GoogleMobileAd::Instance();
        ASSERT_NE(ads, nullptr);
        auto owned = std::make_unique<FakeAdsSdk>();
        sdk = owned.get();
        // The fake must be in place before Initialize, which hands its completion callback to the
        // SDK.
        ads->UseSdk(std::move(owned));
        ads->m_Platform = GoogleMobileAdPlatform::Android;
        // Pauses of 2, 4 and then 8 s at most, few enough to step through.
        ads->m_ReloadPolicy = {2.0f, 8.0f};
        ads->onRewardedAdClosedEvent.AddListener(recorder.As("closed"));
        ads->onRewardedAdFailedToShowEvent.AddListener(recorder.As("failedToShow"));
        ads->onRewardedAdFailedToLoadEvent.AddListener(recorder.As("failedToLoad"));
        ads->onRewardedAdUserEarnedRewardEvent.AddListener(recorder.As("earned"));
        ads->onRewardedAdLoadedEvent.AddListener(recorder.As("loaded"));
        ads->onInterstitialAdFailedToLoadEvent.AddListener(recorder.As("interstitialFailed"));
    }

    // Takes start-up to its end: the SDK reports success and the service creates one ad per usable
    // unit. The ads are still loading afterwards, and each test finishes those it needs.
    void Start() {
        ads->Initialize(GoogleMobileAdConfig::Parse(CONFIG), [this](std::optional<bool> s) { status = s; });
        ASSERT_TRUE(sdk->initialize);
        sdk->initialize(true);
    }

    engine::World world;
    GoogleMobileAd* ads = nullptr;
    FakeAdsSdk* sdk = nullptr;
    Recorder recorder;
    // The outer optional tells whether the start was answered at all, the inner one is the answer:
    // none without a configuration, true once the SDK is up.
    std::optional<std::optional<bool>> status;
};

TEST_F(GoogleMobileAdTest, CreatesOneUnitPerNameAndLoadsThemOnceTheSdkIsUp) {
    ads->Initialize(GoogleMobileAdConfig::Parse(CONFIG), nullptr);
    EXPECT_EQ(ads->rewardedAdCount(), 2)
        << "the repeated name, the banner and the unit without id are left out";
    EXPECT_EQ(ads->interstitialAdCount(), 1);
    EXPECT_FALSE(ads->bInitialized());
    EXPECT_TRUE(sdk->created.empty()) << "nothing loads before the SDK has initialised";

    sdk->initialize(true);
    EXPECT_TRUE(ads->bInitialized());
    // Asserted because the first three ads are indexed below.
    ASSERT_EQ(sdk->created.size(), 3u);
    EXPECT_EQ(sdk->created[0]->unitId, "inter") << "interstitials load first";
    EXPECT_EQ(sdk->created[1]->unitId, "life");
    EXPECT_EQ(sdk->created[2]->unitId, "spin");
    for (const auto& ad : sdk->created) {
        EXPECT_EQ(ad->loads, 1);
    }

    // Starts as true so that an empty answer can be told from a callback that was never called.
    std::optional<bool> second = true;
    ads->Initialize(GoogleMobileAdConfig::Parse(CONFIG), [&](std::optional<bool> s) { second = s; });
    EXPECT_FALSE(second.has_value()) << "a second start only answers";
    EXPECT_EQ(sdk->created.size(), 3u);
}

TEST_F(GoogleMobileAdTest, NoConfigurationMeansNoAdsAndAnsweredStart) {
    ads->Initialize(std::optional<GoogleMobileAdConfig>(), [this](std::optional<bool> s) { status = s; });
    ASSERT_TRUE(status.has_value());
    EXPECT_FALSE(status->has_value());
    EXPECT_FALSE(ads->IsRewardedAdAvailable("gainExtraLife"));
    ads->ShowRewardedAd("gainExtraLife");
    // The event carries the name that was asked for and no identifier, since no unit was created
    // to supply one.
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"failedToShow:gainExtraLife:"});
}

TEST_F(GoogleMobileAdTest, WatchedAdEarnsThenClosesAndTheUnitReloadsAtOnce) {
    Start();
    EXPECT_EQ(status, std::optional<std::optional<bool>>(true));
    sdk->Latest("life")->FinishLoad(true);
    EXPECT_TRUE(ads->IsRewardedAdAvailable("gainExtraLife"));
    EXPECT_TRUE(ads->IsAdAvailable(GoogleMobileAdType::RewardedVideo, "gainExtraLife"));
    EXPECT_FALSE(ads->IsAdAvailable(GoogleMobileAdType::Banner, "gainExtraLife"));

    Halvane::MediationAdsManager manager;
    manager.ShowRewardedVideo("gainExtraLife");
    // Kept because Latest returns the replacement once this ad has closed.
    auto shown = sdk->Latest("life");
    EXPECT_EQ(shown->shows, 1);
    // The callbacks run on the calling thread, here the main one, so the events are recorded and
    // the new ad exists when this returns.
    shown->Watch(true);

    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"loaded:gainExtraLife:life", "earned:gainExtraLife:life",
                                        "closed:gainExtraLife:life"}));
    EXPECT_EQ(sdk->CreatedFor("life"), 2) << "a new ad replaces the used one";
    EXPECT_EQ(sdk->Latest("life")->loads, 1);
    EXPECT_FALSE(manager.IsRewardedVideoReady("gainExtraLife")) << "not ready until the reload completes";
    shown->Watch(true);
    EXPECT_EQ(recorder.heard.size(), 3u) << "the replaced ad is no longer heard";
}

TEST_F(GoogleMobileAdTest, ShowsThatCannotHappenAreQuietOrReported) {
    Start();
    // The two callers differ: the manager drops a show of an ad that is not loaded without any
    // event, while the service passes it to the SDK and itself reports only a name it does not
    // know.
    Halvane::MediationAdsManager manager;
    manager.ShowRewardedVideo("gainSpinReward"); // not loaded yet
    EXPECT_EQ(sdk->Latest("spin")->shows, 0);
    EXPECT_TRUE(recorder.heard.empty());

    ads->ShowRewardedAd("gainSpinReward"); // the service asks anyway; the SDK reports the failed show
    EXPECT_EQ(sdk->Latest("spin")->shows, 1);
    ads->ShowRewardedAd("noSuchUnit");
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"failedToShow:noSuchUnit:"});
}

TEST_F(GoogleMobileAdTest, FailedLoadsBackOffDoublingToTheCapAndSuccessStartsOver) {
    Start();
    // Fails the newest ad and closes in on the pause from both sides. For 2 s the steps are 0, 1.9
    // and 0.2: no new ad at 1.9 s, exactly one at 2.1 s.
    auto failAndWait = [&](float expectedSeconds) {
        sdk->Latest("spin")->FinishLoad(false);
        const int before = sdk->CreatedFor("spin");
        world.Step(0.0f); // the retry is timed from the frame that saw the failure
        world.Step(expectedSeconds - 0.1f);
        EXPECT_EQ(sdk->CreatedFor("spin"), before) << "no reload before " << expectedSeconds << " s";
        world.Step(0.2f);
        EXPECT_EQ(sdk->CreatedFor("spin"), before + 1) << "reloaded after " << expectedSeconds << " s";
    };
    // Four failures in a row wait 2, 4 and 8 s, and the fourth stays at 8 where doubling would
    // give 16.
    failAndWait(2.0f);
    failAndWait(4.0f);
    failAndWait(8.0f);
    failAndWait(8.0f);

    EXPECT_EQ(std::count(recorder.heard.begin(), recorder.heard.end(), "failedToShow:gainSpinReward:spin"), 4)
        << "a rewarded unit's failed load reaches screens as a failed show";
    EXPECT_EQ(std::count(recorder.heard.begin(), recorder.heard.end(), "failedToLoad:gainSpinReward:spin"),
              0);

    // A load that succeeds clears the run of failures, so the next pause is 2 s again and not 8.
    sdk->Latest("spin")->FinishLoad(true);
    failAndWait(2.0f);
}

TEST_F(GoogleMobileAdTest, RefusedInterstitialDoesNotSpinAndNeverRestartsAMatchInProgress) {
    Start();
    InterstitialRestartGuard guard;
    int restarts = 0;
    Halvane::MediationAdsManager manager;
    auto restart = [&](const std::string& name, const std::string&) { restarts += guard.TakeRestart(name); };
    // One handler serves two of the interstitial's events, so it is the guard that must keep a
    // single hand-over from restarting the match twice.
    auto listeners = manager.AttachInterstitialVideoEvents(nullptr, nullptr, restart, restart);

    // A match in progress while the network keeps refusing the unit.
    for (int frame = 0; frame < 100; ++frame) {
        // Refuses the newest ad only if it was asked to load and the service is listening for the
        // failure.
        if (auto ad = sdk->Latest("inter"); ad->loads == 1 && ad->callbacks.onFailedToLoad) {
            ad->FinishLoad(false);
        }
        world.Step(0.1f);
    }
    // Ads are made at about 0, 2 and 6 s and the next would come at 14 s, so three are expected
    // and the limit leaves one to spare.
    EXPECT_LE(sdk->CreatedFor("inter"), 4) << "10 s of refusals with 2, 4, 8 s pauses";
    EXPECT_EQ(restarts, 0);

    // The match really handed over to the interstitial: one restart when it closes.
    sdk->Latest("inter")->FinishLoad(true);
    // Armed before the show, because the close that follows takes the restart and finds none if
    // the guard is not armed.
    guard.Arm();
    manager.ShowInterstitialVideo("interstitial");
    sdk->Latest("inter")->Watch(false);
    // The ad that replaced the closed one is refused as well. The restart is already taken by
    // then, so the count must stay at one.
    sdk->Latest("inter")->FinishLoad(false);
    EXPECT_EQ(restarts, 1);
    manager.DetachInterstitialVideoEvents(listeners);
}

TEST_F(GoogleMobileAdTest, NotificationsFromTheSdkThreadAreRaisedOnTheMainThread) {
    Start();
    auto ad = sdk->Latest("life");
    std::atomic<bool> delivered{false};
    // Each notification makes this thread wait until the main thread has taken it, so the flag is
    // set only after the close was handled.
    std::thread sdkThread([&] {
        ad->FinishLoad(true);
        ad->Watch(true);
        delivered = true;
    });
    // Stepping has to come before the join: joining first would leave each thread waiting for the
    // other.
    EXPECT_TRUE(support::StepsUntil(
        world, [&] { return delivered.load(); }, 0.016f, support::PumpLimit::Seconds(10)));
    sdkThread.join();
    ASSERT_EQ(recorder.heard.size(), 3u);
    for (std::thread::id id : recorder.threads) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
    EXPECT_EQ(sdk->CreatedFor("life"), 2) << "the reload after the close ran on the main thread too";
}

TEST_F(GoogleMobileAdTest, SubscribersHearEveryUnitAndDetachOnlyTheirOwnHandlers) {
    Start();
    Halvane::MediationAdsManager manager;
    Recorder first, second;
    // The returned value stands for the handlers of this one attachment, which lets the same
    // manager remove `a` and leave `b` attached.
    auto a = manager.AttachRewardedVideoEvents(nullptr, nullptr, first.As("closed"), nullptr);
    auto b = manager.AttachRewardedVideoEvents(nullptr, nullptr, second.As("closed"), nullptr);
    sdk->Latest("spin")->Watch(false);
    EXPECT_EQ(first.heard, std::vector<std::string>{"closed:gainSpinReward:spin"});
    EXPECT_EQ(second.heard, first.heard);

    manager.DetachRewardedVideoEvents(a);
    sdk->Latest("life")->Watch(false);
    EXPECT_EQ(first.heard.size(), 1u);
    // The second recorder has heard both closes, the first only the one before it was detached.
    EXPECT_EQ(second.heard.size(), 2u);

    // Restart removes the listeners, those the fixture added included, so the close below reaches
    // nobody.
    ads->Restart();
    sdk->Latest("life")->Watch(false);
    EXPECT_EQ(second.heard.size(), 2u);
    EXPECT_EQ(ads->onRewardedAdClosedEvent.listenerCount(), 0u);
    manager.DetachRewardedVideoEvents(b); // after Restart: harmless
}

// The SDK's thread queues one notification and blocks, and the world is then destroyed without a
// single step. The thread must come back all the same, and the event must not be raised.
TEST(GoogleMobileAdShutdown, ServiceGoingAwayReleasesAWaitingSdkThreadAndDropsItsNotification) {
    std::thread sdkThread;
    std::shared_ptr<FakeAd> ad;
    std::shared_ptr<engine::Dispatcher> dispatcher;
    auto returned = std::make_shared<std::promise<void>>(); // shared: the thread may outlive a failed test
    std::future<void> released = returned->get_future();
    Recorder recorder;
    {
        engine::World world;
        auto* ads = GoogleMobileAd::Instance();
        auto owned = std::make_unique<FakeAdsSdk>();
        FakeAdsSdk* sdk = owned.get();
        ads->UseSdk(std::move(owned));
        ads->m_Platform = GoogleMobileAdPlatform::Android;
        ads->onRewardedAdLoadedEvent.AddListener(recorder.As("loaded"));
        ads->Initialize(GoogleMobileAdConfig::Parse(CONFIG), nullptr);
        sdk->initialize(true);
        ad = sdk->Latest("life");
        // Shared ownership keeps the dispatcher usable for the checks made after the service is
        // gone.
        dispatcher = ads->m_ThreadDispatcher;
        sdkThread = std::thread([ad, returned] {
            ad->FinishLoad(true);
            returned->set_value();
        });
        // Yields instead of stepping the world: a step would take the notification and release the
        // thread in the ordinary way, which is not the case under test.
        EXPECT_TRUE(support::FramesUntil([&] { return dispatcher->pendingCount() > 0; },
                                         [] { std::this_thread::yield(); }, support::PumpLimit::Seconds(10)));
        // A wait of zero seconds only asks whether the thread has returned yet.
        EXPECT_EQ(released.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
            << "the SDK's thread waits for the main thread to take its notification";
    }
    // The world and its service are gone by now. The wait has a limit so that a thread that stays
    // blocked fails the test and does not hang it.
    const bool wasReleased = released.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(wasReleased) << "the SDK's thread is still waiting after the service went";
    if (wasReleased) {
        sdkThread.join();
    } else {
        // Joining a blocked thread would never return, and destroying a std::thread that is still
        // joinable ends the program, so it is let go.
        sdkThread.detach();
    }
    EXPECT_TRUE(recorder.heard.empty())
        << "the notification queued when the service went is dropped, not raised";
    EXPECT_EQ(dispatcher->pendingCount(), 0u);
    // Posted from a thread of its own, as an SDK would; get() waits for the refusal.
    EXPECT_FALSE(std::async(std::launch::async, [&] { return dispatcher->PostAndWait([] {}); }).get())
        << "later notifications are refused at once";
}

} // namespace
