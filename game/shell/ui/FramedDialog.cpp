/*
 * Puts a framed dialog in place of a panel's plain one and turns the given button into its round
 * close mark. The plain box is kept but hidden, and the button is moved rather than recreated, so
 * pointers to it stay good.
 */
#include "game/shell/ui/FramedDialog.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/UITheme.h"
#include "game/shell/ui/ViewBuilder.h"

namespace FramedDialog {

namespace {
constexpr float CLOSE_SIZE = 120;
} // namespace

engine::Object* Build(engine::Object* panel, engine::Vec2 size, engine::Color ribbon, engine::Button* closeButton,
                      OutlinedLabel** title) {
    if (engine::Object* plain = panel->Find("modalArea")) {
        // Renamed so that a later search for "modalArea" does not find the hidden box.
        plain->SetName("plainModalArea");
        plain->SetActive(false);
    }
    engine::Object* box = DialogWidgets::AddDialog(panel, size, ribbon, title);
    DialogWidgets::Place(box->parent(), {0, -50});
    if (closeButton != nullptr) {
        engine::Object* close = closeButton->object();
        close->SetParent(box);
        engine::SetSize(close, {CLOSE_SIZE, CLOSE_SIZE});
        // For a 960 by 1440 box this is (444, 724): 36 inside the right edge and 4 above the top
        // one.
        DialogWidgets::Place(close, {size.x / 2 - 36, size.y / 2 + 4});
        if (auto* face = close->GetComponent<engine::Image>()) {
            face->color = ScreenTheme::BUTTON_RED;
            face->cornerRadius = CLOSE_SIZE / 2;
        }
        if (engine::Label* caption = ViewBuilder::CaptionOf(closeButton)) {
            // MenuScreenPanel::ShowKitTexts writes this caption again at each opening if the
            // look's caption is BACK or CLOSE.
            caption->SetText("X");
            caption->fontFamily = UITheme::FONT_TITLE;
            caption->fontSize = 64;
            engine::SetSize(caption->object(), {CLOSE_SIZE, CLOSE_SIZE});
        }
    }
    return box;
}

} // namespace FramedDialog
