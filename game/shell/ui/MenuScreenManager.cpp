/*
 * Runs the life of one menu screen: Init opens a visit and wires the buttons, Dispose undoes both,
 * and GoBack decides where the back button leads. The visit decides whether late callbacks still
 * run, and a count of loading holds lets Dispose give back what those callbacks no longer will.
 * Errors go to the view's modal, whose Close falls back to GoBack.
 */
#include "game/shell/ui/MenuScreenManager.h"

#include "game/audio/AudioManager.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/shell/hub/CommonMethods.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/ui/ErrorRetryModal.h"
#include "game/shell/ui/MenuScreenPanel.h"

using State = GameSpecificGameSceneFSMState;

void MenuScreenManager::Init() {
    // Begun before the view is checked, so the visit is open even without a view, and callbacks
    // guarded in an earlier visit go stale.
    visit.Begin();
    MenuScreenPanel* view = View();
    if (view == nullptr) {
        return;
    }
    const MenuScreenLook& look = view->Look();
    if (look.plainTopMenu && GameManager::_topMenu != nullptr) {
        GameManager::_topMenu->ShowCommonBackground();
        GameManager::_topMenu->ShowProfileInfo(false);
        GameManager::_topMenu->ShowBtnSettings(false);
    }
    if (look.startsMusic && GameManager::_audioManager != nullptr &&
        GameManager::_sessionDataManager != nullptr) {
        GameManager::_audioManager->StartMainMusic(GameManager::_sessionDataManager->IsMusicVolumeOn());
    }
    AttachEvents(false);
    AttachEvents(true);
}

void MenuScreenManager::Dispose() {
    AttachEvents(false);
    // The box's handlers may capture this controller; Hide drops them and also tells
    // onShownChanged, which uncovers the top menu strip.
    if (ErrorRetryModal* modal = View() != nullptr ? View()->ErrorModal() : nullptr) {
        modal->Hide();
    }
    visit.End();
    // Callbacks dropped by visit.End() never reach their HideLoading. After two ShowLoading calls
    // and one answer, loadingHolds is 1 and the loop releases that one.
    while (loadingHolds > 0) {
        HideLoading();
    }
}

void MenuScreenManager::GoBack() {
    MenuScreenPanel* view = View();
    // DisposePanel comes back to this controller's Dispose and then hides the panel, with no state
    // change. Without a view the code goes on to Home.
    if (view != nullptr && view->Look().back == MenuScreenBack::ClosePanel) {
        view->DisposePanel();
        return;
    }
    if (GameManager::_gameState != nullptr) {
        GameManager::_gameState->ChangeState(State::Home);
    }
}

void MenuScreenManager::AttachEvents(bool attach) {
    if (MenuScreenPanel* view = View()) {
        ScreenEvents::Attach(attach, view->BackButton(), [this] { GoBack(); });
    }
}

void MenuScreenManager::ShowLoading() {
    ++loadingHolds;
    GameManager::CommonMethods::Loader::ShowLoadingPanel();
}

void MenuScreenManager::HideLoading() {
    if (loadingHolds == 0) {
        return;
    }
    --loadingHolds;
    GameManager::CommonMethods::Loader::HideLoadingPanel();
}

void MenuScreenManager::ShowError(std::string_view message, std::function<void()> onRetry,
                                  std::function<void()> onClose) {
    MenuScreenPanel* view = View();
    ErrorRetryModal* modal = view != nullptr ? view->ErrorModal() : nullptr;
    if (modal == nullptr) {
        return;
    }
    if (!onClose) {
        // On a tap the modal hides itself before this runs, so the Hide in a following Dispose
        // finds it hidden and reports nothing more.
        onClose = [this] { GoBack(); };
    }
    modal->Show(message, std::move(onRetry), std::move(onClose));
}
