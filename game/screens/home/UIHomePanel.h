#pragma once
// The view of the home screen: one button per destination, under the top menu, over the game
// background and the logo.

#include "game/shell/panels/BaseScreenPanel.h"

namespace engine {
class Button;
class Label;
} // namespace engine

class UIHomePanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Button* BtnLevelSelection = nullptr;
        engine::Button* BtnEndlessBattle = nullptr;
        engine::Button* BtnDailyLoginRewards = nullptr;
        engine::Button* BtnDailyQuests = nullptr;
        engine::Button* BtnWheelRewards = nullptr;
        engine::Button* BtnShop = nullptr;
        engine::Button* BtnCatalog = nullptr;
        engine::Button* BtnTeam = nullptr;
        engine::Button* BtnLeaderboard = nullptr;
        engine::Button* BtnLeaderboardReward = nullptr;
        engine::Button* BtnTestAdsSuite = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    // Leaves the panel shown: the screens opened from home lie over it.
    void DisposePanel() override;

private:
    engine::Button* btnLevelSelection = nullptr;
    engine::Button* btnEndlessBattle = nullptr;
    engine::Button* btnDailyLoginRewards = nullptr;
    engine::Button* btnDailyQuests = nullptr;
    engine::Button* btnWheelRewards = nullptr;
    engine::Button* btnShop = nullptr;
    engine::Button* btnCatalog = nullptr;
    engine::Button* btnTeam = nullptr;
    engine::Button* btnLeaderboard = nullptr;
    engine::Button* btnLeaderboardReward = nullptr;
    engine::Button* btnTestAdsSuite = nullptr;
};
