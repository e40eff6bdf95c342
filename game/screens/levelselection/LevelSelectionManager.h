#pragma once
// The controller of the level selection: builds the stage list when the screen opens, the level
// map of a stage when it is opened, and a level's details when the level is chosen; choosing a
// level records it as the session's current level, which the match plays once started.

#include "game/screens/lists/ListItem.h"
#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct LevelListItemElement;

class GameManager::LevelSelectionManager : public engine::Component {
public:
    void Init();
    void Dispose();

    // True when the previous stage's highest unlocked level equals its number of levels: every
    // level of it has been won.
    static bool IsStageAvailable(std::string_view prevStageName, std::int32_t numberOfPrevStageLevels);
    // The level row record of a story level; open when the stage's highest unlocked level
    // reaches `levelId`.
    static std::shared_ptr<LevelListElement>
    GetLevelListElement(std::int32_t levelId, const LevelListItemElement& levelListItemElement);

    void GoToHome();
    void BackToStages();
    void HideLevelDetails();
    void StartGame();
    // The stage row with `Id` stageId (0, 1, 2): its level map replaces the stage list.
    void OpenStage(std::int32_t stageId);
    void SelectLevel(const LevelListElement& level);
    // The device back key: what the back or close button in sight does (the details close, the
    // map goes back to the stages, the stage list goes home).
    void GoBack();

    const std::vector<std::shared_ptr<ListItem>>& StageRows() const { return stageLevelsItem; }
    // The level rows of a stage as last opened (empty before).
    const std::vector<std::shared_ptr<ListItem>>& LevelRows(std::int32_t stageId) const;

private:
    void AttachEvents(bool attach);
    void DetachRowListeners();
    std::vector<std::shared_ptr<ListItem>>* LevelRowsOf(std::int32_t stageId);

    std::vector<std::shared_ptr<ListItem>> stageLevelsItem;
    std::vector<std::shared_ptr<ListItem>> stage1LevelsItem;
    std::vector<std::shared_ptr<ListItem>> stage2LevelsItem;
    std::vector<std::shared_ptr<ListItem>> stage3LevelsItem;
};
