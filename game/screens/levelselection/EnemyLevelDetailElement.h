#pragma once
// One enemy of a level's details: what its card shows.

#include <cstdint>
#include <string>

struct EnemyLevelDetailElement {
    std::string Name;
    // "Common", "Uncommon", "Rare", "Epic" or "Legendary".
    std::string Rarity;
    std::int32_t Level = 0;
    // The picture's visual-table reference; empty when the hero visuals table has none.
    std::string EnemyImage;
};
