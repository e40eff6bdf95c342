#pragma once
// The controller of the Heroes screen, opened and closed by the screen kit (MenuScreenManager),
// which wires its back button. Its first opening hands over to the catalog's tutorial, which opens
// the catalog again when read.

#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"

#include "engine/core/Routine.h"

class GameManager::CatalogManager : public MenuScreenManager {
public:
    void Init() override;
    void Dispose() override;

protected:
    MenuScreenPanel* View() const override;

private:
    // The tutorial waiting to open; leaving the catalog within its half second drops it.
    engine::RoutineHandle pendingTutorial;
};
