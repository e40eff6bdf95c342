#pragma once
// The loading overlay: a dimmed sheet with a message, laid over the current screen while the game
// waits for the backend (GameManager::CommonMethods::Loader). It stops taps from reaching the
// screen beneath.

#include "game/shell/panels/BasePanel.h"

namespace engine {
class Label;
} // namespace engine

class UILoadingPanel : public BasePanel {
public:
    void Build();

    engine::Label* lblMessage = nullptr;
};
