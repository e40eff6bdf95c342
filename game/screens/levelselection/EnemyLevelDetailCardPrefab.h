#pragma once
// The card of one enemy in a level's details: its picture, name, rarity stars and level badge
// (with a crown at the highest level). One template per rarity, framed in the rarity's colour.

#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class Object;
} // namespace engine

class EnemyLevelDetailCardPrefab : public engine::ComponentBase<EnemyLevelDetailCardPrefab> {
public:
    static constexpr int STARS = 5;

    engine::Label* LblHeroName = nullptr;
    engine::Image* ImgHero = nullptr;
    // In order: the first n are shown for a hero of n stars.
    std::vector<engine::Image*> ImgStarsActive;
    engine::Image* ImgLevel = nullptr;
    engine::Image* ImgMaxLevel = nullptr;
    engine::Label* LblHeroLevel = nullptr;

    // A detached template (no lifecycle) named `name`, framed in `frame`.
    static std::unique_ptr<engine::Object> BuildTemplate(const std::string& name, engine::Color frame);

    void RemapReferences(const engine::CloneMap& map) override;
};
