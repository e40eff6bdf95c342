#pragma once
// The controller of the team screen, opened and closed by the screen kit (MenuScreenManager),
// which starts the music and wires the back button. One card per slot, the first highlighted;
// touching a card moves the highlight, the change button opens the bench for the highlighted
// slot. A slot nobody holds (its hero left the catalog) shows an empty card the bench can fill.

#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"

class GameManager::TeamManager : public MenuScreenManager {
public:
    // Builds the cards again each time, with exactly one handler per button.
    void Init() override;
    void BackToHome();

protected:
    MenuScreenPanel* View() const override;
    void AttachEvents(bool attach) override;

private:
    void BuildCards();
    void OpenBenchForHighlightedSlot();
};
