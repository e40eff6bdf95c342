/*
 * Steps a world by hand to check a stream of clouds: when the first one comes, where it starts,
 * how it drifts and when it goes. The fixture builds a holder with three inactive cloud templates
 * and a generator that copies from them. The holder stays inactive until a test switches it on, so
 * the generator never runs before its templates are in place.
 */
#include "game/screens/home/GenerateClouds.h"
#include "game/screens/home/MoveCloud.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "support/FramePump.h"

#include <gtest/gtest.h>

namespace {

class CloudsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed makes height, depth and speed repeat from run to run; the checks use ranges, so
        // another seed should pass too.
        engine::Random::Seed(7);
        holder = world.CreateObject("Clouds");
        holder->SetActive(false);
        engine::Object* templates = holder->CreateChild("Templates");
        templates->SetActive(false);
        generator = holder->AddComponent<GenerateClouds>();
        for (int i = 0; i < 3; ++i) {
            engine::Object* cloud = templates->CreateChild("cloud");
            cloud->AddComponent<MoveCloud>();
            generator->clouds.push_back(cloud);
        }
    }
    // Only direct children with a MoveCloud count. The Templates node has none and its clouds lie
    // one level deeper, so templates are not mistaken for live clouds.
    std::vector<engine::Object*> Clouds() const {
        std::vector<engine::Object*> found;
        for (std::size_t i = 0; i < holder->childCount(); ++i) {
            if (holder->GetChild(i)->GetComponent<MoveCloud>() != nullptr) {
                found.push_back(holder->GetChild(i));
            }
        }
        return found;
    }

    engine::World world;
    engine::Object* holder = nullptr;
    GenerateClouds* generator = nullptr;
};

TEST_F(CloudsTest, FirstCloudStartsAfterASecondAtTheLeftWithinItsBand) {
    holder->SetActive(true);
    // 0.5 s is short of the first second; 0.5 + 0.6 = 1.1 s is just past it, too early for a
    // second cloud.
    world.Step(0.5f);
    EXPECT_TRUE(Clouds().empty());
    world.Step(0.6f);
    const auto clouds = Clouds();
    ASSERT_EQ(clouds.size(), 1u);
    const engine::Vec3 at = clouds[0]->localPosition();
    EXPECT_NEAR(at.x, GenerateClouds::START_X, 1.0f);
    EXPECT_GE(at.y, GenerateClouds::MIN_Y);
    EXPECT_LE(at.y, GenerateClouds::MAX_Y);
    EXPECT_GE(at.z, 0.0f);
    EXPECT_LE(at.z, 2.0f);
    const float speed = clouds[0]->GetComponent<MoveCloud>()->speed;
    EXPECT_GE(speed, 0.01f);
    EXPECT_LE(speed, 0.1f);
}

TEST_F(CloudsTest, CloudDriftsRightAndIsGonePastTheEdge) {
    engine::Object* sky = world.CreateObject("sky");
    engine::Object* cloud = sky->CreateChild("cloud");
    auto* mover = cloud->AddComponent<MoveCloud>();
    mover->speed = 0.1f;
    cloud->SetLocalPosition({-400, 100, 1});
    world.Step(1.0f);
    EXPECT_NEAR(cloud->localPosition().x, -400 + 1200 * 0.1f, 0.01f);
    EXPECT_FLOAT_EQ(cloud->localPosition().y, 100);
    // The leading 1 is the step already taken above. That step covered a tenth of the 1200 units
    // left to x = 800. At that rate 17 steps leave about 200.1 units, just short of x = 600, and
    // the 18th passes it.
    const long seconds = 1 + support::PumpUntil([&] { return sky->childCount() == 0; },
                                                [&] {
                                                    EXPECT_LT(cloud->localPosition().x, MoveCloud::GONE_X);
                                                    world.Step(1.0f);
                                                },
                                                support::PumpLimit::Frames(59))
                                 .frames;
    EXPECT_EQ(sky->childCount(), 0u) << "gone once past x = 600";
    EXPECT_EQ(seconds, 18) << "ln(1200 / 200) / 0.1 s, in whole steps";
}

TEST_F(CloudsTest, MissingTemplateEndsTheStreamUntilEnabledAgain) {
    generator->clouds = {nullptr};
    holder->SetActive(true);
    world.Step(1.1f);
    for (int i = 0; i < 10; ++i) {
        world.Step(1.0f);
    }
    EXPECT_TRUE(Clouds().empty());
}

TEST_F(CloudsTest, DisablingClearsTheCloudsOnTheirWay) {
    holder->SetActive(true);
    for (int i = 0; i < 8; ++i) {
        world.Step(1.0f);
    }
    ASSERT_FALSE(Clouds().empty());
    // Clouds() ignores whether a child is active, so an empty list means the clouds were removed,
    // not merely hidden with their holder.
    holder->SetActive(false);
    world.Step(0.016f);
    EXPECT_TRUE(Clouds().empty());
}

} // namespace
