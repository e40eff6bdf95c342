#pragma once
// The shared mana bar and the four special-attack buttons priced 0.25, 0.5, 0.75 and 1.

#include "engine/core/Component.h"

#include <array>

namespace engine {
class Image;
class Object;
class Slider;
} // namespace engine

class SpecialButtonPrefab;

class SpecialAttackBar : public engine::Component {
public:
    static constexpr std::array<float, 4> PRICES{0.25f, 0.5f, 0.75f, 1.0f};

    engine::Slider* sliderMana = nullptr;
    engine::Image* imgManaFill = nullptr;
    SpecialButtonPrefab* specialAttackHorizontalButtonPrefab = nullptr;
    SpecialButtonPrefab* specialAttackVerticalButtonPrefab = nullptr;
    SpecialButtonPrefab* specialAttackBombButtonPrefab = nullptr;
    SpecialButtonPrefab* specialAttackSameTypeButtonPrefab = nullptr;

    static SpecialAttackBar* Create(engine::Object* parent);

    // The bar at `percentage`; each button's active look when the mana reaches its price.
    void UpdateMana(float percentage);
    float Mana() const;
    std::array<SpecialButtonPrefab*, 4> Buttons() const {
        return {specialAttackHorizontalButtonPrefab, specialAttackVerticalButtonPrefab,
                specialAttackBombButtonPrefab, specialAttackSameTypeButtonPrefab};
    }
    void Update() override { Sync(); }
    void Sync();
};
