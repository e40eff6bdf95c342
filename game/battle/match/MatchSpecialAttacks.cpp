/*
 * Turns the player's mana into special dots on the board and keeps the attack buttons in step with
 * the mana that is left. Execute checks that the match can take the attack, compares the mana with
 * the price, has the board's rules place the dots and only then charges the session. The mana
 * lives in the session and is read afresh each time, so no copy here can go stale.
 */
#include "game/battle/match/MatchSpecialAttacks.h"

#include "game/battle/match/MatchEnd.h"
#include "game/battle/match/MatchTurnLoop.h"
#include "game/battle/match/MyGameManager.h"
#include "game/battle/rules/FightingManager.h"
#include "game/battle/screen/UIGamePanel.h"
#include "game/board/view/DotsBoardView.h"
#include "game/data/session/SessionDataManager.h"
#include "game/shell/utils/UtilsUserInterface.h"

namespace UI = Halvane::Utils::UserInterface;
using MyGameManager = GameManager::MyGameManager;

// Paid only with enough mana, and never while the board is being played or rebuilt or the match is
// over: a click on a button still enabled from before (or a script) must neither drive the mana
// below zero nor place dots under a running cascade.
void MatchSpecialAttacks::Execute(CustomEnums::GameSpecialAttack kind) {
    Halvane::SessionDataManager* session = GameManager::_sessionDataManager;
    if (session == nullptr || match.dotsBoard == nullptr || match.turns->IsBoardBusy() ||
        match.end->HasEnded() || match.turns->IsPausedByPlayer() || match.turns->IsStarting()) {
        return;
    }
    const float price = FightingManager::GetSpecialAttackManaPrice(kind);
    // Mana equal to the price is enough, just as the buttons are enabled from exactly their price
    // upwards.
    if (session->GetPlayerTeamSpellLoaded() < price) {
        return;
    }
    DotsBoardManager& rules = match.dotsBoard->Rules();
    bool placed = false;
    switch (kind) {
    case CustomEnums::GameSpecialAttack::Horizontal:
        placed = rules.ExecuteSpecialAttackHorizontal();
        break;
    case CustomEnums::GameSpecialAttack::Vertical:
        placed = rules.ExecuteSpecialAttackVertical();
        break;
    case CustomEnums::GameSpecialAttack::Bomb:
        placed = rules.ExecuteSpecialAttackBomb();
        break;
    case CustomEnums::GameSpecialAttack::SameType:
        placed = rules.ExecuteSpecialAttackSameType();
        break;
    }
    // Placing comes before paying, so an attack that finds no place on the board costs no mana.
    if (!placed) {
        return;
    }
    session->InstantiateSpecialDotsConsumingMana(kind);
    if (UIGamePanel* view = match.View()) {
        view->UpdatePlayerHeroSpecialAttackBar(session->GetPlayerTeamSpellLoaded());
    }
    UpdateButtons();
}

// Looks at the mana alone, not at whose turn it is or whether the match is paused; Execute checks
// the match's state itself. Call it after every change of the mana, or the buttons show what the
// player could afford before.
void MatchSpecialAttacks::UpdateButtons() {
    UIGamePanel* view = match.View();
    if (view == nullptr || GameManager::_sessionDataManager == nullptr) {
        return;
    }
    const float mana = GameManager::_sessionDataManager->GetPlayerTeamSpellLoaded();
    const auto& f = view->Fields;
    UI::SetInteractable(f.BtnSpecialAttackHorizontal, mana >= MyGameManager::HORIZONTAL_PRICE);
    UI::SetInteractable(f.BtnSpecialAttackVertical, mana >= MyGameManager::VERTICAL_PRICE);
    UI::SetInteractable(f.BtnSpecialAttackBomb, mana >= MyGameManager::BOMB_PRICE);
    UI::SetInteractable(f.BtnSpecialAttackSameType, mana >= MyGameManager::SAME_TYPE_PRICE);
}
