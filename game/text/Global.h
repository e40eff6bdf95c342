#pragma once
// The texts every screen reads: the backend's screen texts of the last successful loading and the
// built-in texts.
//
//   Global::ApplicationStrings.Home.Shop            // empty texts until the first loading
//   Global::ConstStrings().LblTapToStart()

#include "game/text/ApplicationStrings.h"
#include "game/text/ConstStrings.h"

#include <nlohmann/json.hpp>

class Global {
public:
    // Replaced as a whole by each successful "getGameSettings"; all texts empty before the first.
    static inline ::ApplicationStrings ApplicationStrings;
    static inline bool HasApplicationStrings = false;

    // A new object on every read; it holds nothing but the device's language.
    static ::ConstStrings ConstStrings() { return ::ConstStrings(); }

    // Reads the "ApplicationStrings" object of the game settings and installs it. A malformed
    // object throws RecordReadError and leaves the texts held before untouched.
    static void InstallApplicationStrings(const nlohmann::json& applicationStrings);
    // Back to no texts (a test, or a new session).
    static void ResetApplicationStrings();
};
