#pragma once
// What the next level of a hero costs and gives. Only the price is shown (by the customize panel);
// the increases come with it for whoever needs them.

#include <cstdint>

struct LevelUpVariants {
    std::int32_t LevelUpPrice = 0;
    std::int32_t AtkIncreaseValue = 0;
    std::int32_t DefIncreaseValue = 0;
    std::int32_t HpIncreaseValue = 0;
};
