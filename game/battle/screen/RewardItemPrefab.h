#pragma once
// A reward row of the won panel: the amount with its coin or gem icon, and for the bonus row a
// "Bonus" tag on its own background.

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class Label;
class Object;
} // namespace engine

class RewardItemPrefab : public engine::Component {
public:
    engine::Label* lblReward = nullptr;
    engine::Image* imgCoin = nullptr;
    engine::Image* imgGem = nullptr;
    engine::Image* imgBonusBg = nullptr;
    engine::Label* lblBonus = nullptr;

    static RewardItemPrefab* Create(engine::Object* parent, const std::string& name);

    // The coins in dotted form with the coin icon; `bonusLabel` empty hides the bonus tag.
    void ShowCoins(std::int64_t coins, const std::string& bonusLabel);
};
