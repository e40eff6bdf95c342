#pragma once
// The application's own life: a request to quit, which the frame loop of the front end honours at
// the end of the current frame (so no handler runs on a half-closed game).

#include <functional>

class GameApplication {
public:
    static void Quit() { s_QuitRequested = true; }
    static bool isQuitRequested() { return s_QuitRequested; }
    // Tests and a restarted loop begin again with no request.
    static void ResetQuitRequest() { s_QuitRequested = false; }

private:
    static inline bool s_QuitRequested = false;
};
