#pragma once
// The view of the team screen, a full screen under the top menu. The screen kit (MenuScreenPanel)
// gives the frame, the title and the back button; the screen adds the four slots of the team
// (member cards built by the card builder, an empty card where nobody stands) and the change
// button that opens the bench for the highlighted slot.

#include "game/shell/ui/MenuScreenPanel.h"

#include <string>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class UITeamBenchPanel;

class UITeamPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Team", .startsMusic = true};

    struct CardsContainer {
        engine::Object* TeamMembers = nullptr;
    };
    struct PublicFields {
        CardsContainer Containers;
        engine::Button* BtnChangeHero = nullptr;
        engine::Button* BtnBack = nullptr;
    };
    PublicFields Fields;

    UITeamPanel() : MenuScreenPanel(LOOK) {}

    void OpenHeroesBench(const std::string& teamMemberIndexToChange);
    // The screen opened again in place: the cards built again from the team.
    void ReloadTeamPanelAfterChange();

protected:
    void BuildContent(engine::Object* content) override;
    void OnShow() override;
    MenuScreenManager* Controller() const override;

private:
    engine::Object* CardsContainerTeamMembers = nullptr;
    engine::Button* btnChangeHero = nullptr;
    engine::Label* lblChangeHero = nullptr;
    engine::Label* lblTitle = nullptr;
    UITeamBenchPanel* teamBenchPanel = nullptr;
};
