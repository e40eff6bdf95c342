/*
 * Lays out the parts the login dialogs have in common and switches a whole dialog on or off.
 * BuildFrame must run before Open, which writes into the title label made there.
 */
#include "game/shell/login/UILoginDialog.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"

void UILoginDialog::BuildFrame(engine::Vec2 size) {
    // Kept so that a derived dialog can size its content to the frame.
    frameSize = size;
    ViewBuilder::FillWith(object(), UITheme::DIM);

    // The frame is made before the bar, title and close button, because later siblings are drawn
    // over earlier ones.
    engine::Object* frame = object()->CreateChild("frame");
    engine::SetSize(frame, size);
    auto* box = frame->AddComponent<engine::Image>(UITheme::DIALOG);
    box->cornerRadius = UITheme::CORNER_RADIUS;

    // Half the bar's height below the top edge, so the bar sits flush with it. For a height of 720
    // the edge is at 360 and the bar, centred at 280, covers 200 to 360.
    const float barY = size.y / 2 - 80;
    engine::Object* bar = object()->CreateChild("titlebar");
    engine::SetSize(bar, {size.x, 160});
    engine::SetPosition(bar, {0, barY});
    auto* barImage = bar->AddComponent<engine::Image>(UITheme::DIALOG_TITLE_BAR);
    barImage->cornerRadius = UITheme::CORNER_RADIUS;

    lblTitle = ViewBuilder::AddLabel(object(), "lblTitle", "", UITheme::TITLE_SIZE, {size.x - 260, 140});
    lblTitle->fontFamily = UITheme::FONT_TITLE;
    engine::SetPosition(lblTitle->object(), {0, barY});

    btnClose = ViewBuilder::AddButton(object(), "btnClose", "X", UITheme::BUTTON_CLOSE, {110, 110});
    // Leaves 25 units to the right edge: the centre is 80 inside it and half the button is 55.
    engine::SetPosition(btnClose->object(), {size.x / 2 - 80, barY});
}

void UILoginDialog::Open(const std::string& title) {
    using namespace Halvane::Utils::UserInterface;
    Show(object(), true);
    SetText(lblTitle, title);
    Show(lblTitle, true);
    Show(btnClose, true);
}

void UILoginDialog::Hide() {
    Halvane::Utils::UserInterface::Show(object(), false);
}
