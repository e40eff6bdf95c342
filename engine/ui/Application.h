#pragma once

namespace engine {

// The application's own switches that the game sets and the front end carries out: quitting
// (the back key on the home screen) and the mouse cursor. Main thread only.
class Application {
public:
    // The front end stops after the frame in which this is asked.
    static void Quit(int exitCode = 0);
    static bool quitRequested() { return quitting; }
    static int exitCode() { return code; }

    static void SetCursorVisible(bool visible) { cursor = visible; }
    static bool cursorVisible() { return cursor; }

    // Back to running, cursor hidden (a new front end, tests).
    static void Reset();

private:
    static bool quitting;
    static int code;
    static bool cursor;
};

} // namespace engine
