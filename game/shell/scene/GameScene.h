#pragma once
// The game scene, built in code: the three backgrounds, every panel (named after its view class,
// "UILoginPanel"), the panel switcher, the hub and the scene state machine. Everything is created
// inactive, wired, and then activated in one pass, so every component is created with its
// references in place: the hub copies its fields, the state machine binds its states and creates
// the controllers, and on the first frame after Load the machine enters Login.
//
//   GameScene::Load(world, [&](GameManager& hub) { hub.sessionDataManager = &sessionData; });

#include <functional>

namespace engine {
class World;
} // namespace engine

class CustomBackgrounds;
class CustomPanels;
class GameManager;
class GameSpecificGameSceneFSM;
namespace Halvane {
class PanelsManager;
} // namespace Halvane

struct GameSceneObjects {
    GameManager* hub = nullptr;
    GameSpecificGameSceneFSM* stateMachine = nullptr;
    Halvane::PanelsManager* panelsManager = nullptr;
    CustomPanels* panels = nullptr;
    CustomBackgrounds* backgrounds = nullptr;
};

class GameScene {
public:
    // `wireHub` sets the hub's manager fields before the hub copies them to its statics.
    static GameSceneObjects Load(engine::World& world, const std::function<void(GameManager&)>& wireHub = {});
};
