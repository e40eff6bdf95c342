#pragma once
// The controller of the team screen: one card per slot, the first highlighted; touching a card
// moves the highlight, the change button opens the bench for the highlighted slot. A slot nobody
// holds (its hero left the catalog) shows an empty card the bench can fill.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"

class GameManager::TeamManager : public engine::Component {
public:
    // Builds the cards again each time, with exactly one handler per button.
    void Init();
    void Dispose();
    void BackToHome();

private:
    void AttachEvents(bool attach);
    void BuildCards();
    void OpenBenchForHighlightedSlot();
};
