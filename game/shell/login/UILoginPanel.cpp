/*
 * Builds the widget tree of the login screen and switches between its options and dialogs. Build
 * makes two layers, loginArea for the options and modalArea for the dialogs, and collects the
 * buttons in Fields; InitPanel later shows the panel and starts the LoginManager, which attaches
 * its handlers to those buttons and calls back into the methods here. A dialog can be seen only
 * while both it and modalArea are active, so the methods that open one set both. Build has to run
 * before InitPanel.
 */
#include "game/shell/login/UILoginPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/login/LoginManager.h"
#include "game/shell/login/UILoginErrorModal.h"
#include "game/shell/login/UILoginModal.h"
#include "game/shell/login/UISignUpModal.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

using namespace Halvane::Utils::UserInterface;

namespace {

// Works for a component type with a Build method that takes no arguments. The dialogs deactivate
// themselves at the end of Build, so adding one shows nothing yet.
template <class Dialog> Dialog* AddDialog(engine::Object* layer, const char* name) {
    engine::Object* object = layer->CreateChild(name);
    engine::EnsureRect(object)->fillParent = true;
    auto* dialog = object->AddComponent<Dialog>();
    dialog->Build();
    return dialog;
}

} // namespace

void UILoginPanel::Build() {
    engine::EnsureRect(object())->fillParent = true;
    BuildLoginArea();

    modalArea = object()->CreateChild("modalArea");
    engine::EnsureRect(modalArea)->fillParent = true;
    // Sibling order is drawing order: the error dialog lies over the login dialog.
    loginModal = AddDialog<UILoginModal>(modalArea, "UILoginModal");
    signUpModal = AddDialog<UISignUpModal>(modalArea, "UISignUpModal");
    loginErrorModal = AddDialog<UILoginErrorModal>(modalArea, "UILoginErrorModal");

    loginArea->SetActive(false);
    modalArea->SetActive(false);
    // Has to follow the creation of the dialogs, because it reads their buttons.
    BuildFields();
}

void UILoginPanel::BuildLoginArea() {
    loginArea = object()->CreateChild("loginArea");
    engine::EnsureRect(loginArea)->fillParent = true;
    // Tapping anywhere on the splash plays as a guest; the option buttons lie above it.
    engine::Object* splashTap = loginArea->CreateChild("btnLoginAsGuestOnBgPanel");
    engine::EnsureRect(splashTap)->fillParent = true;
    // Fully transparent, so the button covers the whole screen while the splash background stays
    // visible.
    splashTap->AddComponent<engine::Image>(engine::Color::Clear());
    btnLoginAsGuestOnBgPanel = splashTap->AddComponent<engine::Button>();

    lblTapToStart = ViewBuilder::AddLabel(loginArea, "lblTapToStart", "", UITheme::TITLE_SIZE, {960, 120});
    lblTapToStart->fontFamily = UITheme::FONT_TITLE;
    lblTapToStart->color = UITheme::LOGO_TEXT;
    engine::SetPosition(lblTapToStart->object(), {0, -260});

    // The options lie directly in loginArea, so scripts name them "UILoginPanel/loginArea/btnLoginAsGuest".
    const float step = UITheme::BUTTON_SIZE.y + UITheme::SPACING;
    btnLoginAsGuest = ViewBuilder::AddButton(loginArea, "btnLoginAsGuest", " ");
    engine::SetPosition(btnLoginAsGuest->object(), {0, -450});
    lblLoginAsGuest = ViewBuilder::CaptionOf(btnLoginAsGuest);
    btnShowLoginWithEmail =
        ViewBuilder::AddButton(loginArea, "btnShowLoginWithEmail", " ", UITheme::BUTTON_SECONDARY);
    // Each further option lies one button height plus one spacing lower: the centres are at -450,
    // -450 - step and -450 - 2 * step.
    engine::SetPosition(btnShowLoginWithEmail->object(), {0, -450 - step});
    lblShowLoginWithEmail = ViewBuilder::CaptionOf(btnShowLoginWithEmail);
    btnLoginWithApple = ViewBuilder::AddButton(loginArea, "btnLoginWithApple", "Sign in with Apple",
                                               UITheme::BUTTON_SECONDARY);
    engine::SetPosition(btnLoginWithApple->object(), {0, -450 - 2 * step});
    // Hidden but still listed in Fields, so the LoginManager can attach its handler without a
    // special case.
    btnLoginWithApple->object()->SetActive(false);
}

// The two account dialogs share one form, so the same member gets a different meaning here: the
// link button of the sign-up dialog leads to login, and that of the login dialog leads to sign-up.
void UILoginPanel::BuildFields() {
    Fields.BtnShowLoginWithEmail = btnShowLoginWithEmail;
    Fields.BtnLoginAsGuestOnBgPanel = btnLoginAsGuestOnBgPanel;
    Fields.BtnLoginAsGuest = btnLoginAsGuest;
    Fields.BtnLoginWithApple = btnLoginWithApple;
    Fields.BtnCloseSignUpPanel = signUpModal->btnClose;
    Fields.BtnSignUpUser = signUpModal->confirmButton;
    Fields.BtnGoToLogin = signUpModal->linkButton;
    Fields.BtnCloseLoginPanel = loginModal->btnClose;
    Fields.BtnLoginUser = loginModal->confirmButton;
    Fields.BtnGoToSignUp = loginModal->linkButton;
    Fields.BtnCloseError = loginErrorModal->btnClose;
}

void UILoginPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    // Comes first because panelsManager is used further down.
    Remember(hub, switcher);
    // Both layers are hidden again at each opening, so just the splash is seen until the
    // LoginManager asks for the options or a dialog.
    Show(modalArea, false);
    Show(loginArea, false);
    BuildFields();
    panelsManager->ShowThesePanelsOnly({this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->SplashBackground});
    }
    // Must stay last: Init may show the options at once, and hiding the layers after it would undo
    // that.
    GameManager::Login()->Init();
}

void UILoginPanel::DisposePanel() {
    // Stopping the controller first closes its opening, so an answer that arrives later cannot
    // bring up a dialog on the hidden panel.
    GameManager::Login()->Dispose();
    HidePanel();
}

void UILoginPanel::ShowLoginOptionsPanel() {
    const ConstStrings texts = Global::ConstStrings();
    Show(loginArea, true);
    // Closes the whole dialog layer, whichever dialog is open in it. A caller that wants a dialog
    // over the options has to show the layer again afterwards.
    Show(modalArea, false);
    SetText(lblShowLoginWithEmail, texts.BtnShowLoginWithEmail());
    Show(btnShowLoginWithEmail, true);
    Show(lblShowLoginWithEmail, true);
    SetText(lblTapToStart, texts.LblTapToStart());
    Show(lblTapToStart, true);
    Show(btnLoginAsGuestOnBgPanel, true);
    SetText(lblLoginAsGuest, texts.BtnGuest());
    Show(btnLoginAsGuest, true);
    Show(lblLoginAsGuest, true);
    Show(btnLoginWithApple, false);
}

void UILoginPanel::ShowLoginPanel(const std::string& email) {
    Show(modalArea, true);
    // The other two dialogs share this layer and were created later, so if left active they would
    // be drawn over the login dialog.
    loginErrorModal->Hide();
    signUpModal->Hide();
    loginModal->Show(email);
}

void UILoginPanel::ShowSignUpPanel() {
    Show(modalArea, true);
    loginErrorModal->Hide();
    loginModal->Hide();
    signUpModal->Show();
}

void UILoginPanel::ShowErrorPanel(const Halvane::PlayFabError& error) {
    Show(modalArea, true);
    signUpModal->Hide();
    ShowLoginOptionsPanel();
    // Needed a second time because ShowLoginOptionsPanel has just hidden the layer; without it the
    // error dialog would be active but not visible.
    Show(modalArea, true);
    loginErrorModal->Show(error);
}

void UILoginPanel::HideLoginModal() {
    loginModal->Hide();
}

void UILoginPanel::HideSignUpModal() {
    signUpModal->Hide();
}

void UILoginPanel::HideErrorPanel() {
    // Hides the layer rather than the error dialog, so a login dialog beneath it disappears too
    // and the player is back at the options. The error dialog itself stays active until
    // ShowLoginPanel or ShowSignUpPanel hides it, which both do when they reopen the layer.
    Show(modalArea, false);
    signUpModal->Hide();
}

// Each account dialog has its own two inputs, so an address typed for login is not carried over to
// sign-up.
std::string UILoginPanel::GetInsertedUserEmailForLogin() const {
    return loginModal->Email();
}
std::string UILoginPanel::GetInsertedUserPasswordForLogin() const {
    return loginModal->Password();
}
std::string UILoginPanel::GetInsertedUserEmailForSignUp() const {
    return signUpModal->Email();
}
std::string UILoginPanel::GetInsertedUserPasswordForSignUp() const {
    return signUpModal->Password();
}
