#include "engine/ads/AdsSdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::AdFormat;

// Quick network: loads in 1-5 ms, ads run 30 ms.
engine::AdsSettings Fast(float fillRate = 1.0f, std::uint32_t seed = 7) {
    return {.fillRate = fillRate,
            .minLoadSeconds = 0.001f,
            .maxLoadSeconds = 0.005f,
            .initializeSeconds = 0.001f,
            .rewardedSeconds = 0.03f,
            .interstitialSeconds = 0.03f,
            .autoCloseSeconds = 0.005f,
            .seed = seed};
}

// Notifications as they arrive from the SDK's thread.
class Recorder {
public:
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
        if (std::this_thread::get_id() == testThread) {
            offSdkThread = true;
        }
        seen.push_back(std::move(what));
        changed.notify_all();
    }
    // Waits until `count` notifications have come, then answers them all.
    std::vector<std::string> WaitFor(std::size_t count, std::chrono::milliseconds limit = 3s) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, limit, [&] { return seen.size() >= count; });
        return seen;
    }
    std::vector<std::string> Now() {
        std::lock_guard lock(mutex);
        return seen;
    }
    bool offSdkThread = false;

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> seen;
    std::thread::id testThread = std::this_thread::get_id();
};

using Seen = std::vector<std::string>;

TEST(AdsSdkTest, FillsFollowTheRateAndRepeatWithTheSeed) {
    auto fills = [](float rate, std::uint32_t seed) {
        engine::AdsSdk sdk(Fast(rate, seed));
        Recorder r;
        std::vector<std::shared_ptr<engine::SimulatedAd>> ads;
        for (int i = 0; i < 100; ++i) {
            ads.push_back(sdk.CreateAd(AdFormat::Rewarded, "unit-" + std::to_string(i)));
            ads.back()->SetCallbacks(r.Callbacks());
            ads.back()->Load();
        }
        r.WaitFor(100);
        std::string pattern;
        for (const auto& ad : ads) {
            pattern += ad->IsLoaded() ? '1' : '0';
        }
        EXPECT_FALSE(r.offSdkThread) << "notifications come from the SDK's own thread";
        return pattern;
    };
    const std::string half = fills(0.5f, 11);
    EXPECT_EQ(fills(0.5f, 11), half);
    EXPECT_NE(fills(0.5f, 12), half);
    const auto filled = std::count(half.begin(), half.end(), '1');
    EXPECT_GT(filled, 30);
    EXPECT_LT(filled, 70);
    EXPECT_EQ(fills(1.0f, 11), std::string(100, '1'));
    EXPECT_EQ(fills(0.0f, 11), std::string(100, '0'));
}

TEST(AdsSdkTest, ARewardedAdWatchedToTheEndNotifiesInOrderAndIsUsedUp) {
    engine::AdsSdk sdk(Fast());
    Recorder r;
    auto ad = sdk.CreateAd(AdFormat::Rewarded, "gainExtraLife-unit");
    ad->SetCallbacks(r.Callbacks());
    ad->Load();
    EXPECT_FALSE(ad->IsLoaded()) << "a load takes a moment";
    r.WaitFor(1);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(r.WaitFor(4), (Seen{"loaded", "opening", "reward", "closed"}));
    EXPECT_EQ(sdk.onScreen(), nullptr);
    ad->Show();
    EXPECT_EQ(r.WaitFor(5).back(), "failedToShow 4") << "an ad object is shown once";
}

TEST(AdsSdkTest, ThePresenterDrawsTheCardAndClosingEarlyEarnsNothing) {
    engine::AdsSettings settings = Fast();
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
    r.WaitFor(1);
    ad->Show();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(presentedOn, std::this_thread::get_id()) << "drawn from the thread that asked to show";
    EXPECT_EQ(card->unitId(), "gainSpinReward-unit");
    EXPECT_GT(card->secondsLeft(), 5.0f);
    EXPECT_EQ(sdk.onScreen(), card);
    card->Close();
    EXPECT_EQ(r.WaitFor(3), (Seen{"loaded", "opening", "closed"}));
    EXPECT_TRUE(card->isClosed());
    EXPECT_FALSE(card->rewardEarned());
}

TEST(AdsSdkTest, ClosingAfterTheCountdownEarnsTheRewardFirst) {
    engine::AdsSdk sdk(Fast());
    std::shared_ptr<engine::AdShowing> card;
    sdk.SetPresenter([&](std::shared_ptr<engine::AdShowing> c) { card = std::move(c); });
    Recorder r;
    auto ad = sdk.CreateAd(AdFormat::Rewarded, "u");
    ad->SetCallbacks(r.Callbacks());
    ad->Load();
    r.WaitFor(1);
    ad->Show();
    while (!card->countdownDone()) {
        std::this_thread::sleep_for(1ms);
    }
    card->Close();
    card->Close();
    EXPECT_EQ(r.WaitFor(4), (Seen{"loaded", "opening", "reward", "closed"}));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(r.Now().size(), 4u) << "closing twice notifies once";
}

TEST(AdsSdkTest, FailuresToLoadAndToShow) {
    engine::AdsSdk sdk(Fast());
    std::shared_ptr<engine::AdShowing> card;
    sdk.SetPresenter([&](std::shared_ptr<engine::AdShowing> c) { card = std::move(c); });
    Recorder noId, early, first, second;
    auto invalid = sdk.CreateAd(AdFormat::Rewarded, "");
    invalid->SetCallbacks(noId.Callbacks());
    invalid->Load();
    EXPECT_EQ(noId.WaitFor(1), (Seen{"failedToLoad 1"}));

    auto notLoaded = sdk.CreateAd(AdFormat::Interstitial, "i");
    notLoaded->SetCallbacks(early.Callbacks());
    notLoaded->Show();
    EXPECT_EQ(early.WaitFor(1), (Seen{"failedToShow 4"}));

    auto a = sdk.CreateAd(AdFormat::Interstitial, "a");
    auto b = sdk.CreateAd(AdFormat::Interstitial, "b");
    a->SetCallbacks(first.Callbacks());
    b->SetCallbacks(second.Callbacks());
    a->Load();
    b->Load();
    first.WaitFor(1);
    second.WaitFor(1);
    a->Show();
    b->Show();
    EXPECT_EQ(second.WaitFor(2), (Seen{"loaded", "failedToShow 5"})) << "one ad on screen at a time";
    EXPECT_TRUE(b->IsLoaded()) << "and the refused one stays loaded";
    card->Click();
    card->Close();
    EXPECT_EQ(first.WaitFor(4), (Seen{"loaded", "opening", "leaving", "closed"}));
}

TEST(AdsSdkTest, InitializeAnswersFromTheSdkThreadAndNothingComesAfterTheSdkIsGone) {
    Recorder r;
    {
        engine::AdsSdk sdk(Fast());
        sdk.Initialize([&](bool ready) { r.Add(ready ? "ready" : "not ready"); });
        EXPECT_EQ(r.WaitFor(1), (Seen{"ready"}));
        EXPECT_TRUE(sdk.isInitialized());
        auto ad = sdk.CreateAd(AdFormat::Rewarded, "u");
        ad->SetCallbacks(r.Callbacks());
        ad->Load();
        r.WaitFor(2);
        ad->Show(); // its reward and close are still due when the SDK goes
    }
    const std::size_t atEnd = r.Now().size();
    std::this_thread::sleep_for(60ms);
    EXPECT_EQ(r.Now().size(), atEnd);
    EXPECT_FALSE(r.offSdkThread);
}

} // namespace
