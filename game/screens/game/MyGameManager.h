#pragma once
// The controller of a match. For now it keeps the match's status and the pause; the turn loop,
// the teams and the board come with the battle. The battle screen's view starts and stops it
// (it is the view's GameScreenController).

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"
#include "game/battle/screen/GameScreenController.h"
#include "game/data/records/CustomEnums.h"

class GameManager::MyGameManager : public engine::Component, public GameScreenController {
public:
    // Registers with the battle screen's view, which starts it when the Game state opens.
    void Awake() override;
    void Init() override;
    void Dispose() override;
    // Polls the back key in every state; the action manager decides what it means.
    void Update() override;

    // Stores the kind of match to play and opens the match.
    void SetGameTypeToStart(CustomEnums::GameType type);
    CustomEnums::GameType GetGameTypeToStart() const { return gameTypeToStart; }

    CustomEnums::GameStatus GetGameStatus() const { return gameStatus; }
    void PauseGame();
    void UnpauseGame();
    void GoToHome();

private:
    void AttachEvents(bool attach);

    CustomEnums::GameType gameTypeToStart = CustomEnums::GameType::Story;
    CustomEnums::GameStatus gameStatus = CustomEnums::GameStatus::Paused;
};
