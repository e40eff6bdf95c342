/*
 * Plays animation states on an object in a small UI scene and checks that the pose is laid over
 * the object's own position and tint, then taken off again. Play switches the state, frames
 * advance it, and a finished Attack or Hit gives way to the resting look. A state name that is not
 * known leaves the current state alone and is logged.
 */
#include "UiScene.h"

#include "engine/core/Log.h"
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AnimatorTest : public ::testing::Test, public uitest::UiScene {
protected:
    // Calls Frame once for each started sixtieth of a second: 0.22 gives 14 calls, as 13 / 60 is
    // still below 0.22.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            Frame();
    }
};

TEST_F(AnimatorTest, AttackLungesAndComesBackToIdleOverTheObjectsOwnPlace) {
    engine::Object* hero = world.CreateObject("Hero");
    hero->SetLocalPosition({100, 200, 0});
    auto* image = hero->AddComponent<engine::Image>();
    auto* animator = hero->AddComponent<engine::Animator>();
    animator->AddState(engine::AnimationClip::Attack({80, 0, 0}));
    std::vector<std::string> finished;
    animator->onStateFinished.AddListener([&](const std::string& name) { finished.push_back(name); });
    Frame();
    EXPECT_EQ(animator->currentState(), "Idle");

    animator->Play("Attack");
    Run(0.22f);
    // The object's own x is 100 and the lunge reaches 80, so over 150 means most of the lunge is
    // showing.
    EXPECT_GT(hero->localPosition().x, 150);
    // Something else moving the object meanwhile (a tween) is kept under the animation.
    hero->SetLocalPosition(hero->localPosition() + engine::Vec3{0, -50, 0});
    Run(0.4f);
    // Only Attack is reported, not the Idle before or after it. The object's own place is now x =
    // 100 and y = 200 - 50 = 150.
    EXPECT_EQ(finished, std::vector<std::string>{"Attack"});
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_NEAR(hero->localPosition().x, 100, 1);
    EXPECT_NEAR(hero->localPosition().y, 150, 7); // Idle breathes by a few units

    animator->Play("Hit");
    Frame();
    EXPECT_NE(image->animationTint, engine::Color::White());
    Run(0.5f);
    EXPECT_EQ(image->animationTint, engine::Color::White());

    // Switching the object off takes the pose off with it.
    hero->SetActive(false);
    // No frame runs after SetActive, so the pose has to come off within that call. The tolerance
    // is tight because Idle's movement must be gone too.
    EXPECT_NEAR(hero->localPosition().x, 100, 1e-3);
    EXPECT_NEAR(hero->localPosition().y, 150, 1e-3);
    EXPECT_EQ(hero->localScale(), engine::Vec3::One());
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndIgnored) {
    // Must exist before Play, or the message would not be captured.
    engine::LogCapture log;
    auto* animator = world.CreateObject("Hero")->AddComponent<engine::Animator>();
    Frame();
    animator->Play("Dance");
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(log.Contains("Dance"));
}

} // namespace
