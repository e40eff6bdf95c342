/*
 * Turns the backend's level answer into per-stage lists with their unlock maxima, and answers
 * questions about them by stage name. Each lookup by name goes through FindStage, which hands out
 * pointers into this object's own fields, so writing through them changes the record.
 * HasToIncreaseMaxUnlockedLevel belongs before IncreaseMaxUnlockedLevel, which sets no upper limit
 * itself.
 */
#include "game/data/records/LevelsList.h"

#include "game/data/records/CustomEnums.h"

#include <array>
#include <string>

void LevelsList::ResetLevels() {
    *this = LevelsList{};
}

void LevelsList::ApplyLevelsResult(const nlohmann::json& result) {
    // Loading appends to the lists, so without this a second answer would double the levels.
    ResetLevels();
    const std::array<std::pair<std::string_view, std::string_view>, 3> stages = {{
        {CustomEnums::LevelWorld::Stage1, CustomEnums::LevelType::Stage1Levels},
        {CustomEnums::LevelWorld::Stage2, CustomEnums::LevelType::Stage2Levels},
        {CustomEnums::LevelWorld::Stage3, CustomEnums::LevelType::Stage3Levels},
    }};
    JsonRead::RequireObject(result, "getLevels result");
    for (auto [world, listKey] : stages) {
        Stage stage = FindStage(world);
        if (!JsonRead::Find(result, listKey)) {
            throw RecordReadError("getLevels result lacks " + std::string(listKey));
        }
        std::vector<LevelListItemElement> read;
        JsonRead::Field(result, listKey, read);
        for (std::size_t i = 0; i < read.size(); ++i) {
            LevelListItemElement level;
            // The position in the backend's array is the number, so a stage's first level has
            // index 0.
            level.LevelIndex = static_cast<std::int32_t>(i);
            level.LevelName = std::move(read[i].LevelName);
            level.Enemies = std::move(read[i].Enemies);
            level.EnemyLevel = read[i].EnemyLevel;
            level.LevelWorld = std::string(world);
            stage.levels->push_back(std::move(level));
        }
        JsonRead::Field(result, world, *stage.maxUnlocked);
    }
}

LevelsList::Stage LevelsList::FindStage(std::string_view levelWorld) {
    if (levelWorld == CustomEnums::LevelWorld::Stage1) {
        return {&Stage1Levels, &Stage1MaxUnlockedLevel};
    }
    if (levelWorld == CustomEnums::LevelWorld::Stage2) {
        return {&Stage2Levels, &Stage2MaxUnlockedLevel};
    }
    if (levelWorld == CustomEnums::LevelWorld::Stage3) {
        return {&Stage3Levels, &Stage3MaxUnlockedLevel};
    }
    // Both pointers are null together, so callers test just the one they use.
    return {nullptr, nullptr};
}

const LevelsList::Stage LevelsList::FindStage(std::string_view levelWorld) const {
    // The cast only reuses the lookup above; const methods must read through the pointers, never
    // write.
    return const_cast<LevelsList*>(this)->FindStage(levelWorld);
}

std::int32_t LevelsList::GetMaxUnlockedLevel(std::string_view levelWorld) const {
    Stage stage = FindStage(levelWorld);
    return stage.maxUnlocked ? *stage.maxUnlocked : 0;
}

std::int32_t LevelsList::GetLevelsCount(std::string_view levelWorld) const {
    Stage stage = FindStage(levelWorld);
    return stage.levels ? static_cast<std::int32_t>(stage.levels->size()) : 0;
}

bool LevelsList::HasToIncreaseMaxUnlockedLevel(std::int32_t currentLevel, std::string_view levelWorld) const {
    // With 3 levels and a maximum of 2, level 2 gives true. Once the maximum is 3, level 2 gives
    // false, and so does level 3 because 3 < 3 fails.
    return currentLevel == GetMaxUnlockedLevel(levelWorld) && currentLevel < GetLevelsCount(levelWorld);
}

void LevelsList::IncreaseMaxUnlockedLevel(std::string_view levelWorld) {
    Stage stage = FindStage(levelWorld);
    if (stage.maxUnlocked) {
        ++*stage.maxUnlocked;
    }
}
