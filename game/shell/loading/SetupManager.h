#pragma once
// The controller of the loading screen: fills the session data through the fixed chain of backend
// requests, one after the other, moving the bar after each, and opens the home screen; any
// failure stops the chain at the error box, whose retry goes back to the login.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>

class UISetupPanel;

class GameManager::SetupManager : public engine::Component {
public:
    void Init();
    void Dispose();
    void RetryLoading();

    void LoadGameSettings();
    void LoadHeroesCatalog();
    void LoadLevels();
    void LoadShopCatalog();
    engine::Routine LoadSettings();
    engine::Routine LoadMenu();
    void ManageMusic();

private:
    void AttachEvents(bool attach);
    void InitUserInternalData();
    // Starts one request inside the error guard: an error raised while starting it shows the
    // error box at once.
    void Guarded(const std::function<void()>& start);
    void ShowError();
    // Wraps a callback of this run of the chain: once the screen has closed (or opened again),
    // an answer of an earlier run changes nothing.
    std::function<void()> OfThisRun(std::function<void()> step);
    UISetupPanel* View() const;

    int run = 0;
    bool open = false;
};
