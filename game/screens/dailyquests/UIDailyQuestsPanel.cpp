/*
 * Builds the dialog's time pill and scrolling quest list once, then shows or hides them together.
 * It opens with both hidden; the controller fills the layout exposed in Fields, calls ShowModal,
 * and keeps sending new countdown texts. The widgets made in BuildContent must exist before the
 * other methods run, as these use them directly.
 */
#include "game/screens/dailyquests/UIDailyQuestsPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/art/OutlinedLabel.h"
#include "game/screens/dailyquests/DailyQuestsManager.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/FramedDialog.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {
constexpr engine::Vec2 BOX{960, 1440};
constexpr engine::Color TIME_PILL = engine::Color::Rgb(0x0B1426, 0xC8);
// 1440 / 2 - 140 = 580, so the pill keeps its distance from the box's edge if BOX changes.
constexpr float TIME_Y = BOX.y / 2 - 140;
} // namespace

void UIDailyQuestsPanel::BuildContent(engine::Object*) {
    panelArea = FramedDialog::Build(object(), BOX, ScreenTheme::BUTTON_GREEN, BackButton(), &lblTitle);

    engine::Image* pill = DialogWidgets::AddPanel(panelArea, "imgRemainingTime", {700, 76}, TIME_PILL, 38);
    DialogWidgets::Place(pill->object(), {0, TIME_Y});
    ListRowLook::AddPictureAt(pill->object(), "imgClock", "twemoji/23f3", 56, {-310, 0});
    lblRemainingTime = ViewBuilder::AddLabel(pill->object(), "lblRemainingTime", "", 40, {580, 70});
    lblRemainingTime->autoSize = true;
    DialogWidgets::Place(lblRemainingTime->object(), {30, 0});

    questsScroll = panelArea->CreateChild("questsScroll");
    engine::SetSize(questsScroll, {BOX.x - 80, BOX.y - 300});
    DialogWidgets::Place(questsScroll, {0, -50});
    auto* scroll = questsScroll->AddComponent<engine::ScrollView>();
    verticalLayoutDailyQuests = questsScroll->CreateChild("verticalLayoutDailyQuests");
    // As wide as the scroll view, 960 - 80 = 880. The height starts at 0 and is left to
    // fitContent, as the number of rows is not known yet.
    engine::SetSize(verticalLayoutDailyQuests, {BOX.x - 80, 0});
    auto* layout = verticalLayoutDailyQuests->AddComponent<engine::VerticalLayout>();
    layout->spacing = 16;
    layout->padding = {0, 0, 10, 20};
    layout->fitContent = true;
    scroll->content = verticalLayoutDailyQuests;
    Fields = {panelArea, BackButton(), verticalLayoutDailyQuests};
}

void UIDailyQuestsPanel::OnShow() {
    UI::SetText(lblTitle, Global::ApplicationStrings.DailyQuests.Title);
    // The rows and time stay out of sight until the controller has an answer and calls ShowModal.
    HideModal();
}

MenuScreenManager* UIDailyQuestsPanel::Controller() const {
    return GameManager::DailyQuests();
}

void UIDailyQuestsPanel::ShowModal() {
    UI::Show(questsScroll, true);
    // The label's parent is the pill, so its background and clock picture appear and vanish with
    // the text.
    UI::Show(lblRemainingTime->object()->parent(), true);
    UI::SetText(lblTitle, Global::ApplicationStrings.DailyQuests.Title);
    UI::Show(lblTitle, true);
}

void UIDailyQuestsPanel::HideModal() {
    // The title is left alone, so the dialog still has its heading while loading or after a
    // failure.
    UI::Show(questsScroll, false);
    UI::Show(lblRemainingTime->object()->parent(), false);
}

void UIDailyQuestsPanel::UpdateRemainingTime(const std::string& remainingHours, const std::string& remainingMinutes) {
    UI::SetText(lblRemainingTime,
                Global::ApplicationStrings.DailyQuests.RemainingTime + ": " + remainingHours + ":" + remainingMinutes);
}
