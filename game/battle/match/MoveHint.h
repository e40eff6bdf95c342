#pragma once
// Shows a stuck player one move: after IDLE_SECONDS of the player's turn without a touch, the two
// dots of an available swap pulse gently until the board is touched or the turn is over. The
// player may turn it off in the settings (stored as CustomEnums::GameSettings::MoveHintOff).
//
//   holder->AddComponent<MoveHint>();   // beside the match controller; it reads GameManager::Game()
//
// Waits are in real time: a hint is for the person, whatever the battle speed.

#include "engine/core/Component.h"
#include "game/battle/match/GreedyMatchBot.h"
#include "game/board/DotsToSwap.h"

#include <optional>

class DotPiece;

class MoveHint : public engine::Component {
public:
    static constexpr float IDLE_SECONDS = 8.0f;
    static constexpr float PULSE_SECONDS = 0.9f;
    // How much larger a pulsing dot grows at the top of its pulse.
    static constexpr float PULSE_GROWTH = 0.14f;

    void Update() override;
    void OnDisable() override;

    // The swap shown now, if any.
    const std::optional<DotsToSwap>& shown() const { return hint; }
    // Whether the player has turned hints off.
    static bool IsTurnedOff();

private:
    void Show();
    void Pulse();
    void Clear();
    DotPiece* Piece(int index) const;

    GreedyMatchBot bot;
    float idleSeconds = 0;
    float pulseSeconds = 0;
    std::optional<DotsToSwap> hint;
    DotPiece* pieces[2] = {nullptr, nullptr};
};
