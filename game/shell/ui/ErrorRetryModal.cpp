/*
 * Builds a dimmed message box with two buttons under a parent object and runs the caller's handler
 * for the button that is tapped. AddTo builds it once and leaves it inactive; Show fills in the
 * message, wires both buttons and activates it. A tap goes through Hide, which clears the
 * listeners, before the handler runs, so each showing needs its handlers given anew.
 */
#include "game/shell/ui/ErrorRetryModal.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/UITheme.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"

namespace {

constexpr engine::Vec2 BOX{860, 720};
constexpr engine::Vec2 BUTTON{340, 130};
// Measured from the box's centre: -720 / 2 + 120 = -240, so the buttons' centres lie 120 above the
// bottom edge.
constexpr float BUTTONS_Y = -BOX.y / 2 + 120;

} // namespace

ErrorRetryModal* ErrorRetryModal::AddTo(engine::Object* parent) {
    engine::Object* object = parent->CreateChild("modalError");
    auto* modal = object->AddComponent<ErrorRetryModal>();
    modal->Build();
    object->SetActive(false);
    return modal;
}

void ErrorRetryModal::Build() {
    engine::Image* dim = ViewBuilder::FillWith(object(), UITheme::DIM);
    // The screen below takes no taps while the box is up.
    dim->raycastTarget = true;
    engine::Object* box = DialogWidgets::AddDialog(object(), BOX, ScreenTheme::DEFEAT, &lblTitle);
    lblTitle->text = "Oops!";
    LblErrorMessage =
        ViewBuilder::AddLabel(box, "lblErrorMessage", "", UITheme::BODY_SIZE, {BOX.x - 120, 300});
    DialogWidgets::Place(LblErrorMessage->object(), {0, 40});
    BtnRetry = DialogWidgets::AddButton(box, "btnRetry", "Retry", ScreenTheme::BUTTON_GREEN, BUTTON);
    // The centre lies at 340 / 2 + 20 = 190 and Close mirrors it at -190, which leaves a gap of 40
    // between the two.
    DialogWidgets::Place(BtnRetry->object(), {BUTTON.x / 2 + 20, BUTTONS_Y});
    BtnCloseError = DialogWidgets::AddButton(box, "btnCloseError", "Close", ScreenTheme::BUTTON_RED, BUTTON);
    DialogWidgets::Place(BtnCloseError->object(), {-BUTTON.x / 2 - 20, BUTTONS_Y});
}

void ErrorRetryModal::Show(std::string_view message, std::function<void()> onRetry,
                           std::function<void()> onClose) {
    Halvane::Utils::UserInterface::SetText(LblErrorMessage, std::string(message));
    Wire(BtnRetry, std::move(onRetry));
    Wire(BtnCloseError, std::move(onClose));
    object()->SetAsLastSibling();
    object()->SetActive(true);
    // Runs on each Show, even when the box is already up, so a listener can be told true twice in
    // a row.
    if (onShownChanged) {
        onShownChanged(true);
    }
}

void ErrorRetryModal::Wire(engine::Button* button, std::function<void()> handler) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, handler = std::move(handler)] {
        // The handler may show the box again (a retry that fails at once), so hide first.
        const std::function<void()> run = handler;
        // Hide clears the listeners of both buttons, this running lambda among them, so from here
        // on the code uses the local copy and not the capture.
        Hide();
        if (run) {
            run();
        }
    });
}

void ErrorRetryModal::Hide() {
    // Read before SetActive(false) changes the answer; hiding a box that is already hidden then
    // reports nothing.
    const bool wasShown = IsShown();
    if (BtnRetry != nullptr) {
        BtnRetry->onClick.RemoveAllListeners();
    }
    if (BtnCloseError != nullptr) {
        BtnCloseError->onClick.RemoveAllListeners();
    }
    object()->SetActive(false);
    if (wasShown && onShownChanged) {
        onShownChanged(false);
    }
}

bool ErrorRetryModal::IsShown() const {
    return object() != nullptr && object()->activeSelf();
}

void ErrorRetryModal::SetTexts(std::string_view title, std::string_view retry, std::string_view close) {
    // The title is written without a null check, so Build must have run; a button without a
    // caption label is skipped.
    lblTitle->text = std::string(title);
    if (auto* label = DialogWidgets::CaptionOf(BtnRetry)) {
        label->text = std::string(retry);
    }
    if (auto* label = DialogWidgets::CaptionOf(BtnCloseError)) {
        label->text = std::string(close);
    }
}
