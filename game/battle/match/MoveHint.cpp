#include "game/battle/match/MoveHint.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "game/battle/match/MyGameManager.h"
#include "game/board/view/DotPiece.h"
#include "game/board/view/DotsBoardView.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/records/CustomEnums.h"

#include <cmath>
#include <numbers>

bool MoveHint::IsTurnedOff() {
    PlayerPrefsManager* prefs = GameManager::_playerPrefsManager;
    return prefs != nullptr && prefs->GetBool(CustomEnums::GameSettings::MoveHintOff);
}

void MoveHint::Update() {
    GameManager::MyGameManager* match = GameManager::Game();
    const bool playerMayMove = match != nullptr && match->dotsBoard != nullptr && match->CanStartMove() &&
                               !match->IsGamePaused() && !match->HasMatchEnded();
    // A touch anywhere ends the hint and starts the wait again: the player is not stuck.
    if (!playerMayMove || engine::Input::pointerDownThisFrame()) {
        Clear();
        idleSeconds = 0;
        return;
    }
    if (hint) {
        Pulse();
        return;
    }
    idleSeconds += engine::Time::unscaledDeltaTime();
    // The switch is only changed on the settings screen, never during a turn, so it is read when
    // a wait is over rather than on every frame; turned off, the wait simply starts again.
    if (idleSeconds >= IDLE_SECONDS) {
        if (IsTurnedOff()) {
            idleSeconds = 0;
        } else {
            Show();
        }
    }
}

void MoveHint::OnDisable() {
    Clear();
    idleSeconds = 0;
}

void MoveHint::Show() {
    DotsBoardView* board = GameManager::Game()->dotsBoard;
    std::optional<DotsToSwap> move = bot.BestMove(board->Rules());
    if (!move) {
        return;
    }
    hint = move;
    pieces[0] = board->PieceAt(move->SelectedDot->Position.Row, move->SelectedDot->Position.Column);
    pieces[1] = board->PieceAt(move->DestinationDot->Position.Row, move->DestinationDot->Position.Column);
    pulseSeconds = 0;
    Pulse();
}

DotPiece* MoveHint::Piece(int index) const {
    // The board may have replaced a piece (a rebuild): a piece no longer in its cell is not touched.
    DotsBoardView* board = GameManager::Game() != nullptr ? GameManager::Game()->dotsBoard : nullptr;
    if (board == nullptr || !hint) {
        return nullptr;
    }
    const Dot& dot = index == 0 ? *hint->SelectedDot : *hint->DestinationDot;
    DotPiece* now = board->PieceAt(dot.Position.Row, dot.Position.Column);
    return now == pieces[index] ? now : nullptr;
}

void MoveHint::Pulse() {
    pulseSeconds += engine::Time::unscaledDeltaTime();
    const float phase = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * pulseSeconds / PULSE_SECONDS);
    const float scale = 1.0f + PULSE_GROWTH * phase;
    for (int i = 0; i < 2; ++i) {
        if (DotPiece* piece = Piece(i)) {
            piece->object()->SetLocalScale({scale, scale, 1.0f});
        }
    }
}

void MoveHint::Clear() {
    for (int i = 0; i < 2; ++i) {
        if (DotPiece* piece = Piece(i)) {
            piece->object()->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        pieces[i] = nullptr;
    }
    hint.reset();
}
