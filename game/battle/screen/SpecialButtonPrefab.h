#pragma once
// One special-attack button: its active face (with a pulsing glow behind) while the mana reaches
// its price, its inactive face otherwise. Whether it can be pressed is the controller's call.

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Button;
class Image;
class Object;
} // namespace engine

class SpecialButtonPrefab : public engine::Component {
public:
    engine::Button* btnSpecialAttack = nullptr;
    engine::Image* imgGlow = nullptr;
    engine::Image* imgInactive = nullptr;
    engine::Image* imgActive = nullptr;
    // The mana this attack costs (0.25, 0.5, 0.75, 1).
    float price = 1.0f;

    static SpecialButtonPrefab* Create(engine::Object* parent, const std::string& buttonName,
                                       const std::string& icon, float price);

    void ShowActive(bool active);
    bool IsShownActive() const;
};
