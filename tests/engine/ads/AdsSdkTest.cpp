/*
 * Drives the simulated ad SDK through loading, showing, closing and shutdown on a clock that the
 * tests move by hand. Each test builds an SDK from the fixture's settings, hooks a Recorder to its
 * ads and checks the notifications gathered. Advancing the clock also waits for the SDK's thread
 * to deliver what has come due, so an advance of zero serves as a barrier before the record is
 * read.
 */
#include "engine/ads/AdsSdk.h"
#include "engine/ads/ManualAdClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::AdFormat;
using Seen = std::vector<std::string>;

// A quick network on a clock the test moves: loads take 1-5 ms, ads run 30 ms.
class AdsSdkTest : public ::testing::Test {
protected:
    // The default fill rate of 1 lets loads succeed whatever the seed, so tests about showing do
    // not depend on chance. The clock is shared with the SDK, which is how a test's Advance
    // reaches it.
    engine::AdsSettings Fast(float fillRate = 1.0f, std::uint32_t seed = 7) const {
        return {.fillRate = fillRate,
                .minLoadSeconds = 0.001f,
                .maxLoadSeconds = 0.005f,
                .initializeSeconds = 0.001f,
                .rewardedSeconds = 0.03f,
                .interstitialSeconds = 0.03f,
                .autoCloseSeconds = 0.005f,
                .seed = seed,
                .clock = clock};
    }

    std::shared_ptr<engine::ManualAdClock> clock = std::make_shared<engine::ManualAdClock>();
};

// Notifications as they arrive from the SDK's thread.
class Recorder {
public:
    // The lambdas hold this recorder's address, so it must outlive any notification still due.
    engine::AdCallbacks Callbacks() {
        return {.onLoaded = [this] { Add("loaded"); },
                .onFailedToLoad =
                    [this](const engine::AdError& e) { Add("failedToLoad " + std::to_string(e.code)); },
                .onOpening = [this] { Add("opening"); },
                .onUserEarnedReward = [this](const engine::AdReward&) { Add("reward"); },
                .onClosed = [this] { Add("closed"); },
                .onFailedToShow =
                    [this](const engine::AdError& e) { Add("failedToShow " + std::to_string(e.code)); },
                .onLeavingApplication = [this] { Add("leaving"); }};
    }
    void Add(std::string what) {
        std::lock_guard lock(mutex);
        // A notification on the thread that built the recorder sets the flag for good, so one
        // early offender is still seen at the end.
        if (std::this_thread::get_id() == testThread) {
            offSdkThread = true;
        }
        seen.push_back(std::move(what));
    }
    // Returns a copy made under the lock, so a test can compare it while the SDK's thread adds
    // more.
    Seen Now() {
        std::lock_guard lock(mutex);
        return seen;
    }
    bool OffSdkThread() {
        std::lock_guard lock(mutex);
        return offSdkThread;
    }

private:
    std::mutex mutex;
    Seen seen;
    bool offSdkThread = false;
    // Taken at construction, so a recorder has to be built on the test's own thread.
    std::thread::id testThread = std::this_thread::get_id();
};

TEST_F(AdsSdkTest, FillsFollowTheRateAndRepeatWithTheSeed) {
    // Builds a fresh SDK for each call and returns one character per ad, '1' for filled and '0'
    // for not, so two runs can be compared as strings.
    auto fills = [this](float rate, std::uint32_t seed) {
        engine::AdsSdk sdk(Fast(rate, seed));
        Recorder r;
        std::vector<std::shared_ptr<engine::SimulatedAd>> ads;
        for (int i = 0; i < 100; ++i) {
            ads.push_back(sdk.CreateAd(AdFormat::Rewarded, "unit-" + std::to_string(i)));
            ads.back()->SetCallbacks(r.Callbacks());
            ads.back()->Load();
        }
        // Equals maxLoadSeconds, so even the slowest load is due.
        clock->Advance(0.005f);
        EXPECT_EQ(r.Now().size(), 100u) << "every load has answered within its longest delay";
        std::string pattern;
        for (const auto& ad : ads) {
            pattern += ad->IsLoaded() ? '1' : '0';
        }
        EXPECT_FALSE(r.OffSdkThread()) << "notifications come from the SDK's own thread";
        return pattern;
    };
    const std::string half = fills(0.5f, 11);
    EXPECT_EQ(fills(0.5f, 11), half);
    EXPECT_NE(fills(0.5f, 12), half);
    const auto filled = std::count(half.begin(), half.end(), '1');
    // For 100 independent draws at one half the mean is 50 and the standard deviation 5, so the
    // accepted 31 to 69 reaches nearly four deviations either way.
    EXPECT_GT(filled, 30);
    EXPECT_LT(filled, 70);
    EXPECT_EQ(fills(1.0f, 11), std::string(100, '1'));
    EXPECT_EQ(fills(0.0f, 11), std::string(100, '0'));
}

TEST_F(AdsSdkTest, ARewardedAdWatchedToTheEndNotifiesInOrderAndIsUsedUp) {
    engine::AdsSdk sdk(Fast());
    Recorder r;
    auto ad = sdk.CreateAd(AdFormat::Rewarded, "gainExtraLife-unit");
    ad->SetCallbacks(r.Callbacks());
    ad->Load();
    clock->Advance(0.0009f);
    EXPECT_FALSE(ad->IsLoaded()) << "a load takes at least its shortest delay";
    EXPECT_TRUE(r.Now().empty());
    // Together with the 0.9 ms before, this makes 5 ms, the longest load delay.
    clock->Advance(0.0041f);
    ASSERT_TRUE(ad->IsLoaded());

    ad->Show();
    // Show uses up the loaded state at once, before the clock moves.
    EXPECT_FALSE(ad->IsLoaded());
    clock->Advance(0.03f);
    EXPECT_EQ(r.Now(), (Seen{"loaded", "opening", "reward"})) << "the reward comes with the countdown's end";
    EXPECT_NE(sdk.onScreen(), nullptr) << "without a presenter the ad stays up a moment after its countdown";
    // Just over the 5 ms of autoCloseSeconds, so the close is due.
    clock->Advance(0.006f);
    EXPECT_EQ(r.Now(), (Seen{"loaded", "opening", "reward", "closed"}));
    EXPECT_EQ(sdk.onScreen(), nullptr);

    ad->Show();
    clock->Advance(0.0f);
    EXPECT_EQ(r.Now().back(), "failedToShow 4") << "an ad object is shown once";
}

TEST_F(AdsSdkTest, ThePresenterDrawsTheCardAndClosingEarlyEarnsNothing) {
    engine::AdsSettings settings = Fast();
    // A long countdown leaves room to close the ad partway.
    settings.rewardedSeconds = 10.0f;
    engine::AdsSdk sdk(settings);
    std::shared_ptr<engine::AdShowing> card;
    std::thread::id presentedOn;
    sdk.SetPresenter([&](std::shared_ptr<engine::AdShowing> c) {
        card = std::move(c);
        presentedOn = std::this_thread::get_id();
    });
    Recorder r;
    auto ad = sdk.CreateAd(AdFormat::Rewarded, "gainSpinReward-unit");
    ad->SetCallbacks(r.Callbacks());
    ad->Load();
    clock->Advance(0.005f);
    ad->Show();
    // No advance is needed first: the presenter has run by the time Show returns.
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(presentedOn, std::this_thread::get_id()) << "drawn from the thread that asked to show";
    EXPECT_EQ(card->unitId(), "gainSpinReward-unit");
    EXPECT_FLOAT_EQ(card->secondsLeft(), 10.0f);
    EXPECT_EQ(sdk.onScreen(), card);

    clock->Advance(4.0f);
    EXPECT_NEAR(card->secondsLeft(), 6.0f, 1e-4f);
    card->Close();
    clock->Advance(0.0f);
    EXPECT_EQ(r.Now(), (Seen{"loaded", "opening", "closed"}));
    EXPECT_TRUE(card->isClosed());
    EXPECT_FALSE(card->rewardEarned());
    // The clock now stands 14 s after the show, well past the 10 s countdown, and the record must
    // still hold only loaded, opening and closed.
    clock->Advance(10.0f);
    EXPECT_EQ(r.Now().size(), 3u) << "the countdown running out after the close earns nothing";
}

TEST_F(AdsSdkTest, ClosingAfterTheCountdownEarnsTheRewardFirst) {
    engine::AdsSdk sdk(Fast());
    std::shared_ptr<engine::AdShowing> card;
    sdk.SetPresenter([&](std::shared_ptr<engine::AdShowing> c) { card = std::move(c); });
    Recorder r;
    auto ad = sdk.CreateAd(AdFormat::Rewarded, "u");
    ad->SetCallbacks(r.Callbacks());
    ad->Load();
    clock->Advance(0.005f);
    ad->Show();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->countdownDone());
    // Runs exactly the 30 ms countdown, so the card is closed only once its reward is earned.
    clock->Advance(0.03f);
    ASSERT_TRUE(card->countdownDone());
    card->Close();
    card->Close();
    clock->Advance(0.0f);
    EXPECT_EQ(r.Now(), (Seen{"loaded", "opening", "reward", "closed"})) << "closing twice notifies once";
}

TEST_F(AdsSdkTest, FailuresToLoadAndToShow) {
    engine::AdsSdk sdk(Fast());
    std::shared_ptr<engine::AdShowing> card;
    sdk.SetPresenter([&](std::shared_ptr<engine::AdShowing> c) { card = std::move(c); });
    // One recorder for each ad, so a notification sent to the wrong ad would show up in the wrong
    // list.
    Recorder noId, early, first, second;
    auto invalid = sdk.CreateAd(AdFormat::Rewarded, "");
    invalid->SetCallbacks(noId.Callbacks());
    invalid->Load();
    clock->Advance(0.0f);
    EXPECT_EQ(noId.Now(), (Seen{"failedToLoad 1"})) << "refused at once";

    auto notLoaded = sdk.CreateAd(AdFormat::Interstitial, "i");
    notLoaded->SetCallbacks(early.Callbacks());
    // Showing an ad that was never loaded gives code 4, the same as showing one already used up.
    notLoaded->Show();
    clock->Advance(0.0f);
    EXPECT_EQ(early.Now(), (Seen{"failedToShow 4"}));

    auto a = sdk.CreateAd(AdFormat::Interstitial, "a");
    auto b = sdk.CreateAd(AdFormat::Interstitial, "b");
    a->SetCallbacks(first.Callbacks());
    b->SetCallbacks(second.Callbacks());
    a->Load();
    b->Load();
    clock->Advance(0.005f);
    a->Show();
    // The first ad still holds the screen, so this one is refused with code 5 and not 4, although
    // it is loaded.
    b->Show();
    clock->Advance(0.0f);
    EXPECT_EQ(second.Now(), (Seen{"loaded", "failedToShow 5"})) << "one ad on screen at a time";
    EXPECT_TRUE(b->IsLoaded()) << "and the refused one stays loaded";
    ASSERT_NE(card, nullptr);
    // A click reports leaving but does not close the ad, so the close that follows is still
    // notified.
    card->Click();
    card->Close();
    clock->Advance(0.0f);
    EXPECT_EQ(first.Now(), (Seen{"loaded", "opening", "leaving", "closed"}));
}

TEST_F(AdsSdkTest, InitializeAnswersFromTheSdkThreadAndNothingComesAfterTheSdkIsGone) {
    // Declared outside the SDK's scope, because the callbacks write to it until the SDK is gone.
    Recorder r;
    std::shared_ptr<engine::SimulatedAd> ad; // outlives the SDK, so it could still be notified
    {
        engine::AdsSdk sdk(Fast());
        sdk.Initialize([&](bool ready) { r.Add(ready ? "ready" : "not ready"); });
        // Initialize returns before the SDK is ready; the answer comes after initializeSeconds,
        // the 1 ms advanced next.
        EXPECT_FALSE(sdk.isInitialized());
        clock->Advance(0.001f);
        EXPECT_EQ(r.Now(), (Seen{"ready"}));
        EXPECT_TRUE(sdk.isInitialized());
        ad = sdk.CreateAd(AdFormat::Rewarded, "u");
        ad->SetCallbacks(r.Callbacks());
        ad->Load();
        clock->Advance(0.005f);
        ad->Show();
        clock->Advance(0.0f); // its reward and close are still due when the SDK goes
    }
    // Were the SDK's thread still running, this would wait for it to deliver the reward and close.
    clock->Advance(1.0f);
    // The second just advanced far exceeds the 30 ms countdown and 5 ms close delay, so a
    // surviving SDK would have added a reward and a close.
    EXPECT_EQ(r.Now(), (Seen{"ready", "loaded", "opening"}));
    EXPECT_FALSE(r.OffSdkThread());
}

} // namespace
