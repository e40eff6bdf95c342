#pragma once
// The view of the bench, a dialog over the team screen (not a state of its own). The screen kit
// (MenuScreenPanel) gives the dimmed backdrop, the framed box, the title and the back button; the
// screen adds every bought hero as a card, those already in the team marked and not to be picked.

#include "game/shell/ui/MenuScreenPanel.h"

#include <string>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class UITeamBenchPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Bench",
                                         .layout = MenuScreenLayout::OverScreen,
                                         .back = MenuScreenBack::ClosePanel,
                                         .startsMusic = true};
    static constexpr int COLUMNS = 3;

    struct CardsContainer {
        engine::Object* HeroesBenchContainer = nullptr;
    };
    struct PublicFields {
        CardsContainer Containers;
        engine::Button* BtnBack = nullptr;
    };
    PublicFields Fields;

    UITeamBenchPanel() : MenuScreenPanel(LOOK) {}

    using MenuScreenPanel::InitPanel;
    // Over the team screen (which stays shown beneath), for the slot "TeamMember1" .. "TeamMember4".
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher, const std::string& teamMemberIndexToChange);

protected:
    void BuildContent(engine::Object* content) override;
    MenuScreenManager* Controller() const override;

private:
    engine::Object* modalCustomize = nullptr;
    engine::Object* modalBackground = nullptr;
    engine::Label* lblTitle = nullptr;
    engine::Object* heroesBenchContainer = nullptr;
};
