#pragma once
// The view of the Daily Login Rewards screen, a framed dialog over the home screen (its close
// button, error box and opening from the screen kit): the seven days of the gift cycle, the
// seventh, the week's big gift, across the foot.

#include "game/screens/dailyrewards/DailyRewardDays.h"
#include "game/shell/ui/MenuScreenPanel.h"

#include <array>
#include <cstddef>
#include <vector>

namespace engine {
class Button;
class Object;
} // namespace engine

class DailyRewardElementPrefab;
class OutlinedLabel;

class UIDailyRewardsPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Daily Login Rewards",
                                         .layout = MenuScreenLayout::OverScreen,
                                         .backButton = "btnClose",
                                         .backCaption = "X",
                                         .gameBackgroundOnly = true};
    static constexpr std::size_t DAY_COUNT = 7;

    struct PublicFields {
        engine::Object* PanelArea = nullptr;
        engine::Button* BtnClose = nullptr;
        // The claim buttons of days 1 to 7.
        std::array<engine::Button*, DAY_COUNT> BtnDailyReward{};
    };
    PublicFields Fields;

    UIDailyRewardsPanel() : MenuScreenPanel(LOOK) {}

    // Fills the first day elements (at most seven) and hides the ones left over; shows the days.
    void ShowModal(const std::vector<DailyRewardDay>& days);
    // Hides the days, so nothing that is not the server's answer can be read or tapped.
    void HideDays();

protected:
    void BuildContent(engine::Object* content) override;
    void OnShow() override;
    MenuScreenManager* Controller() const override;

private:
    engine::Object* panelArea = nullptr;
    engine::Object* daysArea = nullptr;
    OutlinedLabel* lblTitle = nullptr;
    std::array<DailyRewardElementPrefab*, DAY_COUNT> dailyRewardElementPrefabs{};
};
