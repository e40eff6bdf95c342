#include "game/screens/dailyquests/UIDailyQuestsPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/battle/screen/BattleWidgets.h"
#include "game/screens/dailyquests/DailyQuestsManager.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/RetryNotice.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {
constexpr engine::Vec2 BOX{960, 1440};
constexpr engine::Color RIBBON = engine::Color::Rgb(0x4CBF4F);
constexpr engine::Color TIME_PILL = engine::Color::Rgb(0x0B1426, 0xC8);
constexpr float TIME_Y = BOX.y / 2 - 140;
} // namespace

void UIDailyQuestsPanel::Build() {
    ViewBuilder::FillWith(object(), UITheme::DIM);
    panelArea = BattleWidgets::AddDialog(object(), BOX, RIBBON, &lblTitle);
    BattleWidgets::Place(panelArea->parent(), {0, -60});
    btnClose = BattleWidgets::AddButton(panelArea, "btnClose", "X", BattleTheme::BUTTON_RED, {120, 120}, 64);
    BattleWidgets::Place(btnClose->object(), {BOX.x / 2 - 36, BOX.y / 2 + 4});

    engine::Image* pill = BattleWidgets::AddPanel(panelArea, "imgRemainingTime", {700, 76}, TIME_PILL, 38);
    BattleWidgets::Place(pill->object(), {0, TIME_Y});
    ListRowLook::AddPictureAt(pill->object(), "imgClock", "twemoji/23f3", 56, {-310, 0});
    lblRemainingTime = ViewBuilder::AddLabel(pill->object(), "lblRemainingTime", "", 40, {580, 70});
    lblRemainingTime->autoSize = true;
    BattleWidgets::Place(lblRemainingTime->object(), {30, 0});

    questsScroll = panelArea->CreateChild("questsScroll");
    engine::SetSize(questsScroll, {BOX.x - 80, BOX.y - 300});
    BattleWidgets::Place(questsScroll, {0, -50});
    auto* scroll = questsScroll->AddComponent<engine::ScrollView>();
    verticalLayoutDailyQuests = questsScroll->CreateChild("verticalLayoutDailyQuests");
    engine::SetSize(verticalLayoutDailyQuests, {BOX.x - 80, 0});
    auto* layout = verticalLayoutDailyQuests->AddComponent<engine::VerticalLayout>();
    layout->spacing = 16;
    layout->padding = {0, 0, 10, 20};
    layout->fitContent = true;
    scroll->content = verticalLayoutDailyQuests;

    notice = RetryNotice::Build(panelArea, "notice", {BOX.x - 80, 240}, {0, -100}, "DailyQuestsMessage",
                                "RetryDailyQuests");
    Fields = {panelArea, btnClose, verticalLayoutDailyQuests, notice->btnRetry};
}

void UIDailyQuestsPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowPanels({this});
    UI::SetText(lblTitle, Global::ApplicationStrings.DailyQuests.Title);
    HideModal();
    HideNotice();
    GameManager::DailyQuests()->Init();
}

void UIDailyQuestsPanel::DisposePanel() {
    GameManager::DailyQuests()->Dispose();
    HidePanel();
}

void UIDailyQuestsPanel::ShowModal() {
    UI::Show(questsScroll, true);
    UI::Show(lblRemainingTime->object()->parent(), true);
    UI::SetText(lblTitle, Global::ApplicationStrings.DailyQuests.Title);
    UI::Show(lblTitle, true);
}

void UIDailyQuestsPanel::HideModal() {
    UI::Show(questsScroll, false);
    UI::Show(lblRemainingTime->object()->parent(), false);
}

void UIDailyQuestsPanel::UpdateRemainingTime(const std::string& remainingHours, const std::string& remainingMinutes) {
    UI::SetText(lblRemainingTime,
                Global::ApplicationStrings.DailyQuests.RemainingTime + ": " + remainingHours + ":" + remainingMinutes);
}

void UIDailyQuestsPanel::ShowNotice(const std::string& message, bool withRetry) {
    notice->Show(message, withRetry ? Global::ConstStrings().LoadingButtonRetry() : std::string());
}

void UIDailyQuestsPanel::HideNotice() {
    notice->Hide();
}
