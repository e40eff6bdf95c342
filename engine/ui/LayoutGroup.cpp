/*
 * Sizes and places an object's children as a column, a row or a grid. Fit sets the object's own
 * size from its children, and Arrange then reads that size to position them, so Fit has to come
 * first. Both work on the list from LaidOut, which keeps the measured extent and the placed
 * children in step. Positions are centres relative to the parent's centre, hence the half sizes
 * throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Lists the children in child order, which is also the order they are placed in. Inactive children
// take no space, and `fillParent` ones are left out because their size follows the parent. A null
// parent gives an empty list.
std::vector<RectTransform*> LaidOut(const Object* parent) {
    std::vector<RectTransform*> list;
    if (!parent)
        return list;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        Object* child = parent->GetChild(i);
        if (!child->activeSelf())
            continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && !rect->fillParent)
            list.push_back(rect);
    }
    return list;
}

void Place(RectTransform* rect, float x, float y) {
    SetPosition(rect->object(), {x, y});
}

// The children's extent along one axis, with the spacing between them.
float Extent(const std::vector<RectTransform*>& children, float spacing, bool vertical) {
    float total = 0;
    // Spacing is added before every child but the first: three 50s with spacing 5 make 160, and no
    // children make 0.
    for (std::size_t i = 0; i < children.size(); ++i)
        total += (vertical ? children[i]->size.y : children[i]->size.x) + (i ? spacing : 0);
    return total;
}

// Answers true only on a real change, so Arrange on an already settled layout reports nothing to
// lay out again.
bool Resize(float& edge, float value) {
    if (edge == value)
        return false;
    edge = value;
    return true;
}

// Answers the child's centre, not its edge: between -100 and 100 a child of size 40 goes to -80 on
// the left and 80 on the right.
float AlignAcross(TextAlign align, float lo, float hi, float size) {
    switch (align) {
    case TextAlign::Left:
        return lo + size / 2;
    case TextAlign::Right:
        return hi - size / 2;
    default:
        return (lo + hi) / 2;
    }
}

} // namespace

void VerticalLayout::Fit() {
    if (!fitContent)
        return;
    EnsureRect(object())->size.y = padding.top + padding.bottom + Extent(LaidOut(object()), spacing, true);
}

bool VerticalLayout::Arrange() {
    bool resized = false;
    Vec2 size = SizeOf(object());
    float left = -size.x / 2 + padding.left, right = size.x / 2 - padding.right;
    // `y` is the top edge of the next child. With height 400 and top padding 20 it starts at 180;
    // a child 60 high is centred at 150, and spacing 10 puts the next edge at 110.
    float y = size.y / 2 - padding.top;
    for (RectTransform* child : LaidOut(object())) {
        // Stretching comes before placing, since the alignment reads the child's width. Padding
        // wider than the object gives width 0, not a negative one.
        if (stretchWidth)
            resized |= Resize(child->size.x, std::max(0.0f, right - left));
        Place(child, AlignAcross(childAlignment, left, right, child->size.x), y - child->size.y / 2);
        y -= child->size.y + spacing;
    }
    return resized;
}

void HorizontalLayout::Fit() {
    if (!fitContent)
        return;
    EnsureRect(object())->size.x = padding.left + padding.right + Extent(LaidOut(object()), spacing, false);
}

bool HorizontalLayout::Arrange() {
    bool resized = false;
    Vec2 size = SizeOf(object());
    float bottom = -size.y / 2 + padding.bottom, top = size.y / 2 - padding.top;
    auto children = LaidOut(object());
    float total = Extent(children, spacing, false);
    // The row as a whole is placed by childAlignment; each child across it by rowAlignment.
    float inner = size.x - padding.left - padding.right;
    // Left edge of the row. With inner width 500, no padding and children taking 320, it is -250
    // for left, -160 for centre and -70 for right. A row that is too long gives a negative
    // remainder, so a centred one overflows both sides equally.
    float x = -size.x / 2 + padding.left;
    if (childAlignment == TextAlign::Center)
        x += (inner - total) / 2;
    else if (childAlignment == TextAlign::Right)
        x += inner - total;
    for (RectTransform* child : children) {
        if (stretchHeight)
            resized |= Resize(child->size.y, std::max(0.0f, top - bottom));
        float h = child->size.y;
        float y = rowAlignment == VerticalAlign::Top      ? top - h / 2
                  : rowAlignment == VerticalAlign::Bottom ? bottom + h / 2
                                                          : (top + bottom) / 2;
        Place(child, x + child->size.x / 2, y);
        x += child->size.x + spacing;
    }
    return resized;
}

int GridLayout::ColumnCount() const {
    if (columns > 0)
        return columns;
    float inner = SizeOf(object()).x - padding.left - padding.right;
    // One spacing is added to the width because n cells have only n - 1 gaps: 640 with cells of
    // 200 and gaps of 16 gives 656 / 216, so 3 columns. The result is at least 1, as Fit and
    // Arrange divide by it.
    return std::max(1, int(std::floor((inner + cellSpacing.x) / std::max(1.0f, cellSize.x + cellSpacing.x))));
}

void GridLayout::Fit() {
    if (!fitContent)
        return;
    int count = int(LaidOut(object()).size());
    // Rounds up: 7 children in 3 columns need 3 rows. With no children there are 0 rows, and the
    // max below keeps the gap count from becoming -1.
    int rows = (count + ColumnCount() - 1) / ColumnCount();
    EnsureRect(object())->size.y =
        padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y;
}

bool GridLayout::Arrange() {
    bool resized = false;
    Vec2 size = SizeOf(object());
    auto children = LaidOut(object());
    int cols = ColumnCount();
    float inner = size.x - padding.left - padding.right;
    float top = size.y / 2 - padding.top;
    for (std::size_t i = 0; i < children.size(); ++i) {
        int row = int(i) / cols, col = int(i) % cols;
        // Rows are aligned as a block, so a short last row lines up under the full ones.
        float blockWidth = std::min<int>(cols, int(children.size())) * cellSize.x +
                           (std::min<int>(cols, int(children.size())) - 1) * cellSpacing.x;
        float left = -size.x / 2 + padding.left;
        if (childAlignment == TextAlign::Center)
            left += (inner - blockWidth) / 2;
        else if (childAlignment == TextAlign::Right)
            left += inner - blockWidth;
        resized |= Resize(children[i]->size.x, cellSize.x);
        resized |= Resize(children[i]->size.y, cellSize.y);
        Place(children[i], left + col * (cellSize.x + cellSpacing.x) + cellSize.x / 2,
              top - row * (cellSize.y + cellSpacing.y) - cellSize.y / 2);
    }
    return resized;
}

} // namespace engine
