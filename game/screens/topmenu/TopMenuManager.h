#pragma once
// The controller of the top menu strip. The other screens call it to switch the strip's parts on
// and off; its buttons lead to the shop, the portraits and the settings.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"

class GameManager::TopMenuManager : public engine::Component {
public:
    void Init();
    void Dispose();

    // Writes the player's coins and gems into the strip.
    void UpdateUserCurrencies();
    void ShowProfileInfo(bool show);
    void ShowBtnSettings(bool show);
    void ShowCommonBackground();
    void ShowHomeBackground();

private:
    void AttachEvents(bool attach);
};
