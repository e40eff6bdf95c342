/*
 * Lets code that holds this one component reach each panel by its own type, with no search by
 * name. The pointers own nothing and start null; BuildPanels in GameScene.cpp sets them while the
 * scene is still inactive. PanelsManager shows and hides panels from its own registry, so
 * switching reads nothing from here.
 */
#pragma once
// The scene's panels, one reference each, as the scene wires them.

#include "engine/core/Component.h"

// Names are enough for pointer fields; code that calls a panel or passes it on as a BasePanel must
// include that panel's header.
class UITopMenuPanel;
class UILoginPanel;
class UISetupPanel;
class UIHomePanel;
class UILevelSelectionPanel;
class UIGamePanel;
class UIActionPanel;
class UIShopPanel;
class UISettingsPanel;
class UIDailyRewardsPanel;
class UIWheelRewardsPanel;
class UIDailyQuestsPanel;
class UIRateThisAppPanel;
class UITutorialPanel;
class UICatalogPanel;
class UICustomizePanel;
class UILoadingPanel;
class UITeamPanel;
class UITeamBenchPanel;
class UIPortraitSelectionPanel;
class UILeaderboardPanel;
class UILeaderboardRewardPanel;

// A new panel needs a field here and an AddPanel line in BuildPanels. Field order has no bearing
// on drawing, which follows the order of those lines.
class CustomPanels : public engine::Component {
public:
    UITopMenuPanel* TopMenuPanel = nullptr;
    UILoginPanel* LoginPanel = nullptr;
    UISetupPanel* SetupPanel = nullptr;
    UIHomePanel* HomePanel = nullptr;
    UILevelSelectionPanel* LevelSelectionPanel = nullptr;
    UIGamePanel* GamePanel = nullptr;
    UIActionPanel* ActionPanel = nullptr;
    UIShopPanel* ShopPanel = nullptr;
    UISettingsPanel* SettingsPanel = nullptr;
    UIDailyRewardsPanel* DailyRewardsPanel = nullptr;
    UIWheelRewardsPanel* WheelRewardsPanel = nullptr;
    UIDailyQuestsPanel* DailyQuestsPanel = nullptr;
    UIRateThisAppPanel* RateThisAppPanel = nullptr;
    UITutorialPanel* TutorialPanel = nullptr;
    UICatalogPanel* CatalogPanel = nullptr;
    UICustomizePanel* CustomizePanel = nullptr;
    UILoadingPanel* LoadingPanel = nullptr;
    UITeamPanel* TeamPanel = nullptr;
    UITeamBenchPanel* TeamBenchPanel = nullptr;
    UIPortraitSelectionPanel* PortraitSelectionPanel = nullptr;
    UILeaderboardPanel* LeaderboardPanel = nullptr;
    UILeaderboardRewardPanel* LeaderboardRewardPanel = nullptr;
};
