#include "game/screens/topmenu/TopMenuManager.h"

#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

namespace {
UITopMenuPanel* View() {
    return GameManager::_customPanels != nullptr ? GameManager::_customPanels->TopMenuPanel : nullptr;
}
} // namespace

void GameManager::TopMenuManager::Init() {
    UpdateUserCurrencies();
    // The strip is opened again each time loading ends; clear the old handlers first so each
    // button keeps exactly one.
    AttachEvents(false);
    AttachEvents(true);
}

void GameManager::TopMenuManager::Dispose() {
    AttachEvents(false);
}

void GameManager::TopMenuManager::UpdateUserCurrencies() {
    // The amounts come from the session data (GetUserCoins, GetUserGems) once the home screen's
    // data is wired; a fresh strip shows none.
    if (UITopMenuPanel* view = View()) {
        view->UpdateCoins(0);
        view->UpdateGems(0);
    }
}

void GameManager::TopMenuManager::ShowProfileInfo(bool show) {
    if (UITopMenuPanel* view = View()) {
        view->ShowProfileInfo(show);
    }
}

void GameManager::TopMenuManager::ShowBtnSettings(bool show) {
    if (UITopMenuPanel* view = View()) {
        view->ShowBtnSettings(show);
    }
}

void GameManager::TopMenuManager::ShowCommonBackground() {
    if (UITopMenuPanel* view = View()) {
        view->ShowCommonBackground();
    }
}

void GameManager::TopMenuManager::ShowHomeBackground() {
    if (UITopMenuPanel* view = View()) {
        view->ShowHomeBackground();
    }
}

void GameManager::TopMenuManager::AttachEvents(bool attach) {
    const auto& fields = View()->Fields;
    auto goTo = [](State state) { return [state] { _gameState->ChangeState(state); }; };
    ScreenEvents::Attach(attach, fields.BtnCoins, goTo(State::Shop));
    ScreenEvents::Attach(attach, fields.BtnGems, goTo(State::Shop));
    ScreenEvents::Attach(attach, fields.BtnPortraitSelection, goTo(State::PortraitSelection));
    ScreenEvents::Attach(attach, fields.BtnSettings, goTo(State::Settings));
}
