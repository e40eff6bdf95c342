#pragma once
// The view side of the screen pattern. A view builds its widget tree once (Build, called by the
// scene that creates it, before any screen opens), exposes what its controller wires up in its
// `Fields` record, and is opened and closed by the scene state machine:
//
//   InitPanel(gameManager, panelsManager)  fill texts, show its panels and backgrounds, then
//                                          start its controller (GameManager::X()->Init())
//   DisposePanel()                         stop the controller (Dispose) and, as a rule, hide
//                                          its panel

#include "game/shell/panels/BasePanel.h"

class GameManager;
namespace Halvane {
class PanelsManager;
} // namespace Halvane

class BaseScreenPanel : public BasePanel {
public:
    virtual void Build() = 0;
    virtual void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) = 0;
    virtual void DisposePanel() = 0;

protected:
    void Remember(GameManager* hub, Halvane::PanelsManager* switcher) {
        gameManager = hub;
        panelsManager = switcher;
    }
    void HidePanel() {
        if (object() != nullptr) {
            object()->SetActive(false);
        }
    }

    GameManager* gameManager = nullptr;
    Halvane::PanelsManager* panelsManager = nullptr;
};
