#pragma once
// The hero card widget of the catalog and of the bench: the hero's picture and name, its rarity
// stars, its level badge (a crown at the highest level), its experience bar, and the marks for a
// hero already in the team or not bought yet (a lock, the unlock caption and the price). The whole
// card is its select button. One template per rarity, framed in the rarity's colour.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class Object;
class Slider;
} // namespace engine

class HeroCardPrefab : public engine::ComponentBase<HeroCardPrefab> {
public:
    static constexpr int STARS = 5;
    static constexpr engine::Vec2 SIZE{300, 440};
    static constexpr engine::Vec2 PICTURE{170, 170};

    engine::Button* BtnSelectHero = nullptr;
    engine::Label* LblHeroName = nullptr;
    engine::Image* ImgHero = nullptr;
    // In order: the first n are shown for a hero of n stars.
    std::vector<engine::Image*> ImgStarsActive;
    engine::Slider* SliderExp = nullptr;
    engine::Image* ImgMaxExp = nullptr;
    engine::Image* imgLevel = nullptr;
    engine::Image* imgMaxLevel = nullptr;
    engine::Label* LblHeroLevel = nullptr;
    engine::Label* LblCurrentExp = nullptr;
    engine::Image* imgAlreadyInTeam = nullptr;
    engine::Image* imgLocked = nullptr;
    engine::Label* lblUnlock = nullptr;
    // The price of a hero not bought yet, with the coin or the gem beside it.
    engine::Image* imgPrice = nullptr;
    engine::Image* imgPriceCoin = nullptr;
    engine::Image* imgPriceGem = nullptr;
    engine::Label* lblPrice = nullptr;

    // A detached template (no lifecycle) named `name`, framed in `frame`.
    static std::unique_ptr<engine::Object> BuildTemplate(const std::string& name, engine::Color frame);

    // The slider's value, and the bar drawn to it.
    void SetExpValue(float value);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Image* imgExpFill = nullptr;
};
