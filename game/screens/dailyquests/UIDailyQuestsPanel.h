#pragma once
// The view of the Daily Quests screen, a framed dialog over the home screen (its close button,
// error box and opening from the screen kit): today's quests as rows the list builder makes and
// the time until they start over.

#include "game/shell/ui/MenuScreenPanel.h"

#include <string>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class OutlinedLabel;

class UIDailyQuestsPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Daily Quests",
                                         .layout = MenuScreenLayout::OverScreen,
                                         .backButton = "btnClose",
                                         .backCaption = "X"};

    struct PublicFields {
        engine::Object* PanelArea = nullptr;
        engine::Button* BtnClose = nullptr;
        engine::Object* VerticalLayoutDailyQuests = nullptr;
    };
    PublicFields Fields;

    UIDailyQuestsPanel() : MenuScreenPanel(LOOK) {}

    // Shows the rows and the title, once the rows are built.
    void ShowModal();
    // Hides the rows and the time left, so nothing that is not the server's answer is shown.
    void HideModal();
    // "<RemainingTime>: <hours>:<minutes>" with the texts of the countdown helpers.
    void UpdateRemainingTime(const std::string& remainingHours, const std::string& remainingMinutes);

protected:
    void BuildContent(engine::Object* content) override;
    void OnShow() override;
    MenuScreenManager* Controller() const override;

private:
    engine::Object* panelArea = nullptr;
    OutlinedLabel* lblTitle = nullptr;
    engine::Label* lblRemainingTime = nullptr;
    engine::Object* questsScroll = nullptr;
    engine::Object* verticalLayoutDailyQuests = nullptr;
};
