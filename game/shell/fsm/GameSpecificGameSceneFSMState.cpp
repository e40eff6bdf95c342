/*
 * Translates states to names and back through one array indexed by the state's value, so the two
 * directions cannot disagree.
 */
#include "game/shell/fsm/GameSpecificGameSceneFSMState.h"

#include <array>

namespace {

// The order has to follow the enumeration: index 9 is "WheelRewards" because WheelRewards = 9. A
// forgotten last name would still compile and leave an empty text there.
constexpr std::array<std::string_view, GAME_SCENE_STATE_COUNT> s_Names = {
    "None",       "Login",        "Setup",       "ErrorLoading",      "Home", "LevelSelection", "Game",
    "Settings",   "DailyRewards", "WheelRewards", "DailyQuests",      "RateThisApp", "Tutorial",
    "Catalog",    "Leaderboard",  "LeaderboardReward", "Shop", "Team", "PortraitSelection",
};

} // namespace

std::string_view GetStateName(GameSpecificGameSceneFSMState state) {
    const int index = static_cast<int>(state);
    return index >= 0 && index < GAME_SCENE_STATE_COUNT ? s_Names[index] : std::string_view();
}

// Case counts: "Home" gives the state, "home" gives none.
std::optional<GameSpecificGameSceneFSMState> ParseStateName(std::string_view name) {
    for (int i = 0; i < GAME_SCENE_STATE_COUNT; ++i) {
        if (s_Names[i] == name) {
            return static_cast<GameSpecificGameSceneFSMState>(i);
        }
    }
    return std::nullopt;
}
