#pragma once
// The effects table: object templates by id; the battle looks up CustomEnums::Effects::CharacterHit.
// Loaded from "Design/ScriptableObjectEffects".

#include "game/shell/visual/VisualAssets.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ScriptableObjectEffects {
public:
    struct EffectPrefab {
        std::string Id;
        std::optional<EffectTemplate> Effect;
    };

    static constexpr std::string_view RESOURCE_PATH = "Design/ScriptableObjectEffects";

    std::vector<EffectPrefab> effectsPrefab;

    // First entry with exactly this id decides; nullptr when none matches or it has no value.
    const EffectTemplate* GetEffect(std::string_view id) const;

    static ScriptableObjectEffects Load(std::string_view resourcePath = RESOURCE_PATH);
    static ScriptableObjectEffects FromJson(const nlohmann::json& json);
};
HALVANE_RECORD_JSON(ScriptableObjectEffects::EffectPrefab, Id, Effect)
HALVANE_RECORD_JSON(ScriptableObjectEffects, effectsPrefab)
