#pragma once
// The team member widget: one of the four slots of the team screen, with the hero's picture, name,
// rarity badge and caption, stars, level badge and experience bar, and a glow around the card
// while it is the highlighted one. The whole card is its select button.

#include "engine/core/Component.h"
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

class TeamHeroPrefab : public engine::ComponentBase<TeamHeroPrefab> {
public:
    static constexpr int STARS = 5;
    static constexpr engine::Vec2 SIZE{460, 540};
    static constexpr engine::Vec2 PICTURE{190, 190};

    engine::Button* BtnSelectTeamHero = nullptr;
    engine::Image* ImgRarityCommon = nullptr;
    engine::Image* ImgRarityUncommon = nullptr;
    engine::Image* ImgRarityRare = nullptr;
    engine::Image* ImgRarityEpic = nullptr;
    engine::Image* ImgRarityLegendary = nullptr;
    engine::Label* LblRarity = nullptr;
    engine::Label* LblHeroName = nullptr;
    engine::Image* ImgHero = nullptr;
    engine::Object* ImgSelected = nullptr;
    std::vector<engine::Image*> ImgStarsActive;
    engine::Slider* SliderExp = nullptr;
    engine::Image* ImgMaxExp = nullptr;
    engine::Image* imgMaxLevel = nullptr;
    engine::Label* LblHeroLevel = nullptr;
    engine::Label* LblCurrentExp = nullptr;
    // The level badge that carries LblHeroLevel and imgMaxLevel.
    engine::Image* imgLevel = nullptr;

    static std::unique_ptr<engine::Object> BuildTemplate(const std::string& name);

    // The five rarity badges, common first.
    std::vector<engine::Image*> RarityBadges() const;
    void SetExpValue(float value);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Image* imgExpFill = nullptr;
};
