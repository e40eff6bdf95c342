/*
 * Maps a scene name to the code that builds that scene. The game scene gets its services through
 * the callback given to GameScene::Load, which applies the current launch options.
 */
#include "game/shell/scene/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/shell/scene/GameScene.h"
#include "game/shell/scene/GameServices.h"
#include "game/shell/scene/GameSpecificBootstrap.h"
#include "game/shell/startup/GameSpecific.h"

#include <string>

bool SceneLoader::LoadScene(engine::World& world, std::string_view sceneName) {
    using GameSpecific::Scene;
    using GameSpecific::SceneName;
    if (sceneName == SceneName::GetSceneName(Scene::Bootstrap)) {
        // Unloading comes first, so the objects created next are not among those being dropped.
        world.UnloadScene();
        world.CreateObject("GameSpecificBootstrap")->AddComponent<GameSpecificBootstrap>();
        return true;
    }
    if (sceneName == SceneName::GetSceneName(Scene::Game)) {
        world.UnloadScene();
        GameScene::Load(world,
                        [](GameManager& hub) { ConfigureGameServices(hub, GameLaunchOptions::Current()); });
        return true;
    }
    // Unloading happens only inside a matched branch, so an unknown name leaves the running scene
    // as it is.
    engine::LogWarning("SceneLoader: there is no scene named '" + std::string(sceneName) + "'");
    return false;
}
