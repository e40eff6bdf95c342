/*
 * Layout groups are run directly on the world's root, without a frame or a draw, and the resulting
 * sizes and positions are compared with values worked out by hand. Positions are centres measured
 * from the parent's centre with y up, so a child's edge lies half its size away. Layout has to be
 * called again after each change to a group's settings.
 */
#include "UiScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec2;

class LayoutGroupTest : public ::testing::Test, public uitest::UiScene {
protected:
    // Without a parent the object counts as outermost and is laid out against the canvas.
    engine::Object* Child(engine::Object* parent, Vec2 size, const char* name = "Item") {
        engine::Object* o = world.CreateObject(name, parent);
        engine::SetSize(o, size);
        return o;
    }
    static Vec2 At(const engine::Object* o) { return {o->localPosition().x, o->localPosition().y}; }
    void Layout() { engine::Canvas::Layout(world.root()); }
};

TEST_F(LayoutGroupTest, VerticalListStacksFromTheTopWithPaddingAndSpacing) {
    engine::Object* list = Child(nullptr, {600, 1000}, "List");
    auto* layout = list->AddComponent<engine::VerticalLayout>();
    // The order is left, right, top, bottom, as the sums below show.
    layout->padding = {10, 20, 30, 40};
    layout->spacing = 5;
    layout->childAlignment = engine::TextAlign::Left;
    engine::Object* a = Child(list, {100, 50});
    engine::Object* hidden = Child(list, {100, 70});
    engine::Object* b = Child(list, {200, 100});
    // An inactive child takes neither height nor spacing. If it counted, b would stand 70 + 5 = 75
    // lower.
    hidden->SetActive(false);
    Layout();
    // Top edge at 500 - 30 padding; a centred 25 below it; b after a's 50 and 5 spacing.
    EXPECT_EQ(At(a), (Vec2{-300 + 10 + 50, 445}));
    EXPECT_EQ(At(b), (Vec2{-300 + 10 + 100, 470 - 55 - 50}));

    layout->childAlignment = engine::TextAlign::Right;
    // The list's height of 1000 now gives way to what it holds, 225 with the padding.
    layout->fitContent = true;
    Layout();
    EXPECT_FLOAT_EQ(engine::SizeOf(list).y, 30 + 50 + 5 + 100 + 40);
    EXPECT_FLOAT_EQ(At(b).x, 300 - 20 - 100);
}

TEST_F(LayoutGroupTest, HorizontalRowIsCentredAsAWholeAndAlignedAcross) {
    engine::Object* row = Child(nullptr, {1000, 300}, "Row");
    auto* layout = row->AddComponent<engine::HorizontalLayout>();
    layout->spacing = 20;
    // Top lines up the upper edges at 150, so the 100 high child is centred at 100 and the 200
    // high one at 50.
    layout->rowAlignment = engine::VerticalAlign::Top;
    engine::Object* a = Child(row, {100, 100});
    engine::Object* b = Child(row, {300, 200});
    Layout();
    // 420 wide in all, centred: from -210 to 210.
    EXPECT_EQ(At(a), (Vec2{-160, 100}));
    EXPECT_EQ(At(b), (Vec2{60, 50}));
}

TEST_F(LayoutGroupTest, GridFillsRowsAndAlignsAShortLastRowWithTheBlock) {
    engine::Object* grid = Child(nullptr, {1000, 1000}, "Grid");
    auto* layout = grid->AddComponent<engine::GridLayout>();
    // The cell size replaces the children's own size of 1 by 1.
    layout->cellSize = {200, 100};
    layout->cellSpacing = {10, 20};
    layout->childAlignment = engine::TextAlign::Left;
    // The height follows the rows: two rows make 220, so the first row's centre is at 110 - 50 =
    // 60 and the second's 120 lower.
    layout->fitContent = true;
    std::vector<engine::Object*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Child(grid, {1, 1}));
    Layout();
    // 1000 takes four 200-wide cells with 10 between them (830), not five (1040).
    EXPECT_FLOAT_EQ(engine::SizeOf(grid).y, 2 * 100 + 20);
    EXPECT_EQ(engine::SizeOf(cells[0]), (Vec2{200, 100}));
    EXPECT_EQ(At(cells[0]), (Vec2{-400, 60}));
    EXPECT_EQ(At(cells[3]), (Vec2{-400 + 3 * 210, 60}));
    EXPECT_EQ(At(cells[4]), (Vec2{-400, -60}));

    // A set column count replaces the one worked out from the width. Five cells now need three
    // rows, 3 * 100 + 2 * 20 = 340 high.
    layout->columns = 2;
    layout->childAlignment = engine::TextAlign::Center;
    Layout();
    // Two columns, 410 wide, centred; the lone last cell stays in the left column.
    EXPECT_EQ(At(cells[1]), (Vec2{105, engine::SizeOf(grid).y / 2 - 50}));
    // Centring applies to the whole block from -205 to 205. A last row centred by itself would put
    // this cell at 0.
    EXPECT_FLOAT_EQ(At(cells[4]).x, -105);
}

TEST_F(LayoutGroupTest, StretchedChildrenPassTheirNewSizeToWhatFillsThem) {
    engine::Object* list = Child(nullptr, {800, 800}, "List");
    auto* layout = list->AddComponent<engine::VerticalLayout>();
    layout->stretchWidth = true;
    layout->padding = {50, 50, 0, 0};
    engine::Object* item = Child(list, {10, 100});
    engine::Object* background = Child(item, {0, 0}, "Background");
    // The background takes its size from the item, so the item must be stretched first. Worked out
    // from the old width of 10, the margins of 5 on both sides would leave nothing.
    engine::EnsureRect(background)->fillParent = true;
    engine::EnsureRect(background)->margin = 5;
    Layout();
    // 800 less 50 padding on each side. Only the width is stretched, so the item keeps its height
    // of 100 and the background gets 90.
    EXPECT_FLOAT_EQ(engine::SizeOf(item).x, 700);
    EXPECT_EQ(engine::SizeOf(background), (Vec2{690, 90}));
}

TEST_F(LayoutGroupTest, FullScreenPanelsFollowTheCanvas) {
    engine::Object* panel = Child(nullptr, {0, 0}, "Panel");
    // With no parent object to fill, the panel takes the canvas size in place of its own 0 by 0.
    engine::EnsureRect(panel)->fillParent = true;
    Layout();
    EXPECT_EQ(engine::SizeOf(panel), (Vec2{1080, 1920}));
}

} // namespace
