#pragma once
// The hero visuals table: pictures and battlefield figures by hero id, skin id or portrait id (the
// three share the table; a hero's base skin has the hero's own id). Loaded once with the game
// scene from the design asset "Design/ScriptableObjectHeroes" and never changed.
//
//   auto heroes = ScriptableObjectHeroes::Load();
//   if (const std::string* picture = heroes.GetSprite("corvo_xmas")) ...
//   const HeroFigure* figure = heroes.GetHeroAnimator(id);
//   if (!figure) figure = heroes.GetHeroAnimator(ScriptableObjectHeroes::BASE_CHARACTER);

#include "game/shell/visual/VisualAssets.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ScriptableObjectHeroes {
public:
    struct HeroPrefab {
        std::string Id;
        std::optional<std::string> Sprite;
        std::optional<HeroFigure> Animator;
    };

    static constexpr std::string_view RESOURCE_PATH = "Design/ScriptableObjectHeroes";
    // The figure the battle falls back to for a hero without one of its own.
    static constexpr std::string_view BASE_CHARACTER = "basecharacter";

    std::vector<HeroPrefab> heroesPrefab;

    // First entry with exactly this id decides; nullptr when none matches or it has no value.
    const std::string* GetSprite(std::string_view id) const;
    const HeroFigure* GetHeroAnimator(std::string_view id) const;

    // An unreadable or missing asset gives an empty table (every lookup answers none) and a warning.
    static ScriptableObjectHeroes Load(std::string_view resourcePath = RESOURCE_PATH);
    // Throws RecordReadError on a malformed table.
    static ScriptableObjectHeroes FromJson(const nlohmann::json& json);
};
HALVANE_RECORD_JSON(ScriptableObjectHeroes::HeroPrefab, Id, Sprite, Animator)
HALVANE_RECORD_JSON(ScriptableObjectHeroes, heroesPrefab)
