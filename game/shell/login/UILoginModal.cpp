#include "game/shell/login/UILoginModal.h"

#include "game/text/Global.h"

void UILoginModal::Build() {
    BuildForm({"btnLoginUser", "lblLoginUser", "lblDontHaveAnAccount", "btnGoToSignUp", "lblGoToSignUp"});
}

void UILoginModal::Show() {
    const ConstStrings texts = Global::ConstStrings();
    ShowForm({texts.TitleLogin(), texts.BtnLoginUser(), texts.LblDontHaveAnAccount(), texts.BtnRegisterUser(),
              texts.EmailDefaultText(), texts.PasswordDefaultText()});
}
