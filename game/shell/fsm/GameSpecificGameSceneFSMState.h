#pragma once
// The screens of the game scene, one state each; the values are fixed (None = 0 .. PortraitSelection = 18).

#include <optional>
#include <string_view>

enum class GameSpecificGameSceneFSMState : int {
    None = 0,
    Login = 1,
    Setup = 2,
    ErrorLoading = 3,
    Home = 4,
    LevelSelection = 5,
    Game = 6,
    Settings = 7,
    DailyRewards = 8,
    WheelRewards = 9,
    DailyQuests = 10,
    RateThisApp = 11,
    Tutorial = 12,
    Catalog = 13,
    Leaderboard = 14,
    LeaderboardReward = 15,
    Shop = 16,
    Team = 17,
    PortraitSelection = 18,
};

inline constexpr int GAME_SCENE_STATE_COUNT = 19;

// The state's name as written in code ("Home"); the empty text for a value outside the enumeration.
std::string_view GetStateName(GameSpecificGameSceneFSMState state);
// The state of that exact name, or none.
std::optional<GameSpecificGameSceneFSMState> ParseStateName(std::string_view name);
