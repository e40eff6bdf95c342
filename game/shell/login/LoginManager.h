#pragma once
// The controller of the login screen. For now a guest login goes straight to loading; the
// backend logins come with the login screen.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"

class GameManager::LoginManager : public engine::Component {
public:
    void Init();
    void Dispose();

private:
    void AttachEvents(bool attach);
};
