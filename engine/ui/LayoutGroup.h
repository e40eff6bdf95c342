#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Widget.h"

namespace engine {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Places the active children (those with a RectTransform) of its object; the canvas runs every
// layout before input and before drawing, so positions are current whenever they are read.
// With `fitContent` the object's own size follows its children along the layout's axis (lists
// inside scroll views).
class LayoutGroup : public Widget {
public:
    Padding padding;
    float spacing = 0;
    TextAlign childAlignment = TextAlign::Center; // across the axis (vertical lists) or rows
    bool fitContent = false;

    // Sizes itself from the children (fitContent); called children first.
    virtual void Fit() {}
    // Answers whether it changed a child's size (the canvas then lays that child out again).
    virtual bool Arrange() = 0;
};

// A column of children, top to bottom.
class VerticalLayout : public ComponentBase<VerticalLayout, LayoutGroup> {
public:
    bool stretchWidth = false; // children take the inner width
    void Fit() override;
    bool Arrange() override;
};

// A row of children, left to right.
class HorizontalLayout : public ComponentBase<HorizontalLayout, LayoutGroup> {
public:
    bool stretchHeight = false;
    VerticalAlign rowAlignment = VerticalAlign::Middle;
    void Fit() override;
    bool Arrange() override;
};

// Equal cells in rows, left to right then top to bottom. `columns` 0 fits as many as the width
// takes. Every child is given the cell size.
class GridLayout : public ComponentBase<GridLayout, LayoutGroup> {
public:
    Vec2 cellSize{200, 200};
    Vec2 cellSpacing{16, 16};
    int columns = 0;
    void Fit() override;
    bool Arrange() override;

private:
    int ColumnCount() const;
};

} // namespace engine
