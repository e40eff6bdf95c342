#pragma once
// The controller of the bench: every bought hero as a card; picking one puts it into the slot the
// bench was opened for (stored at once, no cloud call), rebuilds the team screen and closes the
// bench. Heroes already in the team cannot be picked.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"

#include <string>

class GameManager::TeamBenchManager : public engine::Component {
public:
    void Init(const std::string& teamMemberIndexToChange);
    void Dispose();
    void BackToTeamPanel();

    const std::string& TeamMemberIndexToChange() const { return teamMemberIndexToChange; }

private:
    void AttachEvents(bool attach);
    void PutIntoSlot(const std::string& heroId);

    std::string teamMemberIndexToChange;
};
