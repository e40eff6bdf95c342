#include "game/screens/dailyrewards/UIDailyRewardsPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/battle/screen/BattleWidgets.h"
#include "game/screens/dailyrewards/DailyRewardElementPrefab.h"
#include "game/screens/dailyrewards/DailyRewardsManager.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/RetryNotice.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {
constexpr engine::Vec2 BOX{960, 1400};
constexpr engine::Vec2 DAY{276, 330};
constexpr float GAP = 26;
constexpr engine::Color RIBBON = engine::Color::Rgb(0xF5B82E);
} // namespace

void UIDailyRewardsPanel::Build() {
    ViewBuilder::FillWith(object(), UITheme::DIM);
    panelArea = BattleWidgets::AddDialog(object(), BOX, RIBBON, &lblTitle);
    BattleWidgets::Place(panelArea->parent(), {0, -50});
    btnClose = BattleWidgets::AddButton(panelArea, "btnClose", "X", BattleTheme::BUTTON_RED, {120, 120}, 64);
    BattleWidgets::Place(btnClose->object(), {BOX.x / 2 - 36, BOX.y / 2 + 4});

    daysArea = panelArea->CreateChild("daysArea");
    engine::SetSize(daysArea, {BOX.x - 48, BOX.y - 190});
    BattleWidgets::Place(daysArea, {0, -60});
    const float firstRowY = (BOX.y - 190) / 2 - 40 - DAY.y / 2;
    for (std::size_t i = 0; i < DAY_COUNT; ++i) {
        const std::string number = std::to_string(i + 1);
        const bool weekGift = i == DAY_COUNT - 1;
        const engine::Vec2 size = weekGift ? engine::Vec2{3 * DAY.x + 2 * GAP, DAY.y} : DAY;
        const float x = weekGift ? 0 : (static_cast<float>(i % 3) - 1) * (DAY.x + GAP);
        const float y = firstRowY - static_cast<float>(i / 3) * (DAY.y + GAP + 20);
        dailyRewardElementPrefabs[i] = DailyRewardElementPrefab::Build(
            daysArea, "DailyRewardElementPrefab" + number, "btnDailyReward" + number, size, {x, y});
        Fields.BtnDailyReward[i] = dailyRewardElementPrefabs[i]->btnClaim;
    }
    notice = RetryNotice::Build(panelArea, "notice", {BOX.x - 80, 240}, {0, -60}, "DailyRewardsMessage", "RetryDailyRewards");
    Fields.PanelArea = panelArea;
    Fields.BtnClose = btnClose;
    Fields.BtnRetry = notice->btnRetry;
}

void UIDailyRewardsPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowPanels({this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->GameBackground});
    }
    UI::SetText(lblTitle, Global::ApplicationStrings.DailyRewards.Title);
    HideDays();
    HideNotice();
    GameManager::DailyRewards()->Init();
}

void UIDailyRewardsPanel::DisposePanel() {
    GameManager::DailyRewards()->Dispose();
    HidePanel();
}

void UIDailyRewardsPanel::ShowModal(const std::vector<DailyRewardDay>& days) {
    for (std::size_t i = 0; i < DAY_COUNT; ++i) {
        const bool filled = i < days.size();
        UI::Show(dailyRewardElementPrefabs[i], filled);
        if (filled) {
            dailyRewardElementPrefabs[i]->Init(days[i], Global::ApplicationStrings.DailyRewards.Day);
        }
    }
    UI::Show(daysArea, true);
}

void UIDailyRewardsPanel::HideDays() {
    UI::Show(daysArea, false);
}

void UIDailyRewardsPanel::ShowNotice(const std::string& message, bool withRetry) {
    notice->Show(message, withRetry ? Global::ConstStrings().LoadingButtonRetry() : std::string());
}

void UIDailyRewardsPanel::HideNotice() {
    notice->Hide();
}
