#pragma once
// The view of the Daily Login Rewards screen, a dialog laid over the home screen: the seven days
// of the gift cycle (the seventh, the week's big gift, across the foot), the close button, and a
// notice with a retry button for a list that did not load or a gift whose answer was lost.

#include "game/screens/dailyrewards/DailyRewardDays.h"
#include "game/shell/panels/BaseScreenPanel.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Button;
class Object;
} // namespace engine

class DailyRewardElementPrefab;
class OutlinedLabel;
class RetryNotice;

class UIDailyRewardsPanel : public BaseScreenPanel {
public:
    static constexpr std::size_t DAY_COUNT = 7;

    struct PublicFields {
        engine::Object* PanelArea = nullptr;
        engine::Button* BtnClose = nullptr;
        // The claim buttons of days 1 to 7.
        std::array<engine::Button*, DAY_COUNT> BtnDailyReward{};
        engine::Button* BtnRetry = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

    // Fills the first day elements (at most seven) and hides the ones left over; shows the days.
    void ShowModal(const std::vector<DailyRewardDay>& days);
    // Hides the days, so nothing that is not the server's answer can be read or tapped.
    void HideDays();
    void ShowNotice(const std::string& message, bool withRetry);
    void HideNotice();

private:
    engine::Object* panelArea = nullptr;
    engine::Object* daysArea = nullptr;
    engine::Button* btnClose = nullptr;
    OutlinedLabel* lblTitle = nullptr;
    std::array<DailyRewardElementPrefab*, DAY_COUNT> dailyRewardElementPrefabs{};
    RetryNotice* notice = nullptr;
};
