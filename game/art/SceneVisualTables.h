#pragma once
// The three visual tables of the game scene, loaded once from their design assets when the scene
// is built and kept on the hub's object for as long as the scene lives; the hub's fields point at
// them.
//
//   auto* tables = hubObject->AddComponent<SceneVisualTables>();
//   hub->scriptableObjectHeroes = &tables->heroes;

#include "engine/core/Component.h"
#include "game/shell/visual/ScriptableObjectEffects.h"
#include "game/shell/visual/ScriptableObjectHeroes.h"
#include "game/shell/visual/ScriptableObjectShop.h"

class SceneVisualTables : public engine::Component {
public:
    SceneVisualTables();

    ScriptableObjectHeroes heroes;
    ScriptableObjectShop shop;
    ScriptableObjectEffects effects;
};
