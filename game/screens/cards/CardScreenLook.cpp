#include "game/screens/cards/CardScreenLook.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/BattleWidgets.h"
#include "game/screens/lists/ListRowLook.h"

namespace {
constexpr engine::Color RIBBON = engine::Color::Rgb(0xF5B82E);
constexpr engine::Color BACK = engine::Color::Rgb(0x3F8CE0);
constexpr engine::Color BOARD = engine::Color::Rgb(0x1B2A44);
constexpr engine::Vec2 BACK_SIZE{150, 130};
constexpr float GAP = 30;
} // namespace

namespace CardScreenLook {

Header AddHeader(engine::Object* parent, float centreY, float width, const std::string& backName,
                 const std::string& titleName) {
    Header header;
    const float left = -width / 2;
    header.back = BattleWidgets::AddButton(parent, backName, "", BACK, BACK_SIZE);
    ListRowLook::AddPictureAt(header.back->object(), "imgArrow", "twemoji/2b05", 78, {0, 4});
    BattleWidgets::Place(header.back->object(), {left + BACK_SIZE.x / 2, centreY});

    const float ribbonWidth = width - BACK_SIZE.x - GAP;
    engine::Image* ribbon = ListRowLook::AddRaisedFace(parent, "imgRibbon", {ribbonWidth, 130}, RIBBON, 36);
    BattleWidgets::Place(ribbon->object()->parent(), {left + BACK_SIZE.x + GAP + ribbonWidth / 2, centreY});
    OutlinedLabel* title = ListRowLook::AddCaption(ribbon->object(), titleName, 66, {ribbonWidth - 40, 110}, {0, 0});
    title->outlineWidth = 5;
    title->outlineColor = BattleWidgets::Darker(BattleWidgets::Darker(RIBBON));
    title->autoSize = true;
    header.title = title;
    return header;
}

engine::Object* AddCardBoard(engine::Object* parent, engine::Vec2 size, engine::Vec2 centre, engine::Vec2 cellSize,
                             engine::Vec2 spacing, int columns, const std::string& scrollName,
                             const std::string& contentName) {
    BattleWidgets::Place(BattleWidgets::AddPanel(parent, "imgBoard", size, BOARD, 44)->object(), centre);
    engine::Object* viewport = parent->CreateChild(scrollName);
    engine::SetSize(viewport, {size.x - 20, size.y - 20});
    BattleWidgets::Place(viewport, centre);
    auto* scroll = viewport->AddComponent<engine::ScrollView>();
    engine::Object* content = viewport->CreateChild(contentName);
    engine::SetSize(content, {size.x - 20, 0});
    auto* grid = content->AddComponent<engine::GridLayout>();
    grid->cellSize = cellSize;
    grid->cellSpacing = spacing;
    grid->columns = columns;
    // Room for the highlight glow around the first row and the last.
    grid->padding = {0, 0, 26, 40};
    grid->fitContent = true;
    scroll->content = content;
    return content;
}

} // namespace CardScreenLook
