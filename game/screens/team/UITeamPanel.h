#pragma once
// The view of the team screen, a full screen under the top menu: the back button and the title
// over the four slots of the team (member cards built by the card builder, an empty card where
// nobody stands), and the change button that opens the bench for the highlighted slot.

#include "game/shell/panels/BaseScreenPanel.h"

#include <string>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class UITeamBenchPanel;

class UITeamPanel : public BaseScreenPanel {
public:
    struct CardsContainer {
        engine::Object* TeamMembers = nullptr;
    };
    struct PublicFields {
        CardsContainer Containers;
        engine::Button* BtnChangeHero = nullptr;
        engine::Button* BtnBack = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    // Also after every change of a member: the cards are built again from the team.
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

    void OpenHeroesBench(const std::string& teamMemberIndexToChange);
    void ReloadTeamPanelAfterChange();

private:
    engine::Object* CardsContainerTeamMembers = nullptr;
    engine::Button* btnChangeHero = nullptr;
    engine::Label* lblChangeHero = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Label* lblTitle = nullptr;
    UITeamBenchPanel* teamBenchPanel = nullptr;
};
