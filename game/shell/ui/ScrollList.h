#pragma once
// Rows or cards in a scroll view, as the menu screens list them (quests, leaderboard positions,
// hero cards, shop packs). The engine gives the parts (ScrollView, VerticalLayout, GridLayout);
// this puts them together the one way the screens use them: a clipping viewport of a fixed size
// whose content grows with what is put in it and scrolls by drag and wheel.
//
//   engine::Object* rows = ScrollList::AddColumn(content, "scrollQuests", "QuestsContainer",
//                                               {{960, 1200}, {0, -80}, 24});
//   for (...) BuildQuestRow(ScrollList::AddItem(rows, "Quest" + id, {900, 220}), quest);
//   ScrollList::Clear(rows);                   // before building the list again
//
// Rows are children of the answered content, in order; name them after what they show
// ("Quest3") so scripts and tests find them. Only children with a size (a RectTransform) are
// laid out: make them with AddItem, or engine::SetSize / Instantiate a template that has one.

#include "engine/render/Geometry.h"
#include "engine/ui/LayoutGroup.h"

#include <string>

namespace engine {
class Object;
} // namespace engine

namespace ScrollList {

struct Frame {
    engine::Vec2 size;         // the viewport
    engine::Vec2 at;           // the viewport's centre in its parent
    float spacing = 24;        // between rows (a column) or cells (a grid, both ways)
    engine::Padding padding{}; // inside the content, around the rows
};

// A vertical list: rows top to bottom, each as tall as its own size, centred across.
engine::Object* AddColumn(engine::Object* parent, const std::string& viewportName,
                          const std::string& contentName, const Frame& frame);
// A grid of equal cells, `columns` to a row (0: as many as the width takes), top to bottom;
// every child is given `cellSize`.
engine::Object* AddGrid(engine::Object* parent, const std::string& viewportName,
                        const std::string& contentName, const Frame& frame, engine::Vec2 cellSize,
                        int columns = 0);
// A new last row or cell of that size (a grid gives its cells their size whatever this says).
engine::Object* AddItem(engine::Object* content, const std::string& name, engine::Vec2 size);
// Takes every row out of the content at once (out of layout and searches) and frees them at the
// end of the frame, so a list built again in the same frame never doubles.
void Clear(engine::Object* content);
// Back to the top (the first row in view).
void ScrollToTop(engine::Object* content);

} // namespace ScrollList
