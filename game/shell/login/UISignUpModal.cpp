/*
 * Fills the shared account form with the names and texts of the sign-up dialog.
 */
#include "game/shell/login/UISignUpModal.h"

#include "game/text/Global.h"

void UISignUpModal::Build() {
    BuildForm(
        {"btnSignUpUser", "lblRegisterUser", "lblAlreadyHaveAnAccount", "btnGoToLogin", "lblGoToLogin"});
}

void UISignUpModal::Show() {
    const ConstStrings texts = Global::ConstStrings();
    // Matched by position with the Texts struct; the fourth entry, the link, carries the login
    // button's text because it leads there.
    ShowForm({texts.TitleRegister(), texts.BtnRegisterUser(), texts.LblAlreadyHaveAnAccount(),
              texts.BtnLoginUser(), texts.EmailDefaultText(), texts.PasswordDefaultText()});
}
