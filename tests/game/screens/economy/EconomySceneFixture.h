#pragma once
// The game scene opened at the home screen, as in the home screen's tests, but over an
// EconomyBackend, so a test decides what each cloud function answers and when.

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioManager.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/session/SessionData.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/hub/CommonMethods.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/text/Global.h"
#include "tests/game/screens/economy/EconomyBackend.h"
#include "tests/game/shell/GameSceneFixture.h"

#include <filesystem>
#include <memory>
#include <random>
#include <string>

struct EconomySession {
    std::filesystem::path dataFolder;
    testing_backend::EconomyBackend backend;
    std::unique_ptr<Halvane::PlayFabManager> playFab;
    std::unique_ptr<SessionData> sessionData;
    std::unique_ptr<Halvane::SessionDataManager> sessionManager;
};

class EconomySceneTest : protected EconomySession, public GameSceneTest {
protected:
    void SetUp() override {
        engine::Input::Reset();
        engine::Application::Reset();
        Global::ResetApplicationStrings();
        dataFolder = std::filesystem::temp_directory_path() /
                     ("halvane-economy-test-" + std::to_string(std::random_device{}()));
        prefs = world.CreateObject("Services")
                    ->AddComponent<PlayerPrefsManager>(dataFolder, engine::ProtectedStore::Backend::File);
        playFab = std::make_unique<Halvane::PlayFabManager>(backend, nullptr,
                                                            Halvane::DeviceInfo{"economy-test", "", ""});
        sessionData = std::make_unique<SessionData>(*playFab, *prefs);
        sessionManager = std::make_unique<Halvane::SessionDataManager>(*sessionData, *prefs);
        scene = GameScene::Load(world, [&](GameManager& hub) {
            hub.sessionDataManager = sessionManager.get();
            hub.playerPrefsManager = prefs;
            hub.playFabManager = playFab.get();
        });
        Frame();
        session().SetHasToShowHomeTutorial(false);
        scene.panels->TopMenuPanel->InitPanel(scene.hub, scene.panelsManager);
        Enter(State::Home);
        Frame();
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        Global::ResetApplicationStrings();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }

    Halvane::SessionDataManager& session() { return *sessionManager; }

    // Opens a screen from home and lets its first answers arrive.
    void Open(State state, int frames = 3) {
        Enter(state);
        Frames(frames);
    }
    // Frames of a whole second each: the menus' countdowns run on real (unscaled) time.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            Frame(1.0f);
        }
    }
    engine::Object* Find(const std::string& path) { return world.FindUnique(path, false); }
    bool Shown(const std::string& path) {
        engine::Object* object = Find(path);
        return object != nullptr && object->activeInHierarchy();
    }
    // Shown and taking taps.
    bool Live(const std::string& path) {
        engine::Object* object = Find(path);
        auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && object->activeInHierarchy() && button->enabled() && button->IsInteractable();
    }
    std::string TextOf(const std::string& path) {
        engine::Object* target = Find(path);
        auto* label = target != nullptr ? target->GetComponent<engine::Label>() : nullptr;
        return label != nullptr ? label->text : "<no label at " + path + ">";
    }
    bool ErrorShown() { return Shown(ScreenPanel() + "/modalError"); }
    bool LoadingShown() { return GameManager::CommonMethods::Loader::Holds() > 0; }
    // The panel of the current screen, for paths that several screens share ("modalError").
    virtual std::string ScreenPanel() { return ""; }

    PlayerPrefsManager* prefs = nullptr;
};
