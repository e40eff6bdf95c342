/*
 * Starts the program's long-lived services and then hands over to the next scene. Start launches a
 * routine that runs InitApplication at once, waits a frame and calls Proceed, which loads the
 * scene named by m_NextScene.
 */
#include "game/shell/scene/GameSpecificBootstrap.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Application.h"
#include "game/shell/scene/SceneLoader.h"
#include "game/shell/services/ApplicationSettings.h"
#include "game/shell/services/IniParams.h"
#include "game/shell/services/Messenger.h"
#include "game/shell/services/PoolManager.h"
#include "game/shell/startup/BackgroundCamera.h"
#include "game/text/TextManager.h"

void GameSpecificBootstrap::Start() {
    StartRoutine(Bootstrap_Routine([this] { Proceed(); }));
}

// The callback is taken by value so that the coroutine keeps its own copy across the wait; a
// reference to the caller's temporary would dangle by then.
engine::Routine GameSpecificBootstrap::Bootstrap_Routine(std::function<void()> onComplete) {
    InitApplication();
    // The game scene is built on the next frame, never in the frame that configured the application.
    co_await engine::NextFrame();
    if (onComplete) {
        onComplete();
    }
}

void GameSpecificBootstrap::InitApplication() {
    IniParams::InitializeMain(m_IniFile);
    engine::Time::SetVSyncCount(GetVSyncCount(m_VSyncType));
    engine::Time::SetTargetFrameRate(m_TargetFrameRate);
    engine::Application::SetCursorVisible(m_IsCursorVisible);

    engine::World* world = object()->world();
    engine::Object* camera = world->CreateObject(BackgroundCamera::OBJECT_NAME);
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<BackgroundCamera>();
    // Loading the game scene unloads this one, and the camera has to outlast that.
    camera->SetDontDestroyOnLoad(true);

    Messenger::Cleanup();
    PoolManager::InitializeMain();
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (s_StartAds) {
        s_StartAds(ADS_CONFIG_PATH);
    }
    TextManager::InitializeMain();
    // The table is loaded before a language is chosen from it.
    TextManager::LoadCSVFileMain(TEXT_TABLE_PATH);
    TextManager::SetMainLanguageMain(GetSystemLanguageCode());
}

void GameSpecificBootstrap::Proceed() {
    // Unloading destroys this component's object at the end of the frame, so the routine can still
    // return normally.
    SceneLoader::LoadScene(*object()->world(), GameSpecific::SceneName::GetSceneName(m_NextScene));
}

std::string GameSpecificBootstrap::GetSystemLanguageCode() {
    return ApplicationSettings::SystemLanguageCode();
}
