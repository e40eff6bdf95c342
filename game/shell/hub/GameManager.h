#pragma once
// The hub of the game scene: the one place every controller, shared manager and panel is reached
// from. Its statics are filled once, when the game scene is built, and live for the whole process.
//
// Each screen defines its own controller in its folder, nested here:
//
//   // game/screens/shop/ShopManager.h
//   class GameManager::ShopManager : public engine::Component {
//   public:
//       void Init();      // AttachEvents(true) and the screen's work
//       void Dispose();   // AttachEvents(false)
//   };
//
// Controllers reach the shared managers and panels through the statics (`_customPanels`,
// `_sessionDataManager`, ...) and change screens only with `_gameState->ChangeState(...)`. Other
// code uses the read-only accessors (`GameManager::Shop()`) or the statics.
//
// Inside GameManager and its controllers the accessors `Team()` and `Settings()` hide the records
// of the same name: write `::Team` and `::Settings` there for the battle team and hero settings.

#include "game/shell/fsm/GameSceneStateMachine.h"
#include "game/shell/services/BaseManager.h"

class CustomPanels;
class PlayerPrefsManager;
class AnalyticsManager;
class ScriptableObjectHeroes;
class ScriptableObjectShop;
class ScriptableObjectEffects;
class AudioManager;
class CardsManager;
class ListElementsManager;
class DotsBoardManager;
class MatchControls;

namespace Halvane {
class MediationAdsManager;
class PlayFabManager;
class SessionDataManager;
class PanelsManager;
} // namespace Halvane

class GameManager : public BaseManager {
public:
    class LoginManager;
    class SetupManager;
    class TopMenuManager;
    class HomeManager;
    class MyGameManager;
    class ActionManager;
    class ShopManager;
    class SettingsManager;
    class DailyRewardsManager;
    class WheelRewardsManager;
    class DailyQuestsManager;
    class RateThisAppManager;
    class TutorialManager;
    class CatalogManager;
    class LevelSelectionManager;
    class CustomizeManager;
    class TeamManager;
    class TeamBenchManager;
    class PortraitSelectionManager;
    class LeaderboardManager;
    class LeaderboardRewardManager;
    class CommonMethods;

    // Set by the scene that builds the hub; copied to the statics when the component is created.
    Halvane::MediationAdsManager* mediationAdsManager = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    Halvane::PlayFabManager* playFabManager = nullptr;
    Halvane::SessionDataManager* sessionDataManager = nullptr;
    PlayerPrefsManager* playerPrefsManager = nullptr;
    ScriptableObjectHeroes* scriptableObjectHeroes = nullptr;
    ScriptableObjectShop* scriptableObjectShop = nullptr;
    ScriptableObjectEffects* scriptableObjectEffects = nullptr;
    AudioManager* audioManager = nullptr;
    CardsManager* cardsManager = nullptr;
    ListElementsManager* listElementsManager = nullptr;
    DotsBoardManager* dotsBoardManager = nullptr;

    // Copies the instance fields to the statics.
    void Awake() override;
    void OnDestroy() override;

    // Stores the panels and the machine, then adds one controller per screen to the hub's object,
    // in the fixed order login, setup, top menu, home, match, action, shop, settings, daily rewards,
    // wheel of rewards, daily quests, rate-this-app, tutorial, catalog, level selection, customise,
    // team, team bench, portrait selection, leaderboard, leaderboard reward. Controllers start inert.
    // Does nothing (logged) when no hub exists in the world or it has been called before.
    // Defined with the scene (game/shell/scene/HubControllers.cpp), above every controller.
    static void Init(CustomPanels* panels, GameSceneStateMachine* stateFSM);

    static LoginManager* Login() { return _login; }
    static SetupManager* Setup() { return _setup; }
    static TopMenuManager* TopMenu() { return _topMenu; }
    static HomeManager* Menu() { return _homeManager; }
    static MyGameManager* Game() { return _game; }
    static ActionManager* Action() { return _action; }
    static ShopManager* Shop() { return _shop; }
    static SettingsManager* Settings() { return _settings; }
    static DailyRewardsManager* DailyRewards() { return _loginRewards; }
    static WheelRewardsManager* WheelRewards() { return _wheelRewards; }
    static DailyQuestsManager* DailyQuests() { return _dailyQuests; }
    static RateThisAppManager* RateThisApp() { return _rateThisApp; }
    static TutorialManager* Tutorial() { return _tutorial; }
    static CatalogManager* Catalog() { return _catalog; }
    static LevelSelectionManager* LevelSelection() { return _levelSelection; }
    static CustomizeManager* Customize() { return _customize; }
    static TeamManager* Team() { return _team; }
    static TeamBenchManager* TeamBench() { return _teamBench; }
    static PortraitSelectionManager* PortraitSelection() { return _portraitSelection; }
    static LeaderboardManager* Leaderboard() { return _leaderboard; }
    static LeaderboardRewardManager* LeaderboardReward() { return _leaderboardReward; }

    static inline Halvane::MediationAdsManager* _mediationAdsManager = nullptr;
    static inline AnalyticsManager* _analyticsManager = nullptr;
    static inline Halvane::PlayFabManager* _playFabManager = nullptr;
    static inline Halvane::SessionDataManager* _sessionDataManager = nullptr;
    static inline PlayerPrefsManager* _playerPrefsManager = nullptr;
    static inline ScriptableObjectHeroes* _scriptableObjectHeroes = nullptr;
    static inline ScriptableObjectShop* _scriptableObjectShop = nullptr;
    static inline ScriptableObjectEffects* _scriptableObjectEffects = nullptr;
    static inline AudioManager* _audioManager = nullptr;
    static inline CardsManager* _cardsManager = nullptr;
    static inline ListElementsManager* _listElementsManager = nullptr;
    static inline DotsBoardManager* _dotsBoardManager = nullptr;

    static inline CustomPanels* _customPanels = nullptr;
    static inline GameSceneStateMachine* _gameState = nullptr;
    // The panel switcher of the game scene; the loading overlay shows itself through it.
    static inline Halvane::PanelsManager* _panelsManager = nullptr;

    static inline LoginManager* _login = nullptr;
    static inline SetupManager* _setup = nullptr;
    static inline TopMenuManager* _topMenu = nullptr;
    static inline HomeManager* _homeManager = nullptr;
    static inline MyGameManager* _game = nullptr;
    // The same controller as _game, as the screens below the match see it.
    static inline MatchControls* _matchControls = nullptr;
    static inline ActionManager* _action = nullptr;
    static inline ShopManager* _shop = nullptr;
    static inline SettingsManager* _settings = nullptr;
    static inline DailyRewardsManager* _loginRewards = nullptr;
    static inline WheelRewardsManager* _wheelRewards = nullptr;
    static inline DailyQuestsManager* _dailyQuests = nullptr;
    static inline RateThisAppManager* _rateThisApp = nullptr;
    static inline TutorialManager* _tutorial = nullptr;
    static inline CatalogManager* _catalog = nullptr;
    static inline LevelSelectionManager* _levelSelection = nullptr;
    static inline CustomizeManager* _customize = nullptr;
    static inline TeamManager* _team = nullptr;
    static inline TeamBenchManager* _teamBench = nullptr;
    static inline PortraitSelectionManager* _portraitSelection = nullptr;
    static inline LeaderboardManager* _leaderboard = nullptr;
    static inline LeaderboardRewardManager* _leaderboardReward = nullptr;

private:
    // Forgets every static: the scene is gone (the end of the process, or a test's world).
    static void ClearStatics();
};
