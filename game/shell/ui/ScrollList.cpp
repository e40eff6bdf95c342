/*
 * Builds scrolling lists and grids from two nested objects: a viewport of fixed size that carries
 * the ScrollView, and a content child that carries the layout. AddColumn and AddGrid share the
 * viewport step, differ only in the layout they add, and hand back the content. That content is
 * the handle for the rest: AddItem adds to it, Clear empties it, and ScrollToTop climbs from it to
 * its parent, so callers need not keep the viewport.
 */
#include "game/shell/ui/ScrollList.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace ScrollList {

namespace {

engine::Object* AddViewport(engine::Object* parent, const std::string& viewportName,
                            const std::string& contentName, const Frame& frame) {
    engine::Object* viewport = parent->CreateChild(viewportName);
    engine::SetSize(viewport, frame.size);
    engine::SetPosition(viewport, frame.at);
    auto* scroll = viewport->AddComponent<engine::ScrollView>();
    engine::Object* content = viewport->CreateChild(contentName);
    // The height starts at 0 because both callers turn on fitContent, which leaves the height to
    // the layout; only the width is taken from the frame.
    engine::SetSize(content, {frame.size.x, 0});
    scroll->content = content;
    return content;
}

} // namespace

engine::Object* AddColumn(engine::Object* parent, const std::string& viewportName,
                          const std::string& contentName, const Frame& frame) {
    engine::Object* content = AddViewport(parent, viewportName, contentName, frame);
    auto* layout = content->AddComponent<engine::VerticalLayout>();
    layout->spacing = frame.spacing;
    layout->padding = frame.padding;
    layout->fitContent = true;
    return content;
}

engine::Object* AddGrid(engine::Object* parent, const std::string& viewportName,
                        const std::string& contentName, const Frame& frame, engine::Vec2 cellSize,
                        int columns) {
    engine::Object* content = AddViewport(parent, viewportName, contentName, frame);
    auto* layout = content->AddComponent<engine::GridLayout>();
    layout->cellSize = cellSize;
    layout->cellSpacing = {frame.spacing, frame.spacing};
    layout->columns = columns;
    layout->padding = frame.padding;
    layout->fitContent = true;
    return content;
}

engine::Object* AddItem(engine::Object* content, const std::string& name, engine::Vec2 size) {
    engine::Object* item = content->CreateChild(name);
    engine::SetSize(item, size);
    return item;
}

void Clear(engine::Object* content) {
    if (content == nullptr) {
        return;
    }
    // Runs from the last child to the first, so the indices still to come stay valid if a child
    // leaves the list. The test comes before the decrement: 3 children give 2, 1, 0, and an empty
    // content never enters the body.
    for (std::size_t i = content->childCount(); i-- > 0;) {
        engine::Object* row = content->GetChild(i);
        row->SetActive(false);
        engine::Destroy(row);
    }
}

void ScrollToTop(engine::Object* content) {
    engine::Object* viewport = content != nullptr ? content->parent() : nullptr;
    if (auto* scroll = viewport != nullptr ? viewport->GetComponent<engine::ScrollView>() : nullptr) {
        scroll->SetNormalizedPosition({0, 0});
    }
}

} // namespace ScrollList
