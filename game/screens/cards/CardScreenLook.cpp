/*
 * Lays out the frame around the cards of a card screen: the board with its scrolling grid, the
 * solid sheet behind it and the column that holds them. The functions keep no state and only
 * change the objects they are given.
 */
#include "game/screens/cards/CardScreenLook.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ScrollList.h"

namespace {
constexpr engine::Color BOARD = engine::Color::Rgb(0x1B2A44);
constexpr float INSET = 10;
} // namespace

namespace CardScreenLook {

engine::Object* AddCardBoard(engine::Object* parent, const Board& board, const std::string& scrollName,
                             const std::string& contentName) {
    engine::Image* panel = DialogWidgets::AddPanel(parent, "imgBoard", board.size, BOARD, 44);
    ScrollList::Frame frame;
    // The inset counts on both sides: a board of 1000 by 700 leaves 980 by 680 for the scroll
    // view.
    frame.size = {board.size.x - 2 * INSET, board.size.y - 2 * INSET};
    frame.at = {0, 0};
    frame.spacing = board.spacing;
    // Room for the highlight glow around the first row and the last.
    frame.padding = {0, 0, 24, 30};
    return ScrollList::AddGrid(panel->object(), scrollName, contentName, frame, board.cellSize, board.columns);
}

void MakeSheetOpaque(engine::Object* panel) {
    if (auto* sheet = panel != nullptr ? panel->GetComponent<engine::Image>() : nullptr) {
        // Only the alpha changes, so the sheet keeps its hue.
        sheet->color.a = 0xFF;
    }
}

// Top must lie above bottom, with y growing upwards: 300 and -500 give a height of 800 centred at
// -100.
void FitColumn(engine::Object* column, float width, float top, float bottom) {
    engine::SetSize(column, {width, top - bottom});
    engine::SetPosition(column, {0, (top + bottom) / 2});
}

} // namespace CardScreenLook
