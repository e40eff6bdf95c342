/*
 * Builds and fills the form shared by the account dialogs. BuildForm creates the widgets without
 * their final texts and leaves the dialog inactive; ShowForm then activates it, resets both inputs
 * and writes the texts of that opening. BuildForm has to come first, because ShowForm uses the
 * inputs without a null test.
 */
#include "game/shell/login/UIAccountModal.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/login/InputDataPrefab.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"

namespace {

constexpr const char* ICON_EMAIL = "twemoji/2709";
constexpr const char* ICON_PASSWORD = "twemoji/1f512";

} // namespace

void UIAccountModal::BuildForm(const Names& names) {
    // The positions below are offsets from the centre and depend on this height. With 1040 the
    // frame runs from 520 to -520 and the title bar takes 520 down to 360; the link button, 100
    // high at -390, ends at -440, still inside.
    BuildFrame({UITheme::DIALOG_SIZE.x, 1040});
    inputEmail = InputDataPrefab::Create(object(), "inputEmail", ICON_EMAIL, false);
    engine::SetPosition(inputEmail->object(), {0, 220});
    inputPassword = InputDataPrefab::Create(object(), "inputPassword", ICON_PASSWORD, true);
    engine::SetPosition(inputPassword->object(), {0, 60});

    // The caption is a single blank until ShowForm writes the text. Its label is renamed
    // afterwards so that it can be found by the name of the dialog's own field.
    confirmButton = ViewBuilder::AddButton(object(), names.confirmButton, " ");
    confirmLabel = ViewBuilder::CaptionOf(confirmButton);
    confirmLabel->object()->SetName(names.confirmLabel);
    engine::SetPosition(confirmButton->object(), {0, -120});

    captionLabel = ViewBuilder::AddLabel(object(), names.captionLabel, "", UITheme::BODY_SIZE, {820, 80});
    captionLabel->color = UITheme::TEXT_MUTED;
    engine::SetPosition(captionLabel->object(), {0, -270});

    linkButton =
        ViewBuilder::AddButton(object(), names.linkButton, " ", UITheme::BUTTON_SECONDARY, {520, 100});
    linkLabel = ViewBuilder::CaptionOf(linkButton);
    linkLabel->object()->SetName(names.linkLabel);
    engine::SetPosition(linkButton->object(), {0, -390});
    object()->SetActive(false);
}

void UIAccountModal::ShowForm(const Texts& texts) {
    using namespace Halvane::Utils::UserInterface;
    Open(texts.title);
    inputEmail->Reset(texts.emailPlaceholder);
    inputPassword->Reset(texts.passwordPlaceholder);
    SetText(confirmLabel, texts.confirm);
    Show(confirmButton, true);
    Show(confirmLabel, true);
    SetText(captionLabel, texts.caption);
    Show(captionLabel, true);
    SetText(linkLabel, texts.link);
    Show(linkButton, true);
    Show(linkLabel, true);
}

std::string UIAccountModal::Email() const {
    // Gives an empty string before BuildForm has run, so a caller cannot tell a missing input from
    // an empty one.
    return inputEmail != nullptr ? inputEmail->Value() : std::string();
}

std::string UIAccountModal::Password() const {
    return inputPassword != nullptr ? inputPassword->Value() : std::string();
}
