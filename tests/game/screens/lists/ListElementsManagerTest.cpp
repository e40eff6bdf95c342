/*
 * Checks how ListElementsManager turns the records of a ListItemSet into rows under a container.
 * Each test hands Init a set and then looks at the result from the container's children, from the
 * Prefab through which a record knows its row, or from both. Replaced rows leave only when a frame
 * ends, so a test that counts children after a second build runs a frame first.
 */
#include "game/screens/lists/ListElementsManager.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "game/screens/lists/LevelListElementPrefab.h"
#include "game/screens/lists/LevelStageListElementPrefab.h"
#include "game/screens/lists/ListItemLeaderboardPosition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ListElementsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input is static and shared between tests, so what an earlier one left is dropped.
        engine::Input::Reset();
        builder = ListElementsManager::AddTo(world.CreateObject("ListElementsManager"), nullptr);
        container = world.CreateObject("content");
        container->CreateChild("header"); // not a row: every build leaves it in place
    }
    void Frame() {
        stage.Frame(1.0f / 60, nullptr);
        engine::Input::BeginFrame();
    }
    // In child order and without leaving out rows that are being destroyed, so call Frame first
    // after a rebuild.
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < container->childCount(); ++i) {
            names.push_back(container->GetChild(i)->name());
        }
        return names;
    }
    // Only the first open records are available: Levels(5, 2) makes Ids 0 to 4, with 0 and 1
    // available.
    static std::vector<std::shared_ptr<ListItem>> Levels(int count, int open) {
        std::vector<std::shared_ptr<ListItem>> rows;
        for (int i = 0; i < count; ++i) {
            auto level = std::make_shared<LevelListElement>();
            level->Id = i;
            level->LevelName = "level " + std::to_string(i);
            level->IsAvailable = i < open;
            rows.push_back(level);
        }
        return rows;
    }

    // Declared before stage, which is built on it and so must be destroyed first.
    engine::World world;
    engine::Stage stage{world};
    ListElementsManager* builder = nullptr;
    engine::Object* container = nullptr;
};

TEST_F(ListElementsManagerTest, RowsAreMadeInOrderAfterTheOtherChildrenAndKnownByTheirRecords) {
    auto boss = std::make_shared<LevelStageListElement>();
    boss->Id = 0;
    boss->StageName = "Stage3";
    boss->StageType = StageType::Boss;
    boss->IsAvailable = false;
    auto quest = std::make_shared<DailyQuestListElement>();
    quest->QuestType = "WinStoryModeMatch";
    quest->Goal = 3;
    // The level has Id 0 but stands third in the set, so its row is named Level3. The header is
    // not counted, or it would be Level4.
    ListItemSet set(container, {boss, quest, Levels(1, 1).front()});
    builder->Init(set);
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"header", "Stage3", "WinStoryModeMatch", "Level3"}));
    EXPECT_NE(quest->Prefab.get(), nullptr);
    LevelStageListElementPrefab* row = boss->Prefab.get();
    ASSERT_NE(row, nullptr);
    // Child 0 is the header, so the first record's row is child 1.
    EXPECT_EQ(row->object(), container->GetChild(1));
    EXPECT_EQ(row->object()->localPosition().z, 1);
    // A boss stage shows ImgBoss in place of ImgBase. That it is shut shows in Locked and in the
    // dead button, while ImgLocked stays off.
    EXPECT_TRUE(row->ImgBoss->object()->activeSelf());
    EXPECT_FALSE(row->ImgBase->object()->activeSelf());
    EXPECT_FALSE(row->ImgLocked->object()->activeSelf());
    EXPECT_TRUE(row->Locked->activeSelf());
    EXPECT_FALSE(row->StageButton->IsInteractable());
    // The cast holds because the third record was made as a LevelListElement by Levels.
    auto* level = static_cast<LevelListElement*>(set.ListElements[2].get());
    ASSERT_NE(level->Prefab.get(), nullptr);
    EXPECT_EQ(level->Prefab->lblBase->text, "3") << "numbered by its place in the list, not by its Id";
}

TEST_F(ListElementsManagerTest, BuildingAgainReplacesTheRowsAndTheOldRecordsLoseTheirs) {
    ListItemSet first(container, Levels(5, 2));
    builder->Init(first);
    ListItemSet second(container, Levels(3, 3));
    builder->Init(second);
    // Without this frame the five old rows could still stand among the children beside the three
    // new ones.
    Frame();
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"header", "Level1", "Level2", "Level3"}));
    // The first set is still alive, so its records can be asked: each must have let go of its
    // destroyed row instead of pointing to it.
    for (const auto& item : first.ListElements) {
        EXPECT_EQ(static_cast<LevelListElement&>(*item).Prefab.get(), nullptr);
    }
    for (const auto& item : second.ListElements) {
        EXPECT_NE(static_cast<LevelListElement&>(*item).Prefab.get(), nullptr);
    }
}

// A null container makes Init do nothing: the record gets no row, and the fixture's own container
// is left as it was.
TEST_F(ListElementsManagerTest, WithoutAContainerNothingIsBuilt) {
    ListItemSet set(nullptr, Levels(2, 1));
    builder->Init(set);
    EXPECT_EQ(static_cast<LevelListElement&>(*set.ListElements[0]).Prefab.get(), nullptr);
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"header"}));
}

} // namespace

namespace {

// The user's first value is a position counted from 0, while the number on the row counts from 1.
struct RankCase {
    const char* what;
    LeaderboardUser user;
    bool gold, silver, bronze;
    bool numberShown;
    std::string number;
};

} // namespace

// Positions 0 and 2 show a medal and hide the number label, which is still filled with "1" and
// "3"; position 3 shows "4" and no medal. A score of 0 overrules the position, so an unscored
// player at position 0 gets "-" and not the gold medal.
TEST_F(ListElementsManagerTest, ALeaderboardRowShowsTheAnsweredRankAndNoRankWithoutAScore) {
    const std::vector<RankCase> cases = {
        {"first", {0, "corvo", "ana", 120}, true, false, false, false, "1"},
        {"third", {2, "corvo", "bea", 90}, false, false, true, false, "3"},
        {"fourth", {3, "corvo", "cid", 80}, false, false, false, true, "4"},
        // The backend ranks an unscored player after everybody, at Position = number of entries.
        {"unscored on an empty board", {0, "corvo", "dan", 0}, false, false, false, true, "-"},
        {"unscored after two", {2, "corvo", "eve", 0}, false, false, false, true, "-"},
    };
    for (const RankCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto element = std::make_shared<LeaderboardListElement>();
        element->LeaderboardUser = c.user;
        ListItemSet set(container, {element});
        // Every round builds into the same container without a frame between. The row is then
        // taken from the record's Prefab, so rows left from the round before cannot be mistaken
        // for it.
        builder->Init(set);
        ListItemLeaderboardPosition* row = element->Prefab.get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ImgGoldMedal->object()->activeSelf(), c.gold);
        EXPECT_EQ(row->ImgSilverMedal->object()->activeSelf(), c.silver);
        EXPECT_EQ(row->ImgBronzeMedal->object()->activeSelf(), c.bronze);
        EXPECT_EQ(row->LblPosition->object()->activeSelf(), c.numberShown);
        EXPECT_EQ(row->LblPosition->text, c.number);
        EXPECT_EQ(row->LblBestScore->text, std::to_string(c.user.Score));
        EXPECT_EQ(row->LblPlayerName->text, c.user.Name);
        EXPECT_FALSE(row->ImgBgMyself->object()->activeSelf());
    }
}
