/*
 * Runs the login screen, from the automatic attempt at opening to the move into the Setup state.
 * Init counts a new opening, attaches the button handlers and calls AutomaticLogin; after that the
 * handlers either switch dialogs on the view or start a login on the PlayFab manager. Each login
 * is given the callbacks made by Succeeded and Failed, which lead to OnLoginSuccess or OnLoginFail
 * only while the opening that made them is still current. The counter and the open flag are the
 * state they share, so Init has to run before a login starts and Dispose when the screen closes.
 */
#include "game/shell/login/LoginManager.h"

#include "engine/core/Log.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/records/BaseEnums.h"
#include "game/shell/hub/CommonMethods.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/login/UILoginPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/Utils.h"

using State = GameSpecificGameSceneFSMState;
using Loader = GameManager::CommonMethods::Loader;

namespace {

std::string Key(std::string_view key) {
    return std::string(key);
}

// Makes an error without a request, so that a refusal on this side goes through the same dialog as
// an answer from the backend. No details are filled in; the error dialog reads them for
// INVALID_PARAMS only, a code not used here.
Halvane::PlayFabError LocalError(int code, const char* name) {
    Halvane::PlayFabError error;
    error.Error = code;
    error.ErrorName = name;
    return error;
}

// A scene built without the backend services (a test of the screens alone) answers every login
// as a connection error instead of failing on a missing client.
bool HasBackend() {
    // Both are tested because the login methods dereference the first, while OnLoginSuccess and
    // LoginWithApple use the second with no test of their own.
    if (GameManager::_playFabManager != nullptr && GameManager::_playerPrefsManager != nullptr) {
        return true;
    }
    engine::LogWarning("Login: the game scene has no backend client; logins fail as connection errors");
    return false;
}

} // namespace

UILoginPanel* GameManager::LoginManager::View() const {
    return _customPanels != nullptr ? _customPanels->LoginPanel : nullptr;
}

void GameManager::LoginManager::Init() {
    // Counted before AutomaticLogin runs, because Succeeded and Failed copy the current value.
    // With a second opening the count goes from 1 to 2, so an answer to a login of the first
    // opening still carries 1 and is dropped, although open is true again.
    ++opening;
    open = true;
    AttachEvents(true);
    AutomaticLogin();
}

void GameManager::LoginManager::Dispose() {
    // No request is cancelled here. One still under way finds the flag cleared when its answer
    // comes and does nothing.
    open = false;
    AttachEvents(false);
}

// One list serves both directions, so a button added here is covered by Init and Dispose alike. It
// reads the view's Fields, which InitPanel refills before it calls Init.
void GameManager::LoginManager::AttachEvents(bool attach) {
    UILoginPanel* view = View();
    if (view == nullptr) {
        return;
    }
    const auto& f = view->Fields;
    ScreenEvents::Attach(attach, f.BtnShowLoginWithEmail, [this] { ShowLoginPanel(); });
    ScreenEvents::Attach(attach, f.BtnLoginAsGuestOnBgPanel, [this] { LoginAsGuest(); });
    ScreenEvents::Attach(attach, f.BtnLoginAsGuest, [this] { LoginAsGuest(); });
    ScreenEvents::Attach(attach, f.BtnLoginWithApple, [this] { LoginWithApple(); });
    ScreenEvents::Attach(attach, f.BtnCloseSignUpPanel, [this] { CloseSignUpPanel(); });
    ScreenEvents::Attach(attach, f.BtnSignUpUser, [this] { CreateUser(); });
    ScreenEvents::Attach(attach, f.BtnGoToLogin, [this] { ShowLoginPanel(); });
    ScreenEvents::Attach(attach, f.BtnCloseLoginPanel, [this] { CloseLoginPanel(); });
    ScreenEvents::Attach(attach, f.BtnLoginUser, [this] { LoginUser(); });
    ScreenEvents::Attach(attach, f.BtnGoToSignUp, [this] { ShowSignUpPanel(); });
    ScreenEvents::Attach(attach, f.BtnCloseError, [this] { CloseError(); });
}

void GameManager::LoginManager::AutomaticLogin() {
    // The order counts: the null test protects GetBool, and HasBackend comes last so that its
    // warning is logged only when a stored login would really be tried.
    if (_playerPrefsManager == nullptr ||
        !_playerPrefsManager->GetBool(Key(BaseEnums::GameSettings::HasLoggedIn)) || !HasBackend()) {
        ShowLoginOptionsPanel();
        return;
    }
    // The two strings pick the path: no e-mail means a guest login, both mean an e-mail login, and
    // an e-mail alone sends the player back to the login dialog.
    const std::string email = _playerPrefsManager->GetString(Key(BaseEnums::User::Email));
    const std::string password = _playerPrefsManager->GetString(Key(BaseEnums::User::Password));
    if (!email.empty() && password.empty()) {
        // The password is kept where this start cannot read it (a desktop secret store that does
        // not answer now). A guest login would open another account with other progress.
        engine::Log("Login: the stored password cannot be read; the player signs in by e-mail again");
        // The options come first because showing them hides the dialog layer, which ShowLoginPanel
        // then shows again. The other way round the dialog would stay hidden.
        ShowLoginOptionsPanel();
        if (UILoginPanel* view = View()) {
            view->ShowLoginPanel(email);
        }
        return;
    }
    // Nothing is shown or disabled: the player sees the splash until the answer.
    if (email.empty()) {
        engine::Log("Login: signing in again as a guest");
        // A failure here ends in the same error dialog as one started by a button, and
        // ShowErrorPanel brings up the options beneath it, so the player is not left on the bare
        // splash.
        _playFabManager->LoginAsGuest(Succeeded(), Failed());
    } else {
        engine::Log("Login: signing in again by e-mail");
        _playFabManager->LoginWithEmail(email, password, Succeeded(), Failed());
    }
}

std::function<void()> GameManager::LoginManager::Succeeded() {
    // The counter is copied when the login starts, while open and opening are read through this
    // when the answer arrives; the test relies on that difference. The lambda holds a plain
    // pointer, so the manager must still exist by then.
    return [this, at = opening] {
        if (open && at == opening) {
            OnLoginSuccess();
        }
    };
}

std::function<void(const Halvane::PlayFabError&)> GameManager::LoginManager::Failed() {
    return [this, at = opening](const Halvane::PlayFabError& error) {
        // A late failure is dropped as well, or it would open an error dialog for a screen the
        // player has already left.
        if (open && at == opening) {
            OnLoginFail(error);
        }
    };
}

void GameManager::LoginManager::ShowLoginOptionsPanel() {
    if (UILoginPanel* view = View()) {
        view->ShowLoginOptionsPanel();
    }
}

void GameManager::LoginManager::ShowLoginPanel() {
    if (UILoginPanel* view = View()) {
        view->ShowLoginPanel();
    }
}

void GameManager::LoginManager::ShowSignUpPanel() {
    if (UILoginPanel* view = View()) {
        view->ShowSignUpPanel();
    }
}

void GameManager::LoginManager::ShowErrorPanel(const Halvane::PlayFabError& error) {
    if (UILoginPanel* view = View()) {
        view->ShowErrorPanel(error);
    }
}

void GameManager::LoginManager::CloseLoginPanel() {
    if (UILoginPanel* view = View()) {
        // The dialog is hidden itself, not just its layer. ShowErrorPanel reopens the layer
        // without hiding the login dialog, so one left active would reappear beneath the next
        // error.
        view->HideLoginModal();
        view->ShowLoginOptionsPanel();
    }
}

void GameManager::LoginManager::CloseSignUpPanel() {
    if (UILoginPanel* view = View()) {
        view->HideSignUpModal();
        view->ShowLoginOptionsPanel();
    }
}

void GameManager::LoginManager::CloseError() {
    if (UILoginPanel* view = View()) {
        view->HideErrorPanel();
    }
}

// The login handlers call this with false before their request, and both outcomes call it with
// true. After an automatic login, which disables nothing, the second call has nothing to undo.
void GameManager::LoginManager::EnableLoginButtons(bool enable) {
    UILoginPanel* view = View();
    if (view == nullptr) {
        return;
    }
    using Halvane::Utils::UserInterface::SetEnabled;
    SetEnabled(view->Fields.BtnLoginAsGuest, enable);
    SetEnabled(view->Fields.BtnSignUpUser, enable);
    SetEnabled(view->Fields.BtnLoginUser, enable);
}

void GameManager::LoginManager::LoginAsGuest() {
    // Tested before anything is disabled or the loading panel is shown, so the early return has
    // nothing to restore.
    if (!HasBackend()) {
        ShowErrorPanel(LocalError(Halvane::PlayFabErrorCode::CONNECTION_ERROR, "ConnectionError"));
        return;
    }
    // Both steps come before the request because the callbacks undo them. If an answer came within
    // the call itself, doing them afterwards would leave the loading panel up and the buttons
    // disabled.
    EnableLoginButtons(false);
    Loader::ShowLoadingPanel();
    _playFabManager->LoginAsGuest(Succeeded(), Failed());
}

void GameManager::LoginManager::LoginUser() {
    if (!HasBackend()) {
        ShowErrorPanel(LocalError(Halvane::PlayFabErrorCode::CONNECTION_ERROR, "ConnectionError"));
        return;
    }
    UILoginPanel* view = View();
    const std::string email = view->GetInsertedUserEmailForLogin();
    const std::string password = view->GetInsertedUserPasswordForLogin();
    EnableLoginButtons(false);
    Loader::ShowLoadingPanel();
    _playFabManager->LoginWithEmail(email, password, Succeeded(), Failed());
}

void GameManager::LoginManager::CreateUser() {
    UILoginPanel* view = View();
    const std::string email = view->GetInsertedUserEmailForSignUp();
    const std::string password = view->GetInsertedUserPasswordForSignUp();
    // The address is tested before the backend, so a malformed one costs no request, and without a
    // backend the player still reads about the address first. The error dialog replaces the
    // sign-up dialog, whose fields are reset when it opens again.
    if (!Halvane::Utils::String::IsValidEmail(email)) {
        ShowErrorPanel(LocalError(Halvane::PlayFabErrorCode::INVALID_EMAIL_ADDRESS, "InvalidEmailAddress"));
        return;
    }
    if (!HasBackend()) {
        ShowErrorPanel(LocalError(Halvane::PlayFabErrorCode::CONNECTION_ERROR, "ConnectionError"));
        return;
    }
    EnableLoginButtons(false);
    Loader::ShowLoadingPanel();
    _playFabManager->RegisterUserWithEmailAddress(email, password, Succeeded(), Failed());
}

void GameManager::LoginManager::LoginWithApple() {
    if (!HasBackend()) {
        ShowErrorPanel(LocalError(Halvane::PlayFabErrorCode::CONNECTION_ERROR, "ConnectionError"));
        return;
    }
    EnableLoginButtons(false);
    Loader::ShowLoadingPanel();
    // This platform has no Sign in with Apple: the option is never shown, and the call fails.
    _playFabManager->LoginWithApple(_playerPrefsManager->GetString(Key(BaseEnums::User::AppleTokenId)),
                                    Succeeded(), Failed());
}

void GameManager::LoginManager::OnLoginSuccess() {
    // Set for guests as well as e-mail accounts; it is what makes AutomaticLogin try at the next
    // start. The pointer needs no test because each login passed HasBackend first.
    _playerPrefsManager->SetBool(Key(BaseEnums::GameSettings::HasLoggedIn), true);
    Loader::HideLoadingPanel();
    EnableLoginButtons(true);
    // Left for last, since the state machine closes the screens it leaves; the loading panel and
    // the buttons are reset while this one is still open.
    _gameState->ChangeState(State::Setup);
}

void GameManager::LoginManager::OnLoginFail(const Halvane::PlayFabError& error) {
    Loader::HideLoadingPanel();
    // The buttons work again before the dialog opens, so the player can retry. HasLoggedIn is not
    // cleared here, so a failed automatic login is tried again at the next start.
    EnableLoginButtons(true);
    ShowErrorPanel(error);
}
