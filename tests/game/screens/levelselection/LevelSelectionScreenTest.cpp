/*
 * Walks the level selection from the stage list through the level map to the level details and
 * checks what each step shows, records or opens. Progress goes into the session data before the
 * screen is opened; the tests then tap buttons by object path and read back the state, the panel
 * and the rows. Tests with a table of cases share one scene and return to the home screen between
 * rounds, so that each round opens the screen afresh.
 */
#include "LevelSelectionFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/records/CustomEnums.h"

#include <vector>

namespace {

// One state of progress and what must be open with it. The size of levelOpen is also the number of
// rows expected on the map.
struct AvailabilityCase {
    const char* what;
    int stage1Won;
    int stage2Won;
    bool stageOpen[3];
    // Stage 1's levels open on its map, by position.
    std::vector<bool> levelOpen;
};

// A stage opens once the whole stage before it is won: 3 of 4 keeps stage 2 shut, 4 of 4 opens it.
// Inside a stage the won levels and the next one are open, so 2 won opens levels 1 to 3, and 0 won
// still opens level 1.
TEST_F(LevelSelectionTest, StagesAndLevelsOpenAsTheLevelsBeforeThemAreWon) {
    const std::vector<AvailabilityCase> cases = {
        {"nothing won", 0, 0, {true, false, false}, {true, false, false, false}},
        {"two of stage 1 won", 2, 0, {true, false, false}, {true, true, true, false}},
        {"all but the last of stage 1", 3, 0, {true, false, false}, {true, true, true, true}},
        {"all of stage 1 won", 4, 0, {true, true, false}, {true, true, true, true}},
        {"all of stages 1 and 2 won", 4, 3, {true, true, true}, {true, true, true, true}},
        // Stage 3 asks for stage 2 only, as the levels are unlocked in order anyway.
        {"stage 2 won, stage 1 not", 1, 3, {true, false, true}, {true, true, false, false}},
    };
    for (const AvailabilityCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetWon(c.stage1Won, c.stage2Won);
        OpenLevelSelection();
        const char* names[] = {"Stage1", "Stage2", "Stage3"};
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(names[s]);
            LevelStageListElementPrefab* row = StageRow(names[s]);
            ASSERT_NE(row, nullptr);
            // A shut stage shows its Locked object and keeps its button in sight, but the button
            // takes no interaction.
            EXPECT_EQ(Shown(row->Locked), !c.stageOpen[s]);
            EXPECT_TRUE(Shown(row->StageButton));
            EXPECT_EQ(row->StageButton->IsInteractable(), c.stageOpen[s]);
        }
        // Stage 1 is open in every case of the table, so its map can be reached whatever the
        // progress.
        Tap("Stage1/StageButton");
        ASSERT_TRUE(view().IsShowingLevels());
        const auto rows = LevelRows();
        // An ASSERT, because the loop below indexes levelOpen by row.
        ASSERT_EQ(rows.size(), c.levelOpen.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("level " + std::to_string(i + 1));
            const bool open = c.levelOpen[i];
            EXPECT_EQ(Shown(rows[i]->imgActive), open);
            EXPECT_EQ(Shown(rows[i]->lblBase), open);
            EXPECT_EQ(Shown(rows[i]->imgLocked), !open);
            EXPECT_EQ(Shown(rows[i]->lblTextLocked), !open);
            // The number stands in one of two labels, depending on whether the level is open, so
            // the one in sight is read.
            EXPECT_EQ((open ? rows[i]->lblBase : rows[i]->lblTextLocked)->text, std::to_string(i + 1));
            EXPECT_EQ(Shown(rows[i]->imgPathLeft), i > 0);
            EXPECT_TRUE(rows[i]->btnPlayLevel->IsInteractable())
                << "locked levels open too, to show their enemies";
            // These stay hidden whatever the progress: even with 4 of 4 won imgCompleted is off.
            // No level has been tapped yet either, so none has the focus.
            for (engine::Image* hidden : {rows[i]->imgCompleted, rows[i]->imgFocus, rows[i]->imgBossBase,
                                          rows[i]->imgBossLocked, rows[i]->imgIconStar1}) {
                EXPECT_FALSE(Shown(hidden));
            }
        }
        // The next round goes in through the home screen's button again, after its own progress is
        // set.
        LeaveToHome();
    }
}

TEST_F(LevelSelectionTest, ALockedStageDoesNotOpen) {
    OpenLevelSelection();
    Tap("Stage2/StageButton");
    EXPECT_FALSE(view().IsShowingLevels());
    // The controller counts stages from 0, so 1 is stage 2. Its list must be empty, which shows
    // that no rows were built behind the refused tap.
    EXPECT_TRUE(controller().LevelRows(1).empty());
}

TEST_F(LevelSelectionTest, TextsComeFromTheLevelSelectionTexts) {
    OpenLevelSelection();
    EXPECT_EQ(TextOf("lblStageSelectionTitle"), "Choose a stage");
    EXPECT_EQ(StageRow("Stage1")->StageName->text, "Stage1");
    // No stage comes before stage 1, so it has nothing to ask for. The others join the
    // StageDescription text, a space and the name of the stage before.
    EXPECT_EQ(StageRow("Stage1")->StageDescription->text, "");
    EXPECT_EQ(StageRow("Stage2")->StageDescription->text, "To unlock, complete Stage1");
    EXPECT_EQ(StageRow("Stage3")->StageDescription->text, "To unlock, complete Stage2");
    EXPECT_TRUE(Shown(StageRow("Stage3")->ImgBoss));
    EXPECT_FALSE(Shown(StageRow("Stage3")->ImgBase));
    EXPECT_TRUE(Shown(StageRow("Stage1")->ImgBase));
    EXPECT_FALSE(Shown(StageRow("Stage1")->ImgBoss));
    Tap("Stage1/StageButton");
    EXPECT_EQ(TextOf("lblLevelSelectionTitle"), "Choose a level");
    Tap("Level1/btnPlayLevel");
    // lblLevelName carries the heading for the enemy team; the level's own name is in
    // lblLevelTitle.
    EXPECT_EQ(TextOf("lblLevelName"), "Enemy team");
    EXPECT_EQ(TextOf("lblStartGame"), "Fight");
    EXPECT_EQ(TextOf("lblLevelTitle"), "Stage1 level 1");
}

// With 1 won, levels 1 and 2 are open, so level 3 is the first shut one. Its details open all the
// same and it becomes the session's current level, with index 2, but the start button gives way to
// a disabled one.
TEST_F(LevelSelectionTest, ALockedLevelShowsTheDisabledStartAndIsStillRecorded) {
    SetWon(1);
    OpenLevelSelection();
    Tap("Stage1/StageButton");
    Tap("Level3/btnPlayLevel");
    ASSERT_TRUE(view().IsShowingLevelDetails());
    EXPECT_FALSE(Shown("btnStartGame"));
    EXPECT_TRUE(Shown("btnStartGameDisabled"));
    EXPECT_TRUE(Shown("lblStartGameDisabled"));
    auto* disabled = world.FindUnique("btnStartGameDisabled")->GetComponent<engine::Button>();
    EXPECT_FALSE(disabled->IsInteractable());
    const LevelListItemElement& current = session().GetCurrentLevel();
    EXPECT_EQ(current.LevelIndex, 2);
    EXPECT_EQ(current.LevelWorld, "Stage1");
    EXPECT_EQ(current.LevelName, "Stage1 level 3");
    EXPECT_EQ(current.EnemyLevel, 3);
    EXPECT_EQ(current.Enemies, (std::vector<std::string>{"corvo", "brina", "tobbe", "ferro"}));
    EXPECT_EQ(Current(), State::LevelSelection);
}

TEST_F(LevelSelectionTest, StartingAnOpenLevelPlaysItAsAStoryMatch) {
    // 4 of 4 in stage 1 opens stage 2, and 1 won there opens its level 2, which is recorded with
    // index 1.
    SetWon(4, 1);
    OpenLevelSelection();
    Tap("Stage2/StageButton");
    Tap("Level2/btnPlayLevel");
    EXPECT_TRUE(Shown("btnStartGame"));
    EXPECT_FALSE(Shown("btnStartGameDisabled"));
    Tap("btnStartGame");
    EXPECT_EQ(Current(), State::Game);
    EXPECT_EQ(session().GetGameType(), CustomEnums::GameType::Story);
    EXPECT_EQ(session().GetCurrentLevel().LevelWorld, "Stage2");
    EXPECT_EQ(session().GetCurrentLevel().LevelIndex, 1);
}

TEST_F(LevelSelectionTest, TheChosenLevelAloneIsHighlighted) {
    SetWon(4);
    OpenLevelSelection();
    Tap("Stage1/StageButton");
    // Two choices in a row, so that the second round also proves the focus has left row 2, where
    // the first one put it.
    for (int chosen : {3, 1}) {
        Tap("Level" + std::to_string(chosen) + "/btnPlayLevel");
        // Back to the map, so that its rows are in sight and the next one can be tapped.
        Tap("btnCloseLevelDetail");
        const auto rows = LevelRows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(Shown(rows[i]->imgFocus), static_cast<int>(i) + 1 == chosen)
                << "chosen " << chosen << ", row " << i;
        }
    }
}

// Opening stages and the screen again and again leaves one row per record and one handler per
// button, and leaving the screen removes every handler.
TEST_F(LevelSelectionTest, ReopeningNeverDuplicatesRowsOrHandlers) {
    // These counts open all three stages, so every visit below gets in.
    SetWon(4, 3);
    OpenLevelSelection();
    // Returns to a stage seen before and opens one stage twice running, each time with the number
    // of rows its records call for.
    const std::vector<std::pair<std::string, std::size_t>> visits = {
        {"Stage1", 4}, {"Stage2", 3}, {"Stage1", 4}, {"Stage3", 2}, {"Stage3", 2}};
    for (const auto& [stage, count] : visits) {
        SCOPED_TRACE(stage);
        Tap(stage + "/StageButton");
        Frame(); // the rows of the last build are freed at the end of a frame
        EXPECT_EQ(view().Fields.ScrollContainer.Levels->childCount(), count);
        for (LevelListElementPrefab* row : LevelRows()) {
            EXPECT_EQ(row->btnPlayLevel->onClick.listenerCount(), 1u);
        }
        Tap("btnLevelBack");
    }
    // From here the whole screen is closed and opened again: the stage rows and the panel's own
    // buttons must come back with one handler each, not two.
    Enter(State::Home);
    Frame();
    Tap("btnLevelSelection");
    Tap("Stage1/StageButton");
    Frame();
    EXPECT_EQ(view().Fields.ScrollContainer.Stages->childCount(), 3u);
    for (const char* stage : {"Stage1", "Stage2", "Stage3"}) {
        EXPECT_EQ(controller().StageRows().size(), 3u);
        // The level map is open at this point; false lets the lookup reach stage rows that are out
        // of sight.
        engine::Object* row = world.FindUnique(std::string("stagesScrollContainer/") + stage, false);
        ASSERT_NE(row, nullptr) << stage;
        EXPECT_EQ(row->GetComponent<LevelStageListElementPrefab>()->StageButton->onClick.listenerCount(), 1u);
    }
    const auto& buttons = view().Fields.Buttons;
    for (engine::Button* button :
         {buttons.BtnStageBack, buttons.BtnLevelBack, buttons.BtnCloseLevelDetail, buttons.BtnStartGame}) {
        EXPECT_EQ(button->onClick.listenerCount(), 1u) << button->object()->name();
    }
    // Taken before leaving, so that the same rows can be asked for their handlers afterwards. This
    // relies on the rows outliving the closed screen.
    const auto rows = LevelRows();
    Enter(State::Home);
    Frame();
    for (engine::Button* button :
         {buttons.BtnStageBack, buttons.BtnLevelBack, buttons.BtnCloseLevelDetail, buttons.BtnStartGame}) {
        EXPECT_EQ(button->onClick.listenerCount(), 0u) << button->object()->name();
    }
    for (LevelListElementPrefab* row : rows) {
        EXPECT_EQ(row->btnPlayLevel->onClick.listenerCount(), 0u);
    }
}

// The newest open level is the one after the won count, but no further than the last: 10 won gives
// Level11, 12 won gives Level12 and 0 won gives Level1.
TEST_F(LevelSelectionTest, TheMapOpensWithTheNewestOpenLevelInView) {
    sessionData->Levels.Stage1Levels.clear();
    AddStage(sessionData->Levels.Stage1Levels, "Stage1", 12);
    auto* scroll = world.FindUnique("levelsScroll", false)->GetComponent<engine::ScrollView>();
    for (const auto& [won, level] :
         std::vector<std::pair<int, std::string>>{{10, "Level11"}, {0, "Level1"}, {12, "Level12"}}) {
        SCOPED_TRACE(won);
        SetWon(won);
        OpenLevelSelection();
        Tap("Stage1/StageButton");
        Frames(2);
        // Laid out explicitly so that the rectangles read next match the scroll position reached
        // in the frames before.
        engine::Canvas::Layout(world.root());
        const engine::Rect view = engine::Canvas::WorldRect(*scroll->object());
        const engine::Rect row = engine::Canvas::WorldRect(*world.FindUnique(level));
        // The y of a rectangle is its middle, so half the height gives each edge. A view at 0 with
        // height 600 spans -300 to 300, and a row of height 100 fits with its middle at 250 but
        // not at 260.
        EXPECT_LE(row.y + row.height / 2, view.y + view.height / 2);
        EXPECT_GE(row.y - row.height / 2, view.y - view.height / 2);
        EXPECT_EQ(scroll->offset().y > 0, won > 0) << "a stage just begun shows its first rows";
        LeaveToHome();
    }
}

struct BackCase {
    const char* what;
    // Taps that lead to the view the case starts from.
    std::vector<std::string> taps;
    // The button in sight that leads back, which the back key must match.
    const char* backButton;
    GameSpecificGameSceneFSMState state;
    // This and details are compared only when the case stays in the level selection; for the stage
    // list, which leads home, they are not read.
    bool levels;
    bool details;
};

TEST_F(LevelSelectionTest, TheBackKeyDoesWhatTheBackOrCloseButtonInSightDoes) {
    const std::vector<BackCase> cases = {
        {"details",
         {"Stage1/StageButton", "Level1/btnPlayLevel"},
         "btnCloseLevelDetail",
         State::LevelSelection,
         true,
         false},
        {"level map", {"Stage1/StageButton"}, "btnLevelBack", State::LevelSelection, false, false},
        {"stage list", {}, "btnStageBack", State::Home, false, false},
    };
    for (const BackCase& c : cases) {
        // The same steps run once by button and once by key against one expected result, so the
        // two ways back cannot drift apart. Each goes back a single step: details to map, map to
        // stage list, stage list to home.
        for (bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (byKey ? ", back key" : ", button"));
            OpenLevelSelection();
            for (const std::string& tap : c.taps) {
                Tap(tap);
            }
            if (byKey) {
                PressBackKey();
            } else {
                Tap(c.backButton);
            }
            EXPECT_EQ(Current(), c.state);
            if (c.state == State::LevelSelection) {
                EXPECT_EQ(view().IsShowingLevels(), c.levels);
                EXPECT_EQ(view().IsShowingLevelDetails(), c.details);
            }
            // Not even from the stage list, the outermost view here, may the back key end the
            // application.
            EXPECT_FALSE(engine::Application::quitRequested());
            LeaveToHome();
        }
    }
}

} // namespace
