#pragma once
// What the hub and the menu screens ask of the match controller (GameManager::MyGameManager).
// The match is built above them, since it reaches the hub, the top menu and the tutorial, so
// they reach it through this: GameManager::_matchControls, set when the hub adds the match.

#include "game/data/records/CustomEnums.h"

class MatchControls {
public:
    virtual ~MatchControls() = default;
    // Stores the game type in the match in progress and opens the Game state.
    virtual void SetGameTypeToStart(CustomEnums::GameType type) = 0;
    virtual CustomEnums::GameStatus GetGameStatus() const = 0;
    virtual void PauseGame() = 0;
};
