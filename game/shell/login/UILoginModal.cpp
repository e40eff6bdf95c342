/*
 * Fills the shared account form with the names and texts of the login dialog and can enter a known
 * address.
 */
#include "game/shell/login/UILoginModal.h"

#include "engine/ui/TextInput.h"
#include "game/shell/login/InputDataPrefab.h"
#include "game/text/Global.h"

void UILoginModal::Build() {
    // The names are matched by position, so their order must follow the Names struct.
    BuildForm({"btnLoginUser", "lblLoginUser", "lblDontHaveAnAccount", "btnGoToSignUp", "lblGoToSignUp"});
}

void UILoginModal::Show(const std::string& email) {
    const ConstStrings texts = Global::ConstStrings();
    ShowForm({texts.TitleLogin(), texts.BtnLoginUser(), texts.LblDontHaveAnAccount(), texts.BtnRegisterUser(),
              texts.EmailDefaultText(), texts.PasswordDefaultText()});
    if (!email.empty()) {
        // Done after ShowForm, whose reset of the input would otherwise clear the address again.
        inputEmail->InputArea->SetText(email);
    }
}
