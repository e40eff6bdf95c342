#pragma once
// A fighter's hit-point bar with its level badge. The slider holds the value (0 to 1); the
// foreground picture follows it every frame, so a controller may set either.
//
//   auto* bar = GameHeroStatPrefab::Create(hpArea, "TeamMember1", BattleTheme::HP_TEAM);
//   bar->SetValue(0.5f);  bar->SetLevel("Lv. 7");

#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <string>

namespace engine {
class Image;
class Label;
class Object;
class Slider;
} // namespace engine

class GameHeroStatPrefab : public engine::Component {
public:
    engine::Image* imgHpBarBg = nullptr;
    engine::Image* imgHpBarFg = nullptr;
    // The hit points just lost, shown in a light band that drains after the bar.
    engine::Image* imgHpBarTrail = nullptr;
    engine::Slider* sliderHpBar = nullptr;
    engine::Label* lblHeroLevel = nullptr;

    static GameHeroStatPrefab* Create(engine::Object* parent, const std::string& name, engine::Color fill);

    void SetValue(float percentage);
    float Value() const;
    void SetLevel(const std::string& text);
    void Update() override;
    // Puts the bar's picture where the slider stands (also done every frame).
    void Sync();

    // Share of the bar the trail drains per second.
    static constexpr float TRAIL_SPEED = 0.6f;

private:
    engine::Color fillColor;
    float trail = 1.0f;
};
