#pragma once
// The four special attacks the player buys with mana: the price paid, the special dots placed on
// the board, and the buttons enabled for what the mana can pay.
//
//   specialAttacks.Execute(CustomEnums::GameSpecialAttack::Bomb);   // a button's click
//   specialAttacks.UpdateButtons();                                 // after the mana changed

#include "game/data/records/CustomEnums.h"
#include "game/shell/hub/GameManager.h"

class MatchSpecialAttacks {
public:
    explicit MatchSpecialAttacks(GameManager::MyGameManager& match) : match(match) {}

    void Execute(CustomEnums::GameSpecialAttack kind);
    void UpdateButtons();

private:
    GameManager::MyGameManager& match;
};
