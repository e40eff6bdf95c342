/*
 * Connects the states of the game scene to the panels they open and close. Awake walks a table of
 * states and views, binds the handlers, then hands the panels and the machine to
 * GameManager::Init. All this happens before the base class's Start asks for Login, so the first
 * screen already opens through a bound handler. The handlers keep pointers to the panels, which
 * therefore have to be wired before Awake and stay alive while the machine can change state.
 */
#include "game/shell/fsm/GameSpecificGameSceneFSM.h"

#include "engine/core/Log.h"
#include "game/battle/screen/UIGamePanel.h"
#include "game/screens/catalog/UICatalogPanel.h"
#include "game/screens/dailyquests/UIDailyQuestsPanel.h"
#include "game/screens/dailyrewards/UIDailyRewardsPanel.h"
#include "game/screens/home/UIHomePanel.h"
#include "game/screens/leaderboard/UILeaderboardPanel.h"
#include "game/screens/leaderboardreward/UILeaderboardRewardPanel.h"
#include "game/screens/levelselection/UILevelSelectionPanel.h"
#include "game/screens/portraitselection/UIPortraitSelectionPanel.h"
#include "game/screens/ratethisapp/UIRateThisAppPanel.h"
#include "game/screens/settings/UISettingsPanel.h"
#include "game/screens/shop/UIShopPanel.h"
#include "game/screens/team/UITeamPanel.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/screens/tutorial/UITutorialPanel.h"
#include "game/screens/wheelrewards/UIWheelRewardsPanel.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/loading/UISetupPanel.h"
#include "game/shell/login/UILoginPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"

#include <string>
#include <vector>

using State = GameSpecificGameSceneFSMState;

namespace {

// The position in the list is the state's numeric value, so the loop has to run from 0 without
// gaps.
std::vector<std::string> StateNames() {
    std::vector<std::string> names;
    for (int i = 0; i < GAME_SCENE_STATE_COUNT; ++i) {
        names.emplace_back(GetStateName(static_cast<State>(i)));
    }
    return names;
}

// One row of the table. The view is a function rather than a pointer because the panels do not
// exist yet when the table is built; it is called during binding. The lambdas capture nothing and
// spell out their return type, which lets them convert to this one pointer type whatever panel
// class the field has.
struct ScreenState {
    State state;
    BaseScreenPanel* (*view)(CustomPanels&);
};

// None and ErrorLoading open no screen.
const ScreenState SCREEN_STATES[] = {
    {State::Login, [](CustomPanels& p) -> BaseScreenPanel* { return p.LoginPanel; }},
    {State::Setup, [](CustomPanels& p) -> BaseScreenPanel* { return p.SetupPanel; }},
    {State::Home, [](CustomPanels& p) -> BaseScreenPanel* { return p.HomePanel; }},
    {State::LevelSelection, [](CustomPanels& p) -> BaseScreenPanel* { return p.LevelSelectionPanel; }},
    {State::Game, [](CustomPanels& p) -> BaseScreenPanel* { return p.GamePanel; }},
    {State::Settings, [](CustomPanels& p) -> BaseScreenPanel* { return p.SettingsPanel; }},
    {State::DailyRewards, [](CustomPanels& p) -> BaseScreenPanel* { return p.DailyRewardsPanel; }},
    {State::WheelRewards, [](CustomPanels& p) -> BaseScreenPanel* { return p.WheelRewardsPanel; }},
    {State::DailyQuests, [](CustomPanels& p) -> BaseScreenPanel* { return p.DailyQuestsPanel; }},
    {State::RateThisApp, [](CustomPanels& p) -> BaseScreenPanel* { return p.RateThisAppPanel; }},
    {State::Tutorial, [](CustomPanels& p) -> BaseScreenPanel* { return p.TutorialPanel; }},
    {State::Catalog, [](CustomPanels& p) -> BaseScreenPanel* { return p.CatalogPanel; }},
    {State::Leaderboard, [](CustomPanels& p) -> BaseScreenPanel* { return p.LeaderboardPanel; }},
    {State::LeaderboardReward, [](CustomPanels& p) -> BaseScreenPanel* { return p.LeaderboardRewardPanel; }},
    {State::Shop, [](CustomPanels& p) -> BaseScreenPanel* { return p.ShopPanel; }},
    {State::Team, [](CustomPanels& p) -> BaseScreenPanel* { return p.TeamPanel; }},
    {State::PortraitSelection, [](CustomPanels& p) -> BaseScreenPanel* { return p.PortraitSelectionPanel; }},
};

} // namespace

// The machine rests in None, which has no view, until Start requests the starting state.
GameSpecificGameSceneFSM::GameSpecificGameSceneFSM() : GameFSM(State::None, StateNames()) {}

void GameSpecificGameSceneFSM::Awake() {
    if (panelsManager == nullptr || panelsManager->customPanels == nullptr) {
        // Leaving here skips both the bindings and GameManager::Init. Start still runs afterwards
        // and changes to Login, but no handler opens a view.
        engine::LogWarning(
            "GameSpecificGameSceneFSM: no panel switcher with panels wired; no screen will open");
        return;
    }
    BindScreenStates();
    // Set before Init, so that the controllers created there can already reach the panel switcher.
    GameManager::_panelsManager = panelsManager;
    GameManager::Init(panelsManager->customPanels, m_Fsm.get());
}

void GameSpecificGameSceneFSM::BindScreenStates() {
    CustomPanels& panels = *panelsManager->customPanels;
    for (const ScreenState& screen : SCREEN_STATES) {
        BaseScreenPanel* view = screen.view(panels);
        // A missing panel costs only its own screen: the state stays enterable and the remaining
        // rows are still bound.
        if (view == nullptr) {
            engine::LogWarning("GameSpecificGameSceneFSM: the " + std::string(GetStateName(screen.state)) +
                               " state has no view; entering it shows nothing");
            continue;
        }
        // The view is copied into both handlers because the loop variable ends with each pass.
        // gameManager and panelsManager are read through this at the moment of entry, so a value
        // assigned after binding is still picked up.
        m_Fsm->Bind(screen.state, {.enter = [this, view] { view->InitPanel(gameManager, panelsManager); },
                                   .exit = [view] { view->DisposePanel(); }});
    }
    // The top menu strip opens each time loading is left, before the first menu screen.
    m_Fsm->BindExit(State::Setup, [this, &panels] {
        // Here the panel fields are read when Setup is left, not at binding as in the loop. The
        // captured panels is a reference to the CustomPanels object itself, so it remains usable
        // after this method returns. Either panel may be absent without stopping the other.
        if (panels.SetupPanel != nullptr) {
            panels.SetupPanel->DisposePanel();
        }
        if (panels.TopMenuPanel != nullptr) {
            panels.TopMenuPanel->InitPanel(gameManager, panelsManager);
        }
    });
}
