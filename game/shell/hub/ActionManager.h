#pragma once
// What the device back key (Escape) does, by the current screen: menu screens go home, the home
// screen quits, a match in either turn pauses, and the login, loading and tutorial screens ignore it.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"

class GameManager::ActionManager : public engine::Component {
public:
    enum class BackKeyAction { Nothing, GoHome, Quit, PauseMatch };

    // Acts on the current state: BackKeyActionFor, where pausing happens only while the match is
    // in the player's or the enemy's turn.
    void DeviceBackButton();

    static BackKeyAction BackKeyActionFor(GameSpecificGameSceneFSMState state);
};
