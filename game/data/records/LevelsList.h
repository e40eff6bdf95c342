#pragma once
// The three story stages and how far the player has unlocked each. A stage opens when every level
// of the one before has been won; within a stage levels unlock one after the other.

#include "game/data/records/LevelListItemElement.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

class LevelsList {
public:
    std::vector<LevelListItemElement> Stage1Levels;
    std::vector<LevelListItemElement> Stage2Levels;
    std::vector<LevelListItemElement> Stage3Levels;
    std::int32_t Stage1MaxUnlockedLevel = 0;
    std::int32_t Stage2MaxUnlockedLevel = 0;
    std::int32_t Stage3MaxUnlockedLevel = 0;

    void ResetLevels();

    // Applies the result of "getLevels": resets, then per stage reads its list (only `LevelName`,
    // `Enemies`, `EnemyLevel` are taken) and its maximum under the stage name (absent reads as 0).
    // A missing or malformed list throws RecordReadError after the reset, leaving the lists empty.
    void ApplyLevelsResult(const nlohmann::json& result);

    std::vector<LevelListItemElement>& GetStage1Levels() { return Stage1Levels; }
    std::vector<LevelListItemElement>& GetStage2Levels() { return Stage2Levels; }
    std::vector<LevelListItemElement>& GetStage3Levels() { return Stage3Levels; }

    // Unknown stage names answer 0 or change nothing.
    std::int32_t GetMaxUnlockedLevel(std::string_view levelWorld) const;
    std::int32_t GetLevelsCount(std::string_view levelWorld) const;
    bool HasToIncreaseMaxUnlockedLevel(std::int32_t currentLevel, std::string_view levelWorld) const;
    void IncreaseMaxUnlockedLevel(std::string_view levelWorld);

private:
    struct Stage {
        std::vector<LevelListItemElement>* levels;
        std::int32_t* maxUnlocked;
    };
    Stage FindStage(std::string_view levelWorld);
    const LevelsList::Stage FindStage(std::string_view levelWorld) const;
};
