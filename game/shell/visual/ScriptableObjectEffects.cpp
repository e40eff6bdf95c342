/*
 * Loads the table of effect templates and finds one by id; the pointer GetEffect returns points
 * into effectsPrefab, so it lasts only while the table lives unchanged.
 */
#include "game/shell/visual/ScriptableObjectEffects.h"

#include "game/shell/visual/VisualTableLoad.h"

const EffectTemplate* ScriptableObjectEffects::GetEffect(std::string_view id) const {
    return FirstEntryValue(effectsPrefab, id, &EffectPrefab::Effect);
}

ScriptableObjectEffects ScriptableObjectEffects::Load(std::string_view resourcePath) {
    return LoadVisualTable<ScriptableObjectEffects>(resourcePath);
}

ScriptableObjectEffects ScriptableObjectEffects::FromJson(const nlohmann::json& json) {
    return JsonRead::Read<ScriptableObjectEffects>(json);
}
