/*
 * Runs the start-up frame by frame and checks what exists after each one. Loading the Bootstrap
 * scene and running one frame applies the configuration and creates the lasting services, the
 * second frame replaces the bootstrap with the game scene, and the third brings the game state to
 * Login. The ads start is replaced by a hook that records its calls, so the order of the steps can
 * be checked. Much of the state is static, so the fixture resets it around each test.
 */
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Application.h"
#include "engine/ui/Stage.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/scene/GameSpecificBootstrap.h"
#include "game/shell/scene/SceneLoader.h"
#include "game/shell/services/IniParams.h"
#include "game/shell/services/Messenger.h"
#include "game/shell/services/PoolManager.h"
#include "game/shell/startup/BackgroundCamera.h"
#include "game/text/TextManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        Messenger::Cleanup();
        // The system language is taken from this variable, which is why the text manager later
        // reports "it".
        setenv("LC_ALL", "it_IT.UTF-8", 1);
        GameSpecificBootstrap::s_StartAds = [this](std::string_view path) {
            adsStarts.emplace_back(path);
            // The start-up must not wait for the ads service: nothing else has run yet.
            textReadyWhenAdsStarted = TextManager::initializedMain();
        };
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be cleared before the fixture is destroyed.
        GameSpecificBootstrap::s_StartAds = nullptr;
        unsetenv("LC_ALL");
    }

    void Frame() { stage.Frame(1.0f / 60, nullptr); }
    bool GameSceneBuilt() const { return world.Find("GameManager") != nullptr; }

    engine::World world;
    // Declared after the world because it takes a reference to it: it is built second and
    // destroyed first.
    engine::Stage stage{world};
    std::vector<std::string> adsStarts;
    // Starts as true so that the later check for false passes only if the hook ran and found the
    // texts not yet initialised.
    bool textReadyWhenAdsStarted = true;
};

TEST_F(StartupTest, ConfiguresTheApplicationThenBuildsTheGameSceneOneFrameLater) {
    // Start-up clears the listeners that are not marked as permanent, so of these two messages
    // only Kept remains and the count is 1.
    Messenger::AddListener("Transient", [] {});
    Messenger::MarkAsPermanent("Kept");
    Messenger::AddListener("Kept", [] {});
    // These values differ from the ones expected later, so the checks prove that start-up sets
    // them itself.
    engine::Time::SetVSyncCount(5);
    engine::Application::SetCursorVisible(true);
    ASSERT_TRUE(SceneLoader::LoadScene(world, "Bootstrap"));

    Frame();
    // The first frame: the whole configuration, and no game scene yet.
    EXPECT_EQ(engine::Time::vSyncCount(), 0);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_FALSE(engine::Application::cursorVisible());
    engine::Object* camera = world.Find(BackgroundCamera::OBJECT_NAME);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->dontDestroyOnLoad());
    EXPECT_FLOAT_EQ(camera->localPosition().z, -10.0f);
    EXPECT_EQ(camera->GetComponent<BackgroundCamera>()->clearColor, engine::Color::Black());
    EXPECT_EQ(Messenger::messageCount(), 1u);
    EXPECT_TRUE(PoolManager::isInitializedMain());
    EXPECT_EQ(adsStarts, std::vector<std::string>{"GoogleMobileAdConfig/GoogleMobileAdConfig"});
    EXPECT_FALSE(textReadyWhenAdsStarted);
    EXPECT_TRUE(TextManager::initializedMain());
    EXPECT_EQ(TextManager::mainLanguageCodeMain(), "it");
    EXPECT_FALSE(IniParams::isInitializedMain());
    EXPECT_FALSE(GameSceneBuilt());

    Frame();
    EXPECT_TRUE(GameSceneBuilt());
    // The bootstrap object belongs to the old scene and must go with it.
    EXPECT_EQ(world.Find("GameSpecificBootstrap"), nullptr);
    // The services and the camera outlive the scene change.
    EXPECT_NE(world.Find(BackgroundCamera::OBJECT_NAME), nullptr);
    EXPECT_NE(world.Find("TextManager"), nullptr);
    EXPECT_NE(world.Find("PoolManager"), nullptr);

    Frame();
    EXPECT_EQ(GameManager::_gameState->currentState(), GameSpecificGameSceneFSMState::Login);
}

TEST_F(StartupTest, UnknownSceneNamesAreRefused) {
    EXPECT_FALSE(SceneLoader::LoadScene(world, "Menu"));
    // A refused name must not leave a partly built scene behind.
    EXPECT_TRUE(world.root().childCount() == 0);
}

} // namespace
