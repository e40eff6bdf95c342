/*
 * Publishes the hub's shared managers as statics and takes them down again. Awake copies the
 * twelve pointers set on the instance, so they must be assigned before it runs; the panels, the
 * state machine and the controllers are left for Init. OnDestroy clears both groups through
 * ClearStatics, which only drops the pointers and deletes nothing.
 */
#include "game/shell/hub/GameManager.h"

void GameManager::Awake() {
    _mediationAdsManager = mediationAdsManager;
    _analyticsManager = analyticsManager;
    _playFabManager = playFabManager;
    _sessionDataManager = sessionDataManager;
    _playerPrefsManager = playerPrefsManager;
    _scriptableObjectHeroes = scriptableObjectHeroes;
    _scriptableObjectShop = scriptableObjectShop;
    _scriptableObjectEffects = scriptableObjectEffects;
    _audioManager = audioManager;
    _cardsManager = cardsManager;
    _listElementsManager = listElementsManager;
    _dotsBoardManager = dotsBoardManager;
}

void GameManager::OnDestroy() {
    ClearStatics();
}

// A static added to the header needs its line here too, or it would still point into the old scene
// after the hub is destroyed.
void GameManager::ClearStatics() {
    _mediationAdsManager = nullptr;
    _analyticsManager = nullptr;
    _playFabManager = nullptr;
    _sessionDataManager = nullptr;
    _playerPrefsManager = nullptr;
    _scriptableObjectHeroes = nullptr;
    _scriptableObjectShop = nullptr;
    _scriptableObjectEffects = nullptr;
    _audioManager = nullptr;
    _cardsManager = nullptr;
    _listElementsManager = nullptr;
    _dotsBoardManager = nullptr;
    _customPanels = nullptr;
    _gameState = nullptr;
    _panelsManager = nullptr;
    _login = nullptr;
    _setup = nullptr;
    _topMenu = nullptr;
    _homeManager = nullptr;
    _game = nullptr;
    // Second pointer to the controller behind _game, so the two are cleared together.
    _matchControls = nullptr;
    _action = nullptr;
    _shop = nullptr;
    _settings = nullptr;
    _loginRewards = nullptr;
    _wheelRewards = nullptr;
    _dailyQuests = nullptr;
    _rateThisApp = nullptr;
    _tutorial = nullptr;
    _catalog = nullptr;
    _levelSelection = nullptr;
    _customize = nullptr;
    _team = nullptr;
    _teamBench = nullptr;
    _portraitSelection = nullptr;
    _leaderboard = nullptr;
    _leaderboardReward = nullptr;
}
