#pragma once
// The kinds of card the card screens build; the first five are the rarities of heroes.

#include <cstdint>

enum class CardType : std::int32_t {
    CommonHero = 0,
    UncommonHero = 1,
    RareHero = 2,
    EpicHero = 3,
    LegendaryHero = 4,
    CoinSmall = 5,
    CoinMedium = 6,
    CoinLarge = 7,
    GemSmall = 8,
    GemMedium = 9,
    GemLarge = 10,
    GemHuge = 11,
    GemEpic = 12,
    GemLegendary = 13,
    Portrait = 14,
};

constexpr bool IsHeroCardType(CardType type) {
    return type >= CardType::CommonHero && type <= CardType::LegendaryHero;
}
