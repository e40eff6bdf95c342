// GameManager::Init: the hub's controllers, one per screen and the match's, created in their
// fixed order. It is built with the scene, above every controller's library (the match controller
// reaches the menu screens, so they cannot link it).
#include "game/shell/hub/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/match/MoveHint.h"
#include "game/battle/match/MyGameManager.h"
#include "game/screens/catalog/CatalogManager.h"
#include "game/screens/customize/CustomizeManager.h"
#include "game/screens/dailyquests/DailyQuestsManager.h"
#include "game/screens/dailyrewards/DailyRewardsManager.h"
#include "game/screens/home/HomeManager.h"
#include "game/screens/leaderboard/LeaderboardManager.h"
#include "game/screens/leaderboardreward/LeaderboardRewardManager.h"
#include "game/screens/levelselection/LevelSelectionManager.h"
#include "game/screens/portraitselection/PortraitSelectionManager.h"
#include "game/screens/ratethisapp/RateThisAppManager.h"
#include "game/screens/settings/SettingsManager.h"
#include "game/screens/shop/ShopManager.h"
#include "game/screens/team/TeamBenchManager.h"
#include "game/screens/team/TeamManager.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/screens/wheelrewards/WheelRewardsManager.h"
#include "game/shell/hub/ActionManager.h"
#include "game/shell/loading/SetupManager.h"
#include "game/shell/login/LoginManager.h"

// Finds the hub in the current world and adds the controllers to its object. Both early returns
// come before any field is changed, so a refused call leaves the earlier state as it was.
void GameManager::Init(CustomPanels* panels, GameSceneStateMachine* stateFSM) {
    engine::World* world = engine::World::Current();
    // The true argument also finds a hub whose object is inactive. Without a world the result is
    // null, so both cases end in the same warning.
    GameManager* hub = world != nullptr ? world->FindComponentOfType<GameManager>(true) : nullptr;
    if (hub == nullptr || hub->object() == nullptr) {
        engine::LogWarning("GameManager::Init: no hub in the scene; build the GameManager object first");
        return;
    }
    // The login controller is the first one created, so its field stands for the whole set. A
    // second call is dropped entirely: its panels and state machine are not taken over either.
    if (_login != nullptr) {
        engine::LogWarning("GameManager::Init: the controllers exist already; the second call is ignored");
        return;
    }
    // Stored before the first controller exists, so one that reads them while being created finds
    // them set.
    _customPanels = panels;
    _gameState = stateFSM;
    // The controllers share the hub's object, next to the services added by ConfigureGameServices,
    // and so go when it goes.
    engine::Object* holder = hub->object();
    // Each field is set only once its AddComponent returns. While the setup controller is being
    // created, for example, the login field is set but the top menu's is not yet, so code that
    // runs at creation must not count on controllers further down.
    _login = holder->AddComponent<LoginManager>();
    _setup = holder->AddComponent<SetupManager>();
    _topMenu = holder->AddComponent<TopMenuManager>();
    _homeManager = holder->AddComponent<HomeManager>();
    _game = holder->AddComponent<MyGameManager>();
    // A second pointer to the match controller just created, not another component; the two have
    // to change together.
    _matchControls = _game;
    _action = holder->AddComponent<ActionManager>();
    _shop = holder->AddComponent<ShopManager>();
    _settings = holder->AddComponent<SettingsManager>();
    _loginRewards = holder->AddComponent<DailyRewardsManager>();
    _wheelRewards = holder->AddComponent<WheelRewardsManager>();
    _dailyQuests = holder->AddComponent<DailyQuestsManager>();
    _rateThisApp = holder->AddComponent<RateThisAppManager>();
    _tutorial = holder->AddComponent<TutorialManager>();
    _catalog = holder->AddComponent<CatalogManager>();
    _levelSelection = holder->AddComponent<LevelSelectionManager>();
    _customize = holder->AddComponent<CustomizeManager>();
    _team = holder->AddComponent<TeamManager>();
    _teamBench = holder->AddComponent<TeamBenchManager>();
    _portraitSelection = holder->AddComponent<PortraitSelectionManager>();
    _leaderboard = holder->AddComponent<LeaderboardManager>();
    // The last controller kept in a field. A new screen's controller belongs above the next step,
    // whose component has to stay last.
    _leaderboardReward = holder->AddComponent<LeaderboardRewardManager>();
    // Not a screen's controller: it watches the match's turns, so it comes after them all.
    holder->AddComponent<MoveHint>();
}
