#pragma once
// The generic list builder, held by the hub (GameManager::_listElementsManager). It owns the row
// templates and fills a scroll content with one row per record:
//
//   ListItemSet set(fields.ScrollContainer.Stages, stageRows);
//   GameManager::_listElementsManager->Init(set);
//
// A build first destroys the rows the builder made before in that content (other children stay),
// so building the same list again never doubles its rows. Rows are named after what they show
// ("Stage1", "Level3") so scripts and tests can find them.
//
// The stage, level, daily quest and leaderboard rows are built here; a screen that lists another
// kind adds its row template and a case to Init (its records derive from ListItem with their
// type, and their row widgets from ListRowPrefab, so the clean-up above already covers them).

#include "game/screens/lists/ListItem.h"

#include "engine/core/Component.h"

#include <memory>

namespace engine {
class Object;
} // namespace engine

class ScriptableObjectHeroes;

class ListElementsManager : public engine::Component {
public:
    // A builder on `holder` with its templates made; `heroes` is the hero visuals table.
    static ListElementsManager* AddTo(engine::Object* holder, const ScriptableObjectHeroes* heroes);

    // Empties the container of earlier rows, then makes one row per element, in order, as the
    // container's last child (scale 1, depth 1); each element's Prefab then refers to its row.
    // An absent container builds nothing; an element without a row builder is skipped (logged).
    void Init(ListItemSet& listItemSet);

    std::unique_ptr<engine::Object> levelStageListElementPrefab;
    std::unique_ptr<engine::Object> levelElementPrefab;
    std::unique_ptr<engine::Object> dailyQuestElementPrefab;
    std::unique_ptr<engine::Object> leaderboardPositionPrefab;
    const ScriptableObjectHeroes* scriptableObjectHeroes = nullptr;

private:
    static void DestroyRows(engine::Object* container);
    static engine::Object* Place(const engine::Object& rowTemplate, engine::Object* container);
    void BuildStageRow(LevelStageListElement& element, engine::Object* container, int position);
    void BuildLevelRow(LevelListElement& element, engine::Object* container, int position);
    void BuildDailyQuestRow(DailyQuestListElement& element, engine::Object* container, int position);
    void BuildLeaderboardRow(LeaderboardListElement& element, engine::Object* container);
};
