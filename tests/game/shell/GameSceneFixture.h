#pragma once
// The game scene in a fresh world, stepped like the front ends step it, with taps on buttons by
// path as a finger would do them.

#include "engine/core/World.h"
#include "engine/ui/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Stage.h"
#include "game/data/embedded/GameBackendServices.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/panels/BaseBackground.h"
#include "game/shell/panels/BasePanel.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/scene/GameScene.h"
#include "game/shell/services/ApplicationSettings.h"
#include "support/TempFolder.h"
#include "tests/game/data/backend/CannedGameBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

class GameSceneTest : public ::testing::Test {
protected:
    using State = GameSpecificGameSceneFSMState;

    void SetUp() override {
        engine::Input::Reset();
        engine::Application::Reset();
        // The device's identifier and preferences stay in the test's own folder.
        ApplicationSettings::SetDataFolderForTesting(folder.path.string());
        prefs = std::make_unique<PlayerPrefsManager>(folder.path, engine::ProtectedStore::Backend::File);
        if (loadSceneInSetUp) {
            // A backend that answers within the call, so a tap logs in and loads in its own frame.
            LoadScene(std::make_unique<testing_backend::CannedGameBackend>(true));
        }
    }
    // The game scene with its backend services over `transport` and the fixture's preferences.
    void LoadScene(std::unique_ptr<Halvane::BackendTransport> transport) {
        scene = GameScene::Load(world, [this, &transport](GameManager& hub) {
            auto* services = GameBackendServices::AddTo(world.CreateObject("BackendServices"),
                                                        std::move(transport), *prefs);
            hub.playerPrefsManager = prefs.get();
            hub.playFabManager = &services->playFab();
            hub.sessionDataManager = &services->sessionDataManager();
        });
    }
    void TearDown() override {
        engine::Application::Reset();
        ApplicationSettings::SetDataFolderForTesting("");
    }

    void Frame(float dt = 1.0f / 60) {
        stage.Frame(dt, nullptr);
        engine::Input::BeginFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    State Current() const { return GameManager::_gameState->currentState(); }
    void Enter(State state) { GameManager::_gameState->ChangeState(state); }

    // Press and release over the middle of the one active object at this path.
    void Tap(const std::string& path) {
        engine::Canvas::Layout(world.root());
        engine::Object* target = world.FindUnique(path);
        ASSERT_NE(target, nullptr) << path;
        const engine::Rect rect = engine::Canvas::WorldRect(*target);
        engine::Input::PointerPressed({rect.x, rect.y});
        engine::Input::PointerReleased({rect.x, rect.y});
        Frame();
    }
    void PressBackKey() {
        engine::Input::KeyPressed(engine::Key::Escape);
        Frame();
    }

    // The names of the panels and backgrounds shown now.
    std::set<std::string> ShownPanels() {
        std::set<std::string> names;
        for (const auto& panel : scene.panelsManager->RegisteredPanels()) {
            if (panel->object()->activeSelf()) {
                names.insert(panel->object()->name());
            }
        }
        return names;
    }
    std::set<std::string> ShownBackgrounds() {
        std::set<std::string> names;
        for (const auto& background : scene.panelsManager->RegisteredBackgrounds()) {
            if (background->object()->activeSelf()) {
                names.insert(background->object()->name());
            }
        }
        return names;
    }
    // Logs in as a guest and waits out the loading screen.
    void GoHome() {
        Frame();
        Tap("btnLoginAsGuest");
        Frames(40);
        ASSERT_EQ(Current(), State::Home);
    }

    // A fixture that sets the preferences or the answers first loads the scene itself.
    bool loadSceneInSetUp = true;
    support::TempFolder folder;
    std::unique_ptr<PlayerPrefsManager> prefs;
    engine::World world;
    engine::Stage stage{world};
    GameSceneObjects scene;
};
