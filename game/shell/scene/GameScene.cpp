/*
 * Builds the whole game scene in code, in three stages: create the root objects inactive, add and
 * connect the components, then activate the roots in a fixed order. Backgrounds and panels come
 * first because the switcher is given pointers to them; the hub follows, then the state machine,
 * which needs both switcher and hub. The caller's wireHub runs in the middle, while the hub is
 * still inactive, so the services it sets are in place when the hub wakes.
 */
#include "game/shell/scene/GameScene.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/MediationAdsManager.h"
#include "game/art/SceneVisualTables.h"
#include "game/audio/AudioManager.h"
#include "game/battle/screen/UIActionPanel.h"
#include "game/battle/screen/UIGamePanel.h"
#include "game/screens/cards/CardsManager.h"
#include "game/screens/catalog/UICatalogPanel.h"
#include "game/screens/customize/UICustomizePanel.h"
#include "game/screens/dailyquests/UIDailyQuestsPanel.h"
#include "game/screens/dailyrewards/UIDailyRewardsPanel.h"
#include "game/screens/home/UIHomePanel.h"
#include "game/screens/leaderboard/UILeaderboardPanel.h"
#include "game/screens/leaderboardreward/UILeaderboardRewardPanel.h"
#include "game/screens/levelselection/UILevelSelectionPanel.h"
#include "game/screens/lists/ListElementsManager.h"
#include "game/screens/portraitselection/UIPortraitSelectionPanel.h"
#include "game/screens/ratethisapp/UIRateThisAppPanel.h"
#include "game/screens/settings/UISettingsPanel.h"
#include "game/screens/shop/UIShopPanel.h"
#include "game/screens/team/UITeamBenchPanel.h"
#include "game/screens/team/UITeamPanel.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/screens/tutorial/UITutorialPanel.h"
#include "game/screens/wheelrewards/UIWheelRewardsPanel.h"
#include "game/shell/fsm/GameSpecificGameSceneFSM.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/loading/UILoadingPanel.h"
#include "game/shell/loading/UISetupPanel.h"
#include "game/shell/login/UILoginPanel.h"
#include "game/shell/panels/BaseBackground.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

#include <string>

namespace {

// Switched off before a component is added, so that nothing on the object starts before its
// references are set.
engine::Object* CreateInactive(engine::World& world, const char* name) {
    engine::Object* object = world.CreateObject(name);
    object->SetActive(false);
    return object;
}

// A panel is built while inactive; the switcher shows it when its screen opens.
template <class TPanel> TPanel* AddPanel(engine::Object* parent, const char* name) {
    engine::Object* object = parent->CreateChild(name);
    object->SetActive(false);
    // The component is added to an object that is already off, and Build runs before the pointer
    // is handed out, so callers receive a panel with its views in place.
    auto* panel = object->AddComponent<TPanel>();
    panel->Build();
    return panel;
}

BaseBackground* AddBackground(engine::Object* parent, const char* name, engine::Color color) {
    engine::Object* object = parent->CreateChild(name);
    object->SetActive(false);
    // The fill covers the full area, so it is left out of pointer hits; otherwise it could catch
    // touches meant for other elements.
    ViewBuilder::FillWith(object, color)->raycastTarget = false;
    return object->AddComponent<BaseBackground>();
}

// Shared by the splash and logo backgrounds, which differ in height and text size only.
void AddLogoTitle(engine::Object* background, float y, float size) {
    engine::Label* title =
        ViewBuilder::AddLabel(background, "lblGameTitle", "Halvane Heroes", size, {1000, 200});
    title->fontFamily = UITheme::FONT_TITLE;
    title->color = UITheme::LOGO_TEXT;
    engine::SetPosition(title->object(), {0, y});
}

CustomBackgrounds* BuildBackgrounds(engine::Object* holder) {
    // The holder spans its parent, which gives the children that fill it the full area.
    engine::EnsureRect(holder)->fillParent = true;
    auto* backgrounds = holder->AddComponent<CustomBackgrounds>();
    backgrounds->GameBackground = AddBackground(holder, "GameBackground", UITheme::GAME_BACKGROUND);
    backgrounds->SplashBackground = AddBackground(holder, "SplashBackground", UITheme::SPLASH_BACKGROUND);
    AddLogoTitle(backgrounds->SplashBackground->object(), 520, UITheme::LOGO_SIZE);
    engine::Image* emblem = ViewBuilder::AddPicture(backgrounds->SplashBackground->object(), "imgEmblem",
                                                    UITheme::SPLASH_PICTURE, {360, 360});
    engine::SetPosition(emblem->object(), {0, 130});
    // The clear colour leaves only the title visible, so the logo can be shown together with
    // another background. It is created last of the three and so drawn over the other two.
    backgrounds->Logo = AddBackground(holder, "Logo", engine::Color::Clear());
    AddLogoTitle(backgrounds->Logo->object(), 560, UITheme::TITLE_SIZE);
    return backgrounds;
}

// Sibling order is drawing order: full screens first, the top menu strip over them, then the
// dialogs that lie over a screen, and the loading overlay over everything.
CustomPanels* BuildPanels(engine::Object* holder) {
    engine::EnsureRect(holder)->fillParent = true;
    auto* p = holder->AddComponent<CustomPanels>();
    // The name given to each panel's object is its class name; keep the two equal, since the
    // scene's description promises that panels can be found that way.
    p->HomePanel = AddPanel<UIHomePanel>(holder, "UIHomePanel");
    p->LevelSelectionPanel = AddPanel<UILevelSelectionPanel>(holder, "UILevelSelectionPanel");
    p->GamePanel = AddPanel<UIGamePanel>(holder, "UIGamePanel");
    p->CatalogPanel = AddPanel<UICatalogPanel>(holder, "UICatalogPanel");
    p->LeaderboardPanel = AddPanel<UILeaderboardPanel>(holder, "UILeaderboardPanel");
    p->ShopPanel = AddPanel<UIShopPanel>(holder, "UIShopPanel");
    p->TeamPanel = AddPanel<UITeamPanel>(holder, "UITeamPanel");
    p->PortraitSelectionPanel = AddPanel<UIPortraitSelectionPanel>(holder, "UIPortraitSelectionPanel");
    p->SettingsPanel = AddPanel<UISettingsPanel>(holder, "UISettingsPanel");
    p->LoginPanel = AddPanel<UILoginPanel>(holder, "UILoginPanel");
    p->SetupPanel = AddPanel<UISetupPanel>(holder, "UISetupPanel");
    p->TopMenuPanel = AddPanel<UITopMenuPanel>(holder, "UITopMenuPanel");
    // Panels from here on cover the top menu strip. A new dialog belongs between this line and the
    // loading panel, a new full screen above the top menu.
    p->CustomizePanel = AddPanel<UICustomizePanel>(holder, "UICustomizePanel");
    p->TeamBenchPanel = AddPanel<UITeamBenchPanel>(holder, "UITeamBenchPanel");
    p->DailyRewardsPanel = AddPanel<UIDailyRewardsPanel>(holder, "UIDailyRewardsPanel");
    p->WheelRewardsPanel = AddPanel<UIWheelRewardsPanel>(holder, "UIWheelRewardsPanel");
    p->DailyQuestsPanel = AddPanel<UIDailyQuestsPanel>(holder, "UIDailyQuestsPanel");
    p->RateThisAppPanel = AddPanel<UIRateThisAppPanel>(holder, "UIRateThisAppPanel");
    p->LeaderboardRewardPanel = AddPanel<UILeaderboardRewardPanel>(holder, "UILeaderboardRewardPanel");
    p->ActionPanel = AddPanel<UIActionPanel>(holder, "UIActionPanel");
    p->TutorialPanel = AddPanel<UITutorialPanel>(holder, "UITutorialPanel");
    p->LoadingPanel = AddPanel<UILoadingPanel>(holder, "UILoadingPanel");
    return p;
}

} // namespace

// Returns plain pointers to components whose objects belong to the world. None of these roots is
// marked to survive a scene load, so the pointers must not be used once the scene has been
// unloaded.
GameSceneObjects GameScene::Load(engine::World& world, const std::function<void(GameManager&)>& wireHub) {
    GameSceneObjects scene;
    // The roots are created first so that the activation loop at the end can name them in an order
    // of its own, apart from the order in which they are filled.
    engine::Object* backgroundsObject = CreateInactive(world, "Backgrounds");
    engine::Object* panelsObject = CreateInactive(world, "Panels");
    engine::Object* switcherObject = CreateInactive(world, "PanelsManager");
    engine::Object* hubObject = CreateInactive(world, "GameManager");
    engine::Object* machineObject = CreateInactive(world, "GameSpecificGameSceneFSM");
    engine::Object* audioObject = CreateInactive(world, "AudioManager");
    engine::Object* adsObject = CreateInactive(world, "MediationAdsManager");

    scene.backgrounds = BuildBackgrounds(backgroundsObject);
    scene.panels = BuildPanels(panelsObject);
    // The switcher gathers its registry on its first call and keeps it, so the panels and
    // backgrounds have to exist before anything uses it.
    scene.panelsManager = switcherObject->AddComponent<Halvane::PanelsManager>();
    scene.panelsManager->customPanels = scene.panels;
    scene.panelsManager->Backgrounds = scene.backgrounds;
    scene.hub = hubObject->AddComponent<GameManager>();
    scene.hub->audioManager = AudioManager::Build(audioObject);
    scene.hub->mediationAdsManager = adsObject->AddComponent<Halvane::MediationAdsManager>();
    // This object is not in the activation loop and stays inactive: it serves as a store of
    // tables. The hub and the two managers below receive addresses of its members, so it has to
    // live as long as they use them.
    auto* visualTables = CreateInactive(world, "VisualTables")->AddComponent<SceneVisualTables>();
    scene.hub->scriptableObjectHeroes = &visualTables->heroes;
    scene.hub->scriptableObjectShop = &visualTables->shop;
    scene.hub->scriptableObjectEffects = &visualTables->effects;
    // Created with CreateObject rather than CreateInactive, so this object and the next are not in
    // the activation loop either. Both need the hero table and must come after it.
    scene.hub->listElementsManager = ListElementsManager::AddTo(world.CreateObject("ListElementsManager"), &visualTables->heroes);
    scene.hub->cardsManager = CardsManager::AddTo(world.CreateObject("CardsManager"), &visualTables->heroes);
    // The argument may be left out, and calling an empty std::function throws. The call comes
    // after the audio and ads fields are set, so wireHub can also replace those.
    if (wireHub) {
        wireHub(*scene.hub);
    }
    scene.stateMachine = machineObject->AddComponent<GameSpecificGameSceneFSM>();
    // Both references must be set before the machine is activated, because that is when it binds
    // its states and creates the controllers.
    scene.stateMachine->panelsManager = scene.panelsManager;
    scene.stateMachine->gameManager = scene.hub;

    // The hub copies its fields before the machine creates the controllers.
    for (engine::Object* object :
         {audioObject, adsObject, backgroundsObject, panelsObject, switcherObject, hubObject, machineObject}) {
        // Audio and ads wake before the hub that refers to them, and the machine wakes last. Only
        // roots are switched on: the objects of the single panels and backgrounds get no
        // SetActive(true) here, as showing them is the switcher's work.
        object->SetActive(true);
    }
    return scene;
}
