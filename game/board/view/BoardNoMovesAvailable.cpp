/*
 * On start, switches on the linked background and label and gives the label its text, which must
 * be set by then; a missing link skips only its own part.
 */
#include "game/board/view/BoardNoMovesAvailable.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void BoardNoMovesAvailable::Start() {
    if (bg && bg->object()) {
        bg->object()->SetActive(true);
        bg->SetEnabled(true);
    }
    if (lblNoMoves && lblNoMoves->object()) {
        lblNoMoves->object()->SetActive(true);
        lblNoMoves->SetEnabled(true);
        lblNoMoves->SetText(text);
    }
}

// Points a clone's links at its own parts instead of the original's.
void BoardNoMovesAvailable::RemapReferences(const engine::CloneMap& map) {
    bg = map.Map(bg);
    lblNoMoves = map.Map(lblNoMoves);
}
