/*
 * Finds a hero's picture or figure by id in one list read from a design asset. An entry without a
 * figure still ends the search, so a later duplicate that has one stays hidden.
 */
#include "game/shell/visual/ScriptableObjectHeroes.h"

#include "game/shell/visual/VisualTableLoad.h"

const std::string* ScriptableObjectHeroes::GetSprite(std::string_view id) const {
    return FirstEntryValue(heroesPrefab, id, &HeroPrefab::Sprite);
}

const HeroFigure* ScriptableObjectHeroes::GetHeroAnimator(std::string_view id) const {
    return FirstEntryValue(heroesPrefab, id, &HeroPrefab::Animator);
}

ScriptableObjectHeroes ScriptableObjectHeroes::Load(std::string_view resourcePath) {
    return LoadVisualTable<ScriptableObjectHeroes>(resourcePath);
}

ScriptableObjectHeroes ScriptableObjectHeroes::FromJson(const nlohmann::json& json) {
    return JsonRead::Read<ScriptableObjectHeroes>(json);
}
