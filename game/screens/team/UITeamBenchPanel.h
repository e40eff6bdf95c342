#pragma once
// The view of the bench, a dialog over the team screen (not a state of its own): every bought
// hero as a card, those already in the team marked and not to be picked, and a close button.

#include "game/shell/panels/BaseScreenPanel.h"

#include <string>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class UITeamBenchPanel : public BaseScreenPanel {
public:
    struct CardsContainer {
        engine::Object* HeroesBenchContainer = nullptr;
    };
    struct PublicFields {
        CardsContainer Containers;
        engine::Button* BtnBack = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    // Without a slot to fill the bench does not open.
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    // Over the team screen (which stays shown beneath), for the slot "TeamMember1" .. "TeamMember4".
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher, const std::string& teamMemberIndexToChange);
    void DisposePanel() override;

private:
    engine::Object* modalCustomize = nullptr;
    engine::Object* modalBackground = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Label* lblTitle = nullptr;
    engine::Object* heroesBenchContainer = nullptr;
};
