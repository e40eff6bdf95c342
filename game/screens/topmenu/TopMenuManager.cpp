/*
 * Feeds the top menu strip from the session data and turns its buttons into state changes. Init
 * fills in the currencies and the portrait, then attaches the handlers, and Dispose detaches them.
 * The view is looked up anew for each call, so calls made while there is no panel have no effect.
 * No amounts or portrait are kept here: each update reads the session again.
 */
#include "game/screens/topmenu/TopMenuManager.h"

#include "game/data/session/SessionDataManager.h"
#include "game/screens/customize/HeroPictures.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

namespace {

UITopMenuPanel* View() {
    return GameManager::_customPanels != nullptr ? GameManager::_customPanels->TopMenuPanel : nullptr;
}

// The portrait to show: the equipped one, or the first of the catalog when the stored id names
// none any more; nullptr without portraits.
const PortraitCatalogElement* ShownPortrait(Halvane::SessionDataManager& session) {
    // Held by reference, since the pointer returned below must outlive this function.
    auto& portraits = session.GetPortraitsCatalog();
    const std::string equipped = session.GetSelectedPortraitId();
    for (const auto& portrait : portraits) {
        if (portrait.Id == equipped) {
            return &portrait;
        }
    }
    return portraits.empty() ? nullptr : &portraits.front();
}

} // namespace

void GameManager::TopMenuManager::Init() {
    UpdateUserCurrencies();
    SetProfileInfo();
    // The strip is opened again each time loading ends; clear the old handlers first so each
    // button keeps exactly one.
    AttachEvents(false);
    AttachEvents(true);
}

// The handlers capture this, so they have to be gone before the manager is.
void GameManager::TopMenuManager::Dispose() {
    AttachEvents(false);
}

void GameManager::TopMenuManager::UpdateUserCurrencies() {
    UITopMenuPanel* view = View();
    if (view == nullptr) {
        return;
    }
    // Without session data the strip shows 0 for both currencies.
    const bool known = _sessionDataManager != nullptr;
    view->UpdateCoins(known ? _sessionDataManager->GetUserCoins() : 0);
    view->UpdateGems(known ? _sessionDataManager->GetUserGems() : 0);
}

void GameManager::TopMenuManager::SetProfileInfo() {
    UITopMenuPanel* view = View();
    if (view == nullptr) {
        return;
    }
    // Stays empty without session data, and the view then clears the portrait.
    engine::Sprite picture;
    if (_sessionDataManager != nullptr) {
        if (const PortraitCatalogElement* portrait = ShownPortrait(*_sessionDataManager)) {
            picture = HeroPictures::SkinOrHero(portrait->Id, portrait->HeroId, UITopMenuPanel::PORTRAIT_PICTURE_SIZE);
        } else {
            // Reached only with an empty catalog: the stored id is then the one thing left to find
            // a picture by.
            picture = HeroPictures::Sprite(_sessionDataManager->GetSelectedPortraitId(), UITopMenuPanel::PORTRAIT_PICTURE_SIZE);
        }
    }
    view->SetProfileInfo(picture);
}

// The view answers by calling SetProfileInfo here, which refreshes the picture. SetProfileInfo
// must therefore not call back into this method, or the two would never end.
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

void GameManager::TopMenuManager::CoverForModal(bool covered) {
    if (UITopMenuPanel* view = View()) {
        view->CoverForModal(covered);
    }
}

void GameManager::TopMenuManager::GoToShop() { _gameState->ChangeState(State::Shop); }
void GameManager::TopMenuManager::GoToPortraitSelectionPanel() { _gameState->ChangeState(State::PortraitSelection); }
void GameManager::TopMenuManager::OpenSettings() { _gameState->ChangeState(State::Settings); }

// Works on the buttons in the view's Fields, so the panel has to fill those before Init. The same
// list serves attaching and detaching; a button added here is covered by both.
void GameManager::TopMenuManager::AttachEvents(bool attach) {
    UITopMenuPanel* view = View();
    if (view == nullptr) {
        return;
    }
    const auto& fields = view->Fields;
    ScreenEvents::Attach(attach, fields.BtnCoins, [this] { GoToShop(); });
    ScreenEvents::Attach(attach, fields.BtnGems, [this] { GoToShop(); });
    ScreenEvents::Attach(attach, fields.BtnPortraitSelection, [this] { GoToPortraitSelectionPanel(); });
    ScreenEvents::Attach(attach, fields.BtnSettings, [this] { OpenSettings(); });
}
