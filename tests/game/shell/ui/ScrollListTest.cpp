/*
 * Builds scroll lists on a canvas, lays the world out and compares the content's size with the sum
 * of its items and gaps. The fixture gives each test its own world and canvas; items are added
 * first, and sizes are read only after Layout.
 */
#include "game/shell/ui/ScrollList.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

class ScrollListTest : public ::testing::Test {
protected:
    ScrollListTest() {
        canvas = world.CreateObject("Canvas");
        engine::SetSize(canvas, {engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT});
    }
    engine::World world;
    engine::Object* canvas = nullptr;
};

TEST_F(ScrollListTest, AColumnGrowsWithItsRowsAndABuildAfterClearNeverDoubles) {
    engine::Object* rows = ScrollList::AddColumn(canvas, "scrollQuests", "Quests", {{900, 600}, {0, 0}, 20});
    for (int pass = 0; pass < 2; ++pass) {
        // The second build happens in the frame of the clear, before the old rows are freed.
        ScrollList::Clear(rows);
        for (int i = 0; i < 3; ++i) {
            ScrollList::AddItem(rows, "Quest" + std::to_string(i), {860, 200});
        }
        engine::Canvas::Layout(world.root());
        // Three rows of 200 and two gaps of 20 make 640; rows left over from the first pass would
        // make it larger.
        EXPECT_EQ(engine::SizeOf(rows).y, 3 * 200 + 2 * 20);
        EXPECT_NE(world.FindUnique("Quest2"), nullptr);
    }
    world.EndFrame();
    EXPECT_EQ(rows->childCount(), 3u);
}

TEST_F(ScrollListTest, AGridGivesEveryCellItsSizeInRowsOfTheColumns) {
    engine::Object* cards = ScrollList::AddGrid(canvas, "scrollHeroes", "HeroesCardsContainer",
                                                {{960, 1000}, {0, 0}, 24}, {300, 380}, 3);
    for (int i = 0; i < 7; ++i) {
        ScrollList::AddItem(cards, "Card" + std::to_string(i), {});
    }
    engine::Canvas::Layout(world.root());
    // The item was added with no size of its own, so the 300 comes from the grid's cell.
    EXPECT_EQ(engine::SizeOf(world.FindUnique("Card6")).x, 300);
    // Seven cards in three columns fill three rows, so the height is 3 * 380 + 2 * 24 = 1188.
    EXPECT_EQ(engine::SizeOf(cards).y, 3 * 380 + 2 * 24);
}

} // namespace
