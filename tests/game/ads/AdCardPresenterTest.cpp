#include "game/ads/AdCardPresenter.h"

#include "engine/ads/AdsSdk.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

template <class Pred> bool WaitFor(Pred pred) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(AdCardPresenter, CardShowsTheCountdownThenLetsThePlayerClose) {
    engine::World world;
    engine::AdsSdk sdk({.fillRate = 1.0f, .minLoadSeconds = 0, .maxLoadSeconds = 0, .initializeSeconds = 0,
                        .rewardedSeconds = 0.2f});
    AdCardPresenter::Create(world, sdk);
    world.Step(0.016f);
    engine::Object* card = world.root().Find("AdCardPresenter/AdCard");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->activeSelf());

    std::atomic<bool> closed{false}, earned{false};
    auto ad = sdk.CreateAd(engine::AdFormat::Rewarded, "unit");
    ad->SetCallbacks({.onUserEarnedReward = [&](const engine::AdReward&) { earned = true; },
                      .onClosed = [&] { closed = true; }});
    ad->Load();
    ASSERT_TRUE(WaitFor([&] { return ad->IsLoaded(); }));
    ad->Show();
    world.Step(0.016f);
    EXPECT_TRUE(card->activeSelf());
    engine::Object* close = card->Find("btnCloseAd");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->activeSelf()) << "no close before the countdown ends";

    ASSERT_TRUE(WaitFor([&] { return earned.load(); }));
    world.Step(0.016f);
    ASSERT_TRUE(close->activeSelf());
    close->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(WaitFor([&] { return closed.load(); }));
    world.Step(0.016f);
    EXPECT_FALSE(card->activeSelf());
}

} // namespace
