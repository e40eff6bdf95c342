/*
 * Gives the level selection tests their data, their navigation and their lookups. SetUp fills the
 * session before any screen is open; a test then sets its progress with SetWon, calls
 * OpenLevelSelection and taps its way on with the helpers of the base fixture. StageRow, LevelRows
 * and Shown read back what the scene displays, and LeaveToHome ends a round so that a test can
 * change the progress and open the screen again.
 */
#pragma once
// The home screen's scene with story levels and a small hero catalog put straight into the
// session data, and the level selection opened on it: stage 1 of four levels, stage 2 of three,
// stage 3 of two, nothing won unless a test says so.

#include "tests/game/screens/home/HomeSceneFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/levelselection/LevelSelectionManager.h"
#include "game/screens/levelselection/UILevelSelectionPanel.h"
#include "game/screens/lists/LevelListElementPrefab.h"
#include "game/screens/lists/LevelStageListElementPrefab.h"

#include <memory>
#include <string>
#include <vector>

class LevelSelectionTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        Global::InstallApplicationStrings({{"LevelSelection",
                                            {{"StartGame", "Fight"},
                                             {"StageDescription", "To unlock, complete"},
                                             {"StageSelectionTitle", "Choose a stage"},
                                             {"LevelSelectionTitle", "Choose a level"},
                                             {"EnemyTeam", "Enemy team"}}}});
        std::vector<CatalogHeroElement> heroes;
        for (const auto& [id, rarity] :
             std::vector<std::pair<std::string, std::string>>{{"corvo", "Common"},
                                                              {"brina", "Uncommon"},
                                                              {"tobbe", "Rare"},
                                                              {"ferro", "Epic"},
                                                              {"lumi", "Legendary"}}) {
            CatalogHeroElement hero;
            hero.Id = id;
            hero.Name = "Hero " + id;
            hero.Settings->Rarity = rarity;
            heroes.push_back(hero);
        }
        sessionData->HeroesCatalogs.LoadCatalog(heroes);
        AddStage(sessionData->Levels.Stage1Levels, "Stage1", 4);
        AddStage(sessionData->Levels.Stage2Levels, "Stage2", 3);
        AddStage(sessionData->Levels.Stage3Levels, "Stage3", 2);
        session().SetHasToShowHomeTutorial(false);
    }

    // Appends without clearing, so a test that wants another size empties the list first.
    // LevelIndex counts from 0 while the name and EnemyLevel count from 1: the third record of
    // Stage1 has index 2, the name "Stage1 level 3" and enemy level 3.
    static void AddStage(std::vector<LevelListItemElement>& levels, const std::string& world, int count) {
        for (int i = 0; i < count; ++i) {
            LevelListItemElement level;
            level.LevelIndex = i;
            level.LevelName = world + " level " + std::to_string(i + 1);
            level.LevelWorld = world;
            level.Enemies = {"corvo", "brina", "tobbe", "ferro"};
            level.EnemyLevel = i + 1;
            levels.push_back(level);
        }
    }

    // The values are counts of won levels, not indexes. Leaving out the second argument puts stage
    // 2 back to 0, so progress from an earlier round does not linger there.
    void SetWon(int stage1Max, int stage2Max = 0) {
        sessionData->Levels.Stage1MaxUnlockedLevel = stage1Max;
        sessionData->Levels.Stage2MaxUnlockedLevel = stage2Max;
    }

    // Goes in by the home screen's own button. A failed ASSERT leaves only this function, so the
    // calling test still runs on.
    void OpenLevelSelection() {
        if (Current() != State::Home) {
            OpenHome();
        }
        Tap("btnLevelSelection");
        ASSERT_EQ(Current(), State::LevelSelection);
    }

    void LeaveToHome() {
        if (Current() != State::Home) {
            Enter(State::Home);
        }
        // Runs even when home is already current, so that work left to the end of a frame, such as
        // freeing replaced rows, is done before the next round.
        Frame();
    }

    UILevelSelectionPanel& view() { return *scene.panels->LevelSelectionPanel; }
    GameManager::LevelSelectionManager& controller() { return *GameManager::LevelSelection(); }

    LevelStageListElementPrefab* StageRow(const std::string& name) {
        engine::Object* row = world.FindUnique("stagesScrollContainer/" + name);
        return row != nullptr ? row->GetComponent<LevelStageListElementPrefab>() : nullptr;
    }
    // The level rows now in the map, in order (rows being destroyed left out).
    std::vector<LevelListElementPrefab*> LevelRows() {
        std::vector<LevelListElementPrefab*> rows;
        engine::Object* content = view().Fields.ScrollContainer.Levels;
        for (std::size_t i = 0; i < content->childCount(); ++i) {
            engine::Object* child = content->GetChild(i);
            // A rebuild leaves the old rows among the children until the frame ends; without this
            // check they would be counted with the new ones.
            if (child->activeSelf() && !child->isBeingDestroyed()) {
                if (auto* row = child->GetComponent<LevelListElementPrefab>()) {
                    rows.push_back(row);
                }
            }
        }
        return rows;
    }
    // A null widget counts as not shown, and so does one whose parent is hidden.
    bool Shown(const engine::Component* widget) {
        return widget != nullptr && widget->object()->activeInHierarchy();
    }
    bool Shown(const engine::Object* object) { return object != nullptr && object->activeInHierarchy(); }
    bool Shown(const std::string& path) { return world.FindUnique(path) != nullptr; }
};
