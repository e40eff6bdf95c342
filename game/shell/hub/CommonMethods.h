#pragma once
// Helpers every controller shares. The loading overlay goes over whatever is shown while a
// backend request is in flight: show it before the request, hide it in both callbacks.

#include "game/shell/hub/GameManager.h"

class GameManager::CommonMethods {
public:
    class Loader {
    public:
        static void ShowLoadingPanel();
        static void HideLoadingPanel();
    };
};
