#pragma once
// The view of the Leaderboard Reward screen, a dialog laid over the screen beneath: the prize of
// the period that ended last (coins and gems), or the text that there is none yet, and the claim
// button. Its frame, title and close button come from the screen kit (MenuScreenPanel).
//
// Widgets: lblSubtitle, coinsRewardContainer with lblCoinsReward, gemsRewardContainer with
// lblGemsReward, lblNoRewardAvailableYet, btnClaim with lblClaim.

#include "game/shell/ui/MenuScreenPanel.h"

#include <cstdint>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class UILeaderboardRewardPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Leaderboard Reward",
                                         .layout = MenuScreenLayout::OverScreen,
                                         .backButton = "btnClose",
                                         .backCaption = MenuScreenLook::CLOSE,
                                         .plainTopMenu = true,
                                         .startsMusic = true};

    struct PublicFields {
        engine::Object* PanelArea = nullptr;
        engine::Button* BtnClose = nullptr;
        engine::Button* BtnClaim = nullptr;
    };
    PublicFields Fields;

    UILeaderboardRewardPanel() : MenuScreenPanel(LOOK) {}

    // Each amount shown only when above 0; the no-prize text when both are 0, the claim button
    // (taking taps) otherwise.
    void UpdateRewardInfoAndClaimability(std::int32_t coinsReward, std::int32_t gemsReward);
    void SetClaimable(bool claimable);

protected:
    void BuildContent(engine::Object* content) override;
    void OnShow() override;
    MenuScreenManager* Controller() const override;

private:
    engine::Label* lblSubtitle = nullptr;
    engine::Object* coinsRewardContainer = nullptr;
    engine::Label* lblCoinsReward = nullptr;
    engine::Object* gemsRewardContainer = nullptr;
    engine::Label* lblGemsReward = nullptr;
    engine::Label* lblNoRewardAvailableYet = nullptr;
    engine::Label* lblClaim = nullptr;
};
