#pragma once
// One day of the gift cycle: the day's name, the gift's picture and amount, the taken mark, the
// bubble that says today's or tomorrow's gift, and the claim button over the whole card, shown
// only on the day that can be taken.

#include "game/screens/dailyrewards/DailyRewardDays.h"

#include "engine/core/Component.h"
#include "engine/render/Geometry.h"

#include <string>

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

class DailyRewardElementPrefab : public engine::Component {
public:
    engine::Label* LblDay = nullptr;
    engine::Object* Claimed = nullptr;
    engine::Image* ImgGem = nullptr;
    engine::Image* ImgCoin = nullptr;
    engine::Label* LblReward = nullptr;
    engine::Object* NextReward = nullptr;
    engine::Label* lblMessageBox = nullptr;
    engine::Button* btnClaim = nullptr;
    engine::Image* imgFace = nullptr;

    // A card of that size centred at `at`; its object is `name`, its claim button `claimName`.
    static DailyRewardElementPrefab* Build(engine::Object* parent, const std::string& name,
                                           const std::string& claimName, engine::Vec2 size, engine::Vec2 at);

    // Day label, taken mark, the gems (or else the coins) of the gift, the bubble, and the claim
    // button live only for today's gift.
    void Init(const DailyRewardDay& day, const std::string& dayText);
};
