/*
 * Builds the framed dialog with its seven day cards and switches between hidden days and a filled
 * week. BuildContent places the cards and copies their claim buttons into Fields, where the
 * controller finds them to bind and disable. OnShow hides the whole days area until ShowModal
 * fills it, so a reopened dialog does not show the week of the last visit.
 */
#include "game/screens/dailyrewards/UIDailyRewardsPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/screens/dailyrewards/DailyRewardElementPrefab.h"
#include "game/screens/dailyrewards/DailyRewardsManager.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/FramedDialog.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <string>

namespace UI = Halvane::Utils::UserInterface;

namespace {
constexpr engine::Vec2 BOX{960, 1400};
constexpr engine::Vec2 DAY{276, 330};
constexpr float GAP = 26;
} // namespace

void UIDailyRewardsPanel::BuildContent(engine::Object*) {
    panelArea = FramedDialog::Build(object(), BOX, ScreenTheme::VICTORY, BackButton(), &lblTitle);
    daysArea = panelArea->CreateChild("daysArea");
    engine::SetSize(daysArea, {BOX.x - 48, BOX.y - 190});
    DialogWidgets::Place(daysArea, {0, -60});
    // Centre of the top row: half the area's height, less a margin of 40 and half a card, 605 - 40
    // - 165 = 400.
    const float firstRowY = (BOX.y - 190) / 2 - 40 - DAY.y / 2;
    for (std::size_t i = 0; i < DAY_COUNT; ++i) {
        const std::string number = std::to_string(i + 1);
        const bool weekGift = i == DAY_COUNT - 1;
        // The last card spans three columns and the two gaps between them: 3 * 276 + 2 * 26 = 880,
        // within the area's width of 912.
        const engine::Vec2 size = weekGift ? engine::Vec2{3 * DAY.x + 2 * GAP, DAY.y} : DAY;
        const float x = weekGift ? 0 : (static_cast<float>(i % 3) - 1) * (DAY.x + GAP);
        // Rows lie 330 + 26 + 20 = 376 apart, at 400, 24 and -352; columns lie 302 apart, at -302,
        // 0 and 302.
        const float y = firstRowY - static_cast<float>(i / 3) * (DAY.y + GAP + 20);
        dailyRewardElementPrefabs[i] = DailyRewardElementPrefab::Build(
            daysArea, "DailyRewardElementPrefab" + number, "btnDailyReward" + number, size, {x, y});
        Fields.BtnDailyReward[i] = dailyRewardElementPrefabs[i]->btnClaim;
    }
    Fields.PanelArea = panelArea;
    Fields.BtnClose = BackButton();
}

void UIDailyRewardsPanel::OnShow() {
    UI::SetText(lblTitle, Global::ApplicationStrings.DailyRewards.Title);
    HideDays();
}

MenuScreenManager* UIDailyRewardsPanel::Controller() const {
    return GameManager::DailyRewards();
}

void UIDailyRewardsPanel::ShowModal(const std::vector<DailyRewardDay>& days) {
    for (std::size_t i = 0; i < DAY_COUNT; ++i) {
        const bool filled = i < days.size();
        UI::Show(dailyRewardElementPrefabs[i], filled);
        if (filled) {
            dailyRewardElementPrefabs[i]->Init(days[i], Global::ApplicationStrings.DailyRewards.Day);
        }
    }
    // Shown after the loop, so the area appears with its cards already up to date.
    UI::Show(daysArea, true);
}

void UIDailyRewardsPanel::HideDays() {
    UI::Show(daysArea, false);
}
