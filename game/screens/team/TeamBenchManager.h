#pragma once
// The controller of the bench, opened by the team screen for one slot and closed by its back
// button (the screen kit's MenuScreenManager wires it). Every bought hero as a card; picking one
// puts it into the slot (stored at once, no cloud call), rebuilds the team screen and closes the
// bench. Heroes already in the team cannot be picked.

#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"

#include <string>

class GameManager::TeamBenchManager : public MenuScreenManager {
public:
    using MenuScreenManager::Init;
    void Init(const std::string& teamMemberIndexToChange);
    void BackToTeamPanel();

    const std::string& TeamMemberIndexToChange() const { return teamMemberIndexToChange; }

protected:
    MenuScreenPanel* View() const override;
    void AttachEvents(bool attach) override;

private:
    void PutIntoSlot(const std::string& heroId);

    std::string teamMemberIndexToChange;
};
