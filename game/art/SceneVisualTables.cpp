/*
 * Fills all three tables while the component is being constructed.
 */
#include "game/art/SceneVisualTables.h"

SceneVisualTables::SceneVisualTables()
    : heroes(ScriptableObjectHeroes::Load()), shop(ScriptableObjectShop::Load()),
      effects(ScriptableObjectEffects::Load()) {}
