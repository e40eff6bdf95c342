/*
 * Turns a PlayFab error into text and shows it in a dialog. Show opens the frame and passes the
 * error to ShowLblLoginError, which writes what LoginErrorMessage composes from the error code
 * and, for invalid parameters, from the field details. Build must have created the label before
 * that.
 */
#include "game/shell/login/UILoginErrorModal.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

void UILoginErrorModal::Build() {
    BuildFrame({UITheme::DIALOG_SIZE.x, 720});
    // With a frame height of 720 the title bar ends at 200. The label, 460 high and centred at
    // -90, covers 140 to -320 and so stays clear of the bar and of the lower edge at -360. It is
    // 100 narrower than the frame, which leaves 50 on either side.
    lblError = ViewBuilder::AddLabel(object(), "lblError", "", UITheme::BODY_SIZE, {frameSize.x - 100, 460});
    engine::SetPosition(lblError->object(), {0, -90});
    object()->SetActive(false);
}

void UILoginErrorModal::Show(const Halvane::PlayFabError& error) {
    Open(Global::ConstStrings().TitleLoginError());
    ShowLblLoginError(error);
}

void UILoginErrorModal::ShowLblLoginError(const Halvane::PlayFabError& error) {
    Halvane::Utils::UserInterface::SetText(lblError, LoginErrorMessage(error, Global::ConstStrings()));
    Halvane::Utils::UserInterface::Show(lblError, true);
}

std::string UILoginErrorModal::LoginErrorMessage(const Halvane::PlayFabError& error,
                                                 const ConstStrings& texts) {
    namespace Code = Halvane::PlayFabErrorCode;
    // The title line is always present, so a connection error gives two lines: the title and the
    // connection text.
    std::string message = texts.TitleLoginError() + "\n";
    auto line = [&](const std::string& text) { message += text + "\n"; };
    switch (error.Error) {
    case Code::CONNECTION_ERROR:
        line(texts.ConnectionError());
        break;
    case Code::INVALID_PARAMS:
        // Adds one line per entry named Email or Password, so a fault in both gives three lines
        // with the title. Entries with other names are skipped, and if there is nothing else the
        // message is the title line alone.
        for (const auto& [field, messages] : error.ErrorDetails) {
            if (field == "Email") {
                line(texts.EmailGenericError());
            } else if (field == "Password") {
                line(texts.PasswordGenericError());
            }
        }
        break;
    case Code::ACCOUNT_NOT_FOUND:
        line(texts.AccountNotFound());
        break;
    case Code::ACCOUNT_BANNED:
        line(texts.AccountBanned());
        break;
    case Code::INVALID_EMAIL_ADDRESS:
        line(texts.InvalidEmailAddress());
        break;
    case Code::INVALID_PASSWORD:
        line(texts.InvalidPassword());
        break;
    case Code::DUPLICATE_EMAIL:
        line(texts.DuplicateEmail());
        break;
    case Code::INVALID_EMAIL_OR_PASSWORD:
        line(texts.InvalidEmailOrPassword());
        break;
    default:
        line(texts.LoginOrCreateGenericError());
        break;
    }
    return message;
}
