#pragma once
// The view of the Daily Quests screen, a dialog laid over the home screen: today's quests as rows
// the list builder makes, the time until they start over, the close button, and a notice with a
// retry button for a list that did not load or a reward whose answer was lost.

#include "game/shell/panels/BaseScreenPanel.h"

#include <string>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class OutlinedLabel;
class RetryNotice;

class UIDailyQuestsPanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Object* PanelArea = nullptr;
        engine::Button* BtnClose = nullptr;
        engine::Object* VerticalLayoutDailyQuests = nullptr;
        engine::Button* BtnRetry = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

    // Shows the rows and the title, once the rows are built.
    void ShowModal();
    // Hides the rows and the time left, so nothing that is not the server's answer is shown.
    void HideModal();
    // "<RemainingTime>: <hours>:<minutes>" with the texts of the countdown helpers.
    void UpdateRemainingTime(const std::string& remainingHours, const std::string& remainingMinutes);
    void ShowNotice(const std::string& message, bool withRetry);
    void HideNotice();

private:
    engine::Object* panelArea = nullptr;
    engine::Button* btnClose = nullptr;
    OutlinedLabel* lblTitle = nullptr;
    engine::Label* lblRemainingTime = nullptr;
    engine::Object* questsScroll = nullptr;
    engine::Object* verticalLayoutDailyQuests = nullptr;
    RetryNotice* notice = nullptr;
};
