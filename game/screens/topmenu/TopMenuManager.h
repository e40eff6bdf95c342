#pragma once
// The controller of the top menu strip: the player's coins, gems and portrait from the session
// data. The other screens call it to switch the strip's parts on and off, and every change of
// currencies ends with UpdateUserCurrencies. Its buttons lead to the shop, the portraits and the
// settings.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"

class GameManager::TopMenuManager : public engine::Component {
public:
    void Init();
    void Dispose();

    // Writes the player's coins and gems into the strip.
    void UpdateUserCurrencies();
    // Puts the equipped portrait's picture into the strip.
    void SetProfileInfo();
    void ShowProfileInfo(bool show);
    void ShowBtnSettings(bool show);
    void ShowCommonBackground();
    void ShowHomeBackground();
    void CoverForModal(bool covered);

    void GoToShop();
    void GoToPortraitSelectionPanel();
    void OpenSettings();

private:
    void AttachEvents(bool attach);
};
