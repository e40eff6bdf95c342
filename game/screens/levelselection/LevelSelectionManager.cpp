/*
 * Runs the level selection from the stage list to the start of a match. Init builds the stage rows
 * and binds the buttons, OpenStage builds the level rows of one stage, and SelectLevel records the
 * chosen level in the session and has the panel show its enemies. The row records are kept in one
 * list per stage plus one for the stages; the listeners are found again through these records, so
 * they have to be detached before the lists are replaced. What is on show is held by the panel,
 * and GoBack asks it.
 */
#include "game/screens/levelselection/LevelSelectionManager.h"

#include "engine/ui/Button.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/records/LevelListItemElement.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/levelselection/UILevelSelectionPanel.h"
#include "game/screens/lists/LevelListElementPrefab.h"
#include "game/screens/lists/LevelStageListElementPrefab.h"
#include "game/screens/lists/ListElementsManager.h"
#include "game/shell/hub/MatchControls.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/visual/ScriptableObjectHeroes.h"
#include "game/text/Global.h"

#include <algorithm>

using State = GameSpecificGameSceneFSMState;
using World = CustomEnums::LevelWorld;

namespace {
// LevelRows returns a reference, so an unknown stage needs an empty list that outlives the call.
const std::vector<std::shared_ptr<ListItem>> NO_ROWS;

// Gives null for a record of another kind or one that has no row widget yet, so it may be asked
// about any row.
engine::Button* StageButtonOf(const std::shared_ptr<ListItem>& item) {
    auto* stage = dynamic_cast<LevelStageListElement*>(item.get());
    LevelStageListElementPrefab* row = stage != nullptr ? stage->Prefab.get() : nullptr;
    return row != nullptr ? row->StageButton : nullptr;
}

engine::Button* PlayButtonOf(const std::shared_ptr<ListItem>& item) {
    auto* level = dynamic_cast<LevelListElement*>(item.get());
    LevelListElementPrefab* row = level != nullptr ? level->Prefab.get() : nullptr;
    return row != nullptr ? row->btnPlayLevel : nullptr;
}

// The id becomes the stageId given to OpenStage, so it has to match the positions in LevelRowsOf.
std::shared_ptr<LevelStageListElement> MakeStage(std::int32_t id, std::string_view name, StageType type,
                                                 std::string description, bool available) {
    auto stage = std::make_shared<LevelStageListElement>();
    stage->Id = id;
    stage->StageName = std::string(name);
    stage->StageType = type;
    stage->StageDescription = std::move(description);
    stage->IsAvailable = available;
    return stage;
}
} // namespace

// Does nothing without the session or the panel. AttachEvents comes last because it finds the
// stage buttons through each record's Prefab, which MakeStage does not set; the list has to be
// built first.
void GameManager::LevelSelectionManager::Init() {
    if (_sessionDataManager == nullptr || _customPanels == nullptr ||
        _customPanels->LevelSelectionPanel == nullptr) {
        return;
    }
    const auto& stage1 = _sessionDataManager->GetStage1Levels();
    const auto& stage2 = _sessionDataManager->GetStage2Levels();
    const std::string& unlock = Global::ApplicationStrings.LevelSelection.StageDescription;
    // The rows of the last visit go with their listeners, before the new ones replace them.
    DetachRowListeners();
    // The first stage is open from the start; each later one depends on the stage before it. With
    // 10 levels in Stage1, Stage2 opens once the highest unlocked level of Stage1 is 10, one past
    // its last index, 9.
    stageLevelsItem = {
        MakeStage(0, World::Stage1, StageType::Normal, "", true),
        MakeStage(1, World::Stage2, StageType::Normal, unlock + " Stage1",
                  IsStageAvailable(World::Stage1, static_cast<std::int32_t>(stage1.size()))),
        MakeStage(2, World::Stage3, StageType::Boss, unlock + " Stage2",
                  IsStageAvailable(World::Stage2, static_cast<std::int32_t>(stage2.size()))),
    };
    if (_listElementsManager != nullptr) {
        ListItemSet set(_customPanels->LevelSelectionPanel->Fields.ScrollContainer.Stages, stageLevelsItem);
        _listElementsManager->Init(set);
    }
    AttachEvents(true);
}

// AttachEvents reads the panel without a check of its own, so the check is made here, as Init
// makes it before binding.
void GameManager::LevelSelectionManager::Dispose() {
    if (_customPanels != nullptr && _customPanels->LevelSelectionPanel != nullptr) {
        AttachEvents(false);
    }
}

// Compares for equality, so the count passed in has to be the full number of levels of that same
// previous stage. Without a session the stage stays closed.
bool GameManager::LevelSelectionManager::IsStageAvailable(std::string_view prevStageName,
                                                          std::int32_t numberOfPrevStageLevels) {
    return _sessionDataManager != nullptr &&
           _sessionDataManager->GetMaxUnlockedLevel(prevStageName) == numberOfPrevStageLevels;
}

// Level ids count from 0 within their stage. With a highest unlocked level of 3, ids 0 to 3 are
// open and 4 is closed. Without a session the level is closed.
std::shared_ptr<LevelListElement>
GameManager::LevelSelectionManager::GetLevelListElement(std::int32_t levelId,
                                                        const LevelListItemElement& levelListItemElement) {
    auto level = std::make_shared<LevelListElement>();
    level->Id = levelId;
    level->LevelName = levelListItemElement.LevelName;
    level->EnemyLevel = levelListItemElement.EnemyLevel;
    level->LevelWorld = levelListItemElement.LevelWorld;
    level->Enemies = levelListItemElement.Enemies;
    level->IsAvailable = _sessionDataManager != nullptr &&
                         _sessionDataManager->GetMaxUnlockedLevel(levelListItemElement.LevelWorld) >= levelId;
    return level;
}

void GameManager::LevelSelectionManager::GoToHome() {
    _gameState->ChangeState(State::Home);
}

// The details are a container of their own that ShowStages does not touch, so they are closed
// separately; otherwise they would stay open over the stage list.
void GameManager::LevelSelectionManager::BackToStages() {
    UILevelSelectionPanel* view = _customPanels->LevelSelectionPanel;
    view->HideLevelDetails();
    view->ShowStages(true);
}

void GameManager::LevelSelectionManager::HideLevelDetails() {
    _customPanels->LevelSelectionPanel->HideLevelDetails();
}

// Passes just the game type. The level comes from the session, where SelectLevel stored it, so a
// level has to be chosen before this is called.
void GameManager::LevelSelectionManager::StartGame() {
    _matchControls->SetGameTypeToStart(CustomEnums::GameType::Story);
}

// The order of the checks matters: the level map stays active beneath open details, so asking for
// it first would skip closing the details. Without a panel it goes straight home.
void GameManager::LevelSelectionManager::GoBack() {
    const UILevelSelectionPanel* view =
        _customPanels != nullptr ? _customPanels->LevelSelectionPanel : nullptr;
    if (view != nullptr && view->IsShowingLevelDetails()) {
        HideLevelDetails();
    } else if (view != nullptr && view->IsShowingLevels()) {
        BackToStages();
    } else {
        GoToHome();
    }
}

// The position in this array is the stage id. An id outside 0 to 2 gives null, which OpenStage
// takes as nothing to open.
std::vector<std::shared_ptr<ListItem>>*
GameManager::LevelSelectionManager::LevelRowsOf(std::int32_t stageId) {
    std::vector<std::shared_ptr<ListItem>>* rows[] = {&stage1LevelsItem, &stage2LevelsItem,
                                                      &stage3LevelsItem};
    return stageId >= 0 && stageId < 3 ? rows[stageId] : nullptr;
}

// The array has to keep the same order as the one in LevelRowsOf, or a stage would report another
// stage's rows.
const std::vector<std::shared_ptr<ListItem>>&
GameManager::LevelSelectionManager::LevelRows(std::int32_t stageId) const {
    const std::vector<std::shared_ptr<ListItem>>* rows[] = {&stage1LevelsItem, &stage2LevelsItem,
                                                            &stage3LevelsItem};
    return stageId >= 0 && stageId < 3 ? *rows[stageId] : NO_ROWS;
}

// Rebuilds the rows at each opening, so their open or closed state follows the session's progress
// at that moment. The order is fixed: records first, then the list's row widgets, then the
// listeners on the play buttons of those widgets.
void GameManager::LevelSelectionManager::OpenStage(std::int32_t stageId) {
    std::vector<std::shared_ptr<ListItem>>* rows = LevelRowsOf(stageId);
    if (rows == nullptr || _sessionDataManager == nullptr) {
        return;
    }
    // The last branch can only mean stage 2, since LevelRowsOf has already turned away other ids.
    const std::vector<LevelListItemElement>& levels = stageId == 0   ? _sessionDataManager->GetStage1Levels()
                                                      : stageId == 1 ? _sessionDataManager->GetStage2Levels()
                                                                     : _sessionDataManager->GetStage3Levels();
    rows->clear();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        rows->push_back(GetLevelListElement(static_cast<std::int32_t>(i), levels[i]));
    }
    UILevelSelectionPanel* view = _customPanels->LevelSelectionPanel;
    if (_listElementsManager != nullptr) {
        ListItemSet set(view->Fields.ScrollContainer.Levels, *rows);
        _listElementsManager->Init(set);
    }
    for (const std::shared_ptr<ListItem>& item : *rows) {
        // The static cast holds because this list was filled just above with level records and
        // nothing else. The listener keeps a shared pointer to its record, so the record stays
        // valid even after the list is cleared.
        auto level = std::static_pointer_cast<LevelListElement>(item);
        ScreenEvents::Attach(true, PlayButtonOf(item), [this, level] { SelectLevel(*level); });
    }
    view->ShowStages(false);
    // The newest open level in view, so a player far into a stage does not scroll for it.
    const std::int32_t unlocked =
        _sessionDataManager->GetMaxUnlockedLevel(levels.empty() ? "" : levels.front().LevelWorld);
    // The highest unlocked level can be one past the last row once a stage is finished: with 10
    // levels and a value of 10, the view scrolls to row 9.
    view->ScrollLevelsTo(std::min(unlocked, static_cast<std::int32_t>(levels.size()) - 1));
}

// Gathers one card record per enemy, stores the level in the session, then updates the panel. A
// closed level can be chosen too: its details open, but the panel shows the disabled start button
// in place of the real one.
void GameManager::LevelSelectionManager::SelectLevel(const LevelListElement& level) {
    std::vector<EnemyLevelDetailElement> enemies;
    for (const std::string& id : level.Enemies) {
        EnemyLevelDetailElement enemy;
        // The table may be absent or have no picture for this id; the reference then stays empty
        // and the card falls back to its placeholder.
        const std::string* picture =
            _scriptableObjectHeroes != nullptr ? _scriptableObjectHeroes->GetSprite(id) : nullptr;
        enemy.EnemyImage = picture != nullptr ? *picture : std::string();
        // An enemy the catalog does not know still gets its card, under its id and without stars.
        const CatalogHeroElement* hero =
            _sessionDataManager != nullptr ? _sessionDataManager->GetHero(id) : nullptr;
        enemy.Name = hero != nullptr ? hero->Name : id;
        enemy.Rarity = hero != nullptr && hero->Settings != nullptr ? hero->Settings->Rarity : std::string();
        enemy.Level = level.EnemyLevel;
        enemies.push_back(std::move(enemy));
    }
    if (_sessionDataManager != nullptr) {
        LevelListItemElement current;
        // The row's id is the level's index within its stage, as OpenStage numbered it.
        current.LevelIndex = level.Id;
        current.EnemyLevel = level.EnemyLevel;
        current.Enemies = level.Enemies;
        current.LevelName = level.LevelName;
        current.LevelWorld = level.LevelWorld;
        _sessionDataManager->SetCurrentLevel(current);
    }
    UILevelSelectionPanel* view = _customPanels->LevelSelectionPanel;
    view->ShowLevelDetails(enemies, level.LevelName, level.IsAvailable);
    // Works because row ids follow the order of the list: the id is also the row's position among
    // the level rows.
    view->HighlightLevel(level.Id);
}

// Goes through the stage rows and the rows of every stage opened so far. Each record is asked for
// both kinds of button, and the lookup that does not fit its type gives null.
void GameManager::LevelSelectionManager::DetachRowListeners() {
    for (const auto* rows : {&stageLevelsItem, &stage1LevelsItem, &stage2LevelsItem, &stage3LevelsItem}) {
        for (const std::shared_ptr<ListItem>& item : *rows) {
            ScreenEvents::Attach(false, StageButtonOf(item), {});
            ScreenEvents::Attach(false, PlayButtonOf(item), {});
        }
    }
}

// Detaches in both cases and binds again only when `attach` is true. Needs a panel, which both
// callers check. Level rows lose their listeners here as well and get them back in OpenStage, not
// below.
void GameManager::LevelSelectionManager::AttachEvents(bool attach) {
    const auto& buttons = _customPanels->LevelSelectionPanel->Fields.Buttons;
    // Wraps a method without arguments in a callable that holds this controller, so the listeners
    // must be detached before the controller goes.
    auto bind = [this](void (LevelSelectionManager::*handler)()) {
        return [this, handler] { (this->*handler)(); };
    };
    // Removed first, so a screen opened again in place keeps one handler per button.
    for (engine::Button* button :
         {buttons.BtnStageBack, buttons.BtnLevelBack, buttons.BtnCloseLevelDetail, buttons.BtnStartGame}) {
        ScreenEvents::Attach(false, button, {});
    }
    DetachRowListeners();
    if (!attach) {
        return;
    }
    ScreenEvents::Attach(true, buttons.BtnStageBack, bind(&LevelSelectionManager::GoToHome));
    ScreenEvents::Attach(true, buttons.BtnLevelBack, bind(&LevelSelectionManager::BackToStages));
    ScreenEvents::Attach(true, buttons.BtnCloseLevelDetail, bind(&LevelSelectionManager::HideLevelDetails));
    ScreenEvents::Attach(true, buttons.BtnStartGame, bind(&LevelSelectionManager::StartGame));
    for (const std::shared_ptr<ListItem>& item : stageLevelsItem) {
        // The listener keeps a copy of the id and not the record, so it does not depend on the
        // stage list it came from.
        const std::int32_t stageId = item->Id;
        ScreenEvents::Attach(true, StageButtonOf(item), [this, stageId] { OpenStage(stageId); });
    }
}
