#pragma once
// The records of the rows the list builder makes (ListElementsManager). The controller that
// builds a list owns its records; after a build each record's `Prefab` refers to the row made for
// it, and turns empty by itself once that row is destroyed by the next build of its content.
//
//   auto stage = std::make_shared<LevelStageListElement>();
//   stage->StageName = "Stage1";
//   ListItemSet set(content, {stage});
//   GameManager::_listElementsManager->Init(set);
//   stage->Prefab->StageButton->onClick.AddListener(...);

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/data/records/RewardRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
} // namespace engine

class LevelStageListElementPrefab;
class LevelListElementPrefab;
class DailyQuestListElementPrefab;
class ListItemLeaderboardPosition;

enum class ListItemType { Stage = 0, Level = 1, Leaderboard = 2, DailyQuest = 3 };

// The base of every row record: its kind and its position or key within its list.
struct ListItem {
    ListItemType Type;
    std::int32_t Id = 0;

    virtual ~ListItem() = default;

protected:
    explicit ListItem(ListItemType type) : Type(type) {}
};

enum class StageType { Normal = 0, Boss = 1 };

struct LevelStageListElement : ListItem {
    LevelStageListElement() : ListItem(ListItemType::Stage) {}

    engine::Ref<LevelStageListElementPrefab> Prefab;
    ::StageType StageType = ::StageType::Normal;
    std::string StageName;
    std::string StageDescription;
    bool IsAvailable = false;
};

struct LevelListElement : ListItem {
    LevelListElement() : ListItem(ListItemType::Level) {}

    engine::Ref<LevelListElementPrefab> Prefab;
    std::string LevelName;
    // The level of every enemy hero of the level.
    std::int32_t EnemyLevel = 0;
    // The key of the stage the level belongs to ("Stage1").
    std::string LevelWorld;
    std::vector<std::string> Enemies;
    bool IsAvailable = false;
};

// One of today's quests, copied from its DailyQuestsItem; `Id` is its place in the list.
struct DailyQuestListElement : ListItem {
    DailyQuestListElement() : ListItem(ListItemType::DailyQuest) {}

    engine::Ref<DailyQuestListElementPrefab> Prefab;
    // A DailyQuestsType text.
    std::string QuestType;
    std::int32_t Goal = 0;
    std::int32_t CurrentProgress = 0;
    bool Claimed = false;
    std::int32_t Coins = 0;
    std::int32_t Gems = 0;

    bool IsComplete() const { return Goal == CurrentProgress; }
    bool IsClaimable() const { return IsComplete() && !Claimed; }
};

// A leaderboard entry; its row shows the entry's own answered Position.
struct LeaderboardListElement : ListItem {
    LeaderboardListElement() : ListItem(ListItemType::Leaderboard) {}

    engine::Ref<ListItemLeaderboardPosition> Prefab;
    ::LeaderboardUser LeaderboardUser;
    // The entry's portrait (empty: the row shows the default face).
    engine::Sprite PortraitSprite;
};

// One list to build: the scroll content that receives the rows, and the rows in order.
struct ListItemSet {
    ListItemSet(engine::Object* container, std::vector<std::shared_ptr<ListItem>> listElements)
        : Container(container), ListElements(std::move(listElements)) {}

    engine::Object* Container = nullptr;
    std::vector<std::shared_ptr<ListItem>> ListElements;
};
