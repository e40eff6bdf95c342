/*
 * Follows one rewarded ad from load to close and checks the card the presenter shows for it. Two
 * things are moved by hand: the clock drives the SDK and its callbacks, and a world step lets the
 * card catch up, so the card is looked at only after a step. The ad lasts 0.2 s, passed in two
 * advances of 0.1 s, and the close button may appear only after the second.
 */
#include "game/ads/AdCardPresenter.h"

#include "engine/ads/AdsSdk.h"
#include "engine/ads/ManualAdClock.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(AdCardPresenter, CardShowsTheCountdownThenLetsThePlayerClose) {
    engine::World world;
    // The ad's time moves only when the test says, so the countdown cannot end before it is looked at.
    auto clock = std::make_shared<engine::ManualAdClock>();
    // A fill rate of 1 and no start or load delay leave the 0.2 s countdown as the only time that
    // has to pass.
    engine::AdsSdk sdk({.fillRate = 1.0f,
                        .minLoadSeconds = 0,
                        .maxLoadSeconds = 0,
                        .initializeSeconds = 0,
                        .rewardedSeconds = 0.2f,
                        .clock = clock});
    AdCardPresenter::Create(world, sdk);
    world.Step(0.016f);
    engine::Object* card = world.root().Find("AdCardPresenter/AdCard");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->activeSelf());

    bool closed = false, earned = false;
    auto ad = sdk.CreateAd(engine::AdFormat::Rewarded, "unit");
    ad->SetCallbacks({.onUserEarnedReward = [&](const engine::AdReward&) { earned = true; },
                      .onClosed = [&] { closed = true; }});
    ad->Load();
    // An advance of zero still delivers what is already due: the load here, the close further
    // down.
    clock->Advance(0.0f);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    world.Step(0.016f);
    EXPECT_TRUE(card->activeSelf());
    engine::Object* close = card->Find("btnCloseAd");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->activeSelf()) << "no close before the countdown ends";

    clock->Advance(0.1f);
    world.Step(0.016f);
    EXPECT_FALSE(earned);
    EXPECT_FALSE(close->activeSelf()) << "still no close halfway through";
    clock->Advance(0.1f);
    ASSERT_TRUE(earned);
    world.Step(0.016f);
    ASSERT_TRUE(close->activeSelf());
    close->GetComponent<engine::Button>()->onClick.Invoke();
    clock->Advance(0.0f);
    ASSERT_TRUE(closed);
    world.Step(0.016f);
    EXPECT_FALSE(card->activeSelf());
}

} // namespace
