#pragma once
// The controller of the Heroes screen: wires the view's buttons while the screen is open. Its first
// opening hands over to the catalog's tutorial, which opens the catalog again when read.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class GameManager::CatalogManager : public engine::Component {
public:
    void Init();
    void Dispose();

private:
    void AttachEvents(bool attach);

    // The tutorial waiting to open; leaving the catalog within its half second drops it.
    engine::RoutineHandle pendingTutorial;
};
