#pragma once
// Helpers every controller shares. The loading overlay goes over whatever is shown while a
// backend request is in flight: show it before the request, hide it in both callbacks. It is
// counted: each show holds it up and each hide lets one hold go, so it disappears only when the
// last request in flight has answered, and one request's answer cannot take down the overlay of
// another. Hides beyond the shows are ignored. The count belongs to the scene's overlay panel: a
// new game scene starts from none. (Menu screens hold it through MenuScreenManager, which also lets
// go of a visit's holds when the screen is left.)

#include "game/shell/hub/GameManager.h"

class GameManager::CommonMethods {
public:
    class Loader {
    public:
        static void ShowLoadingPanel();
        static void HideLoadingPanel();
        // The shows not yet matched by a hide.
        static int Holds();
    };
};
