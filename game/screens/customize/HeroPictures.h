#pragma once
// Hero, skin and portrait pictures from the hero visuals table, for the menu screens: the hub's
// table, or the design table read once when the scene was given none (screen tests).

#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"

#include <string_view>

class ScriptableObjectHeroes;

class HeroPictures {
public:
    static const ScriptableObjectHeroes& Table();
    // The picture of a hero, skin or portrait id at that size; empty when the table has none.
    static engine::Sprite Sprite(std::string_view id, engine::Vec2 size);
    // The skin's picture, or the hero's own when the table lacks the skin (a skin id the content
    // dropped still shows its hero).
    static engine::Sprite SkinOrHero(std::string_view skinId, std::string_view heroId, engine::Vec2 size);
};
