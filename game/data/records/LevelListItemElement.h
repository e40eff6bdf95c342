#pragma once

#include "game/data/records/JsonRead.h"

#include <cstdint>
#include <string>
#include <vector>

// One story level. The backend sends the name, the enemies and their level; the client numbers
// the level within its stage and names the stage.
struct LevelListItemElement {
    std::int32_t LevelIndex = 0;
    std::string LevelName;
    std::string LevelWorld;
    // Hero ids or seasonal skin ids, in line-up order.
    std::vector<std::string> Enemies;
    std::int32_t EnemyLevel = 0;
};
HALVANE_RECORD_JSON(LevelListItemElement, LevelIndex, LevelName, LevelWorld, Enemies, EnemyLevel)
