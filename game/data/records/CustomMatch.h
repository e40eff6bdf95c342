#pragma once
// The match in progress: its mode and turn state, the story level being played and whether its
// one extra life is still available.

#include "game/data/records/CustomEnums.h"
#include "game/data/records/LevelListItemElement.h"

#include <optional>

class Match {
public:
    CustomEnums::GameType GetGameType() const { return type; }
    void SetGameType(CustomEnums::GameType gameType) { type = gameType; }
    CustomEnums::GameStatus GetGameStatus() const { return status; }
    void SetGameStatus(CustomEnums::GameStatus gameStatus) { status = gameStatus; }

protected:
    CustomEnums::GameType type = CustomEnums::GameType::Story;
    CustomEnums::GameStatus status = CustomEnums::GameStatus::PlayerTurn;
};

class CustomMatch : public Match {
public:
    // An empty level record when none was set yet.
    LevelListItemElement& GetCurrentLevel();
    void SetCurrentLevel(const LevelListItemElement& level) { currentLevel = level; }

    bool CanUseExtraLife() const { return canExtraLife; }
    void UseExtraLife() { canExtraLife = false; }
    // At the start of every match.
    void ResetCurrentMatch() {
        canExtraLife = true;
        currentScore = 0.0f;
    }

    float currentScore = 0.0f;

private:
    bool canExtraLife = false;
    std::optional<LevelListItemElement> currentLevel;
};
