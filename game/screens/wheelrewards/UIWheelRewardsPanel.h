#pragma once
// The view of the Wheel of Rewards screen, a dialog laid over the screen beneath: the wheel of
// eight prize sectors under a pointer, and the spin button that shows the wait until the next
// spin. Its frame, title and close button come from the screen kit (MenuScreenPanel).
//
// Widgets: imgWheel (turns; the sectors WheelReward1 .. WheelReward8 turn with it, in
// lstWheelRewards), imgPointer, btnObtainReward with lblObtainReward, imgAd and imgAdLocked.

#include "game/data/records/RewardRecords.h"
#include "game/screens/wheelrewards/WheelSpin.h"
#include "game/shell/ui/MenuScreenPanel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

// One sector's prize: the amount and the coin or gem icon.
struct WheelRewardPrefab {
    engine::Object* root = nullptr;
    engine::Label* lblReward = nullptr;
    engine::Image* imgRewardCoins = nullptr;
    engine::Image* imgRewardGems = nullptr;
};

class UIWheelRewardsPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Wheel of Rewards",
                                         .layout = MenuScreenLayout::OverScreen,
                                         .backButton = "btnClose",
                                         .backCaption = MenuScreenLook::CLOSE,
                                         .gameBackgroundOnly = true};

    struct PublicFields {
        engine::Object* PanelArea = nullptr;
        engine::Button* BtnObtainReward = nullptr;
        engine::Button* BtnClose = nullptr;
    };
    PublicFields Fields;

    UIWheelRewardsPanel() : MenuScreenPanel(LOOK) {}

    // The wait (0 or less: the spin text) and the sectors from the list, in wheel order.
    void ShowModal(std::int64_t missingTime, const std::vector<WheelRewardsItem>& rewardsList);
    // The sectors shown or hidden together; a sector the list has no item for stays hidden.
    void ShowRewardsItems(bool show);
    void UpdateMissingTime(std::int64_t missingTime);
    // The button takes taps exactly when `canObtainReward`; the ad icon or the lock says which.
    void UpdateObtainRewardButton(bool canObtainReward);
    // The wheel at its resting angle, as every opening starts.
    void ResetWheel();
    void SetWheelRotation(float degrees);
    float WheelRotation() const;

protected:
    void BuildContent(engine::Object* content) override;
    void OnShow() override;
    MenuScreenManager* Controller() const override;

private:
    engine::Image* imgWheel = nullptr;
    engine::Label* lblObtainReward = nullptr;
    engine::Image* imgAd = nullptr;
    engine::Image* imgAdLocked = nullptr;
    std::array<WheelRewardPrefab, WheelSpin::SECTORS> lstWheelRewards{};
    // How many sectors the last list filled.
    int filledSectors = 0;
};
