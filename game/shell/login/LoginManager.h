#pragma once
// The controller of the login screen: the automatic login of a returning player, the guest,
// e-mail and sign-up logins, and the error dialog of a failed one. A success goes on to loading.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"
#include "game/data/backend/PlayFabError.h"

#include <functional>

class UILoginPanel;

class GameManager::LoginManager : public engine::Component {
public:
    void Init();
    void Dispose();

    void ShowLoginOptionsPanel();
    void ShowLoginPanel();
    void ShowSignUpPanel();
    void ShowErrorPanel(const Halvane::PlayFabError& error);
    void CloseLoginPanel();
    void CloseSignUpPanel();
    void CloseError();

    // The guest option and the two dialogs' confirm buttons; the splash and e-mail option buttons
    // stay as they are.
    void EnableLoginButtons(bool enable);

    void LoginAsGuest();
    void LoginUser();
    void CreateUser();
    void LoginWithApple();

    void OnLoginSuccess();
    void OnLoginFail(const Halvane::PlayFabError& error);

private:
    void AttachEvents(bool attach);
    void AutomaticLogin();
    // The two callbacks of one login. An answer that arrives once the screen is no longer open
    // (a second login already went on to loading) changes nothing.
    std::function<void()> Succeeded();
    std::function<void(const Halvane::PlayFabError&)> Failed();
    UILoginPanel* View() const;

    // Counts the openings of the screen, so callbacks know whether theirs is still open.
    int opening = 0;
    bool open = false;
};
