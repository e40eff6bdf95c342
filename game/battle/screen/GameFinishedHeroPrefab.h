#pragma once
// A hero row of the won panel: picture, name, level and the experience bar with its percentage;
// at the top level the bar is full and the max badges show.

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class Label;
class Object;
class Slider;
} // namespace engine

class GameFinishedHeroPrefab : public engine::Component {
public:
    static constexpr std::int32_t MAX_HERO_LEVEL = 99;

    engine::Image* imgHero = nullptr;
    engine::Label* lblHeroName = nullptr;
    engine::Slider* sliderExp = nullptr;
    engine::Image* imgExpFill = nullptr;
    engine::Image* imgMaxExp = nullptr;
    engine::Label* lblCurrentExp = nullptr;
    engine::Image* imgMaxLevel = nullptr;
    engine::Label* lblHeroLevel = nullptr;

    static GameFinishedHeroPrefab* Create(engine::Object* parent, const std::string& name);

    void SetHero(const std::string& pictureReference, const std::string& heroName);
    // Level, bar and percentage for this much experience.
    void ShowExp(double heroExp);
    void Update() override { Sync(); }
    void Sync();
};
