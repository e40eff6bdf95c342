#pragma once
// The game scene of the shell's fixture, with session data over canned backend answers (or
// another backend the test chooses) and a fake music player, opened straight at the top menu and
// the home screen (the login and loading screens have their own tests).

#include "engine/ui/Label.h"
#include "game/audio/AudioManager.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/session/SessionData.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/text/Global.h"
#include "tests/game/audio/FakeAudioPlayer.h"
#include "tests/game/data/backend/CannedGameBackend.h"
#include "tests/game/shell/GameSceneFixture.h"

#include <memory>
#include <string>

// A base of its own, so the session outlives the scene's world that uses it.
template <class Backend> struct HomeSession {
    Backend backend;
    std::unique_ptr<Halvane::PlayFabManager> playFab;
    std::unique_ptr<SessionData> sessionData;
    std::unique_ptr<Halvane::SessionDataManager> sessionManager;
};

template <class Backend> class BasicHomeSceneTest : protected HomeSession<Backend>, public GameSceneTest {
protected:
    using HomeSession<Backend>::backend;
    using HomeSession<Backend>::playFab;
    using HomeSession<Backend>::sessionData;
    using HomeSession<Backend>::sessionManager;

    void SetUp() override {
        engine::Input::Reset();
        engine::Application::Reset();
        Global::ResetApplicationStrings();
        prefs = world.CreateObject("Services")
                    ->AddComponent<PlayerPrefsManager>(folder.path, engine::ProtectedStore::Backend::File);
        playFab = std::make_unique<Halvane::PlayFabManager>(backend, nullptr,
                                                            Halvane::DeviceInfo{"home-test", "", ""});
        sessionData = std::make_unique<SessionData>(*playFab, *prefs);
        sessionManager = std::make_unique<Halvane::SessionDataManager>(*sessionData, *prefs);
        scene = GameScene::Load(world, [&](GameManager& hub) {
            hub.sessionDataManager = sessionManager.get();
            hub.playerPrefsManager = prefs;
            hub.playFabManager = playFab.get();
        });
        GameManager::_audioManager->musicManager = std::make_unique<FakeAudioPlayer>(music);
        GameManager::_audioManager->musicManager->SetLoop(true);
        GameManager::_audioManager->Musics.mainMusic = {"main.ogg"};
        Frame();
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        Global::ResetApplicationStrings();
    }

    Halvane::SessionDataManager& session() { return *sessionManager; }

    // What the end of loading does, then the home screen; the tutorial already seen unless asked.
    void OpenHome(bool tutorialSeen = true) {
        if (tutorialSeen) {
            session().SetHasToShowHomeTutorial(false);
        }
        scene.panels->TopMenuPanel->InitPanel(scene.hub, scene.panelsManager);
        Enter(State::Home);
        Frame();
    }
    std::string TextOf(const std::string& path) {
        engine::Object* target = world.FindUnique(path);
        auto* label = target != nullptr ? target->GetComponent<engine::Label>() : nullptr;
        return label != nullptr ? label->text : "<no label at " + path + ">";
    }

    PlayerPrefsManager* prefs = nullptr;
    FakeAudioState music;
};

using HomeSceneTest = BasicHomeSceneTest<testing_backend::CannedGameBackend>;
