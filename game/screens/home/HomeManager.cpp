/*
 * Connects the home screen's buttons to their destinations and decides what else an opening
 * starts. Init prepares the top menu, binds the buttons and then picks between the tutorial and
 * the rate prompt with music. Both delayed openings share the handle `pending`, which Init and
 * Dispose stop, so none outlives its visit. Most handlers change the game state directly; the
 * endless battle goes through the match controls, which also take the kind of match.
 */
#include "game/screens/home/HomeManager.h"

#include "game/ads/MediationAdsManager.h"
#include "game/audio/AudioManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/home/UIHomePanel.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/shell/hub/ActionManager.h"
#include "game/shell/hub/MatchControls.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/UtilsDeviceCommand.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::HomeManager::Init() {
    if (_topMenu != nullptr) {
        _topMenu->ShowHomeBackground();
        _topMenu->ShowProfileInfo(true);
        _topMenu->ShowBtnSettings(true);
    }
    // Opened again in place, each button still keeps one handler.
    AttachEvents(false);
    AttachEvents(true);
    // The tutorial, the prompt and the music all depend on session data; without it the buttons
    // are bound and work, but nothing else starts.
    if (_sessionDataManager == nullptr) {
        return;
    }
    // An opening still waiting from an earlier Init is dropped, or it could fire beside the one
    // chosen below.
    StopRoutine(pending);
    pending = {};
    if (_sessionDataManager->HasToShowHomeTutorial() && _tutorial != nullptr) {
        // The return below skips the prompt and the music. When the tutorial ends, its callback
        // changes the state to Home, and the next Init goes on to them once the tutorial flag is
        // off.
        pending = StartRoutine(_tutorial->SetTutorialToShow(TutorialChapterIdEnum::Home, OnHomeTutorialFinished()));
        return;
    }
    // The prompt does not hold back the music: it waits in its routine while PlayMusic runs at
    // once.
    if (_sessionDataManager->GetIsFirstTimeGameWon()) {
        pending = StartRoutine(ShowRateThisApp());
    }
    PlayMusic();
}

void GameManager::HomeManager::Dispose() {
    AttachEvents(false);
    // The tutorial and the prompt belong to the home screen: leaving it within their half second
    // drops them, and their flags stay for the next visit.
    StopRoutine(pending);
    pending = {};
}

void GameManager::HomeManager::Update() {
    // The state is checked before the key is polled, so a press made on another screen is not
    // handled here.
    if (_gameState != nullptr && _gameState->currentState() == State::Home &&
        Halvane::Utils::DeviceCommand::IsBackButtonClicked() && _action != nullptr) {
        _action->DeviceBackButton();
    }
}

// Made on first use and kept in a member. The returned reference stays valid for as long as this
// manager lives, even if the tutorial's routine holds on to it across its wait.
const std::function<void()>& GameManager::HomeManager::OnHomeTutorialFinished() {
    if (!onHomeTutorialFinished) {
        onHomeTutorialFinished = [] { _gameState->ChangeState(State::Home); };
    }
    return onHomeTutorialFinished;
}

engine::Routine GameManager::HomeManager::ShowRateThisApp() {
    co_await engine::WaitForSeconds(HANDOVER_DELAY_SECONDS);
    // Cleared after the wait, so a routine stopped by Dispose leaves the prompt due, and before
    // the state change, so returning home does not ask again.
    _sessionDataManager->SetIsFirstTimeGameWon(false);
    _gameState->ChangeState(State::RateThisApp);
}

void GameManager::HomeManager::PlayMusic() {
    if (_audioManager != nullptr) {
        // Uses the session without a check; Init has returned earlier if there is none.
        _audioManager->StartMainMusic(_sessionDataManager->IsMusicVolumeOn());
    }
}

void GameManager::HomeManager::OpenLevelSelection() { _gameState->ChangeState(State::LevelSelection); }
void GameManager::HomeManager::StartEndlessBattle() { _matchControls->SetGameTypeToStart(CustomEnums::GameType::Endless); }
void GameManager::HomeManager::OpenDailyRewards() { _gameState->ChangeState(State::DailyRewards); }
void GameManager::HomeManager::OpenDailyQuests() { _gameState->ChangeState(State::DailyQuests); }
void GameManager::HomeManager::OpenWheelRewards() { _gameState->ChangeState(State::WheelRewards); }
void GameManager::HomeManager::GoToShopPanel() { _gameState->ChangeState(State::Shop); }
void GameManager::HomeManager::GoToCatalogPanel() { _gameState->ChangeState(State::Catalog); }
void GameManager::HomeManager::GoToTeamPanel() { _gameState->ChangeState(State::Team); }
void GameManager::HomeManager::GoToLeaderboard() { _gameState->ChangeState(State::Leaderboard); }
void GameManager::HomeManager::GoToLeaderboardReward() { _gameState->ChangeState(State::LeaderboardReward); }
void GameManager::HomeManager::TestAdsSuite() { Halvane::MediationAdsManager::ShowTestSuiteMain(); }

void GameManager::HomeManager::AttachEvents(bool attach) {
    // Needs the panels to exist and the home panel to be built, since the buttons are read from
    // its Fields.
    const auto& fields = _customPanels->HomePanel->Fields;
    // Turns a member function into a plain callback. The inner lambda copies `this` and the
    // pointer, so it does not depend on `bind` after this method returns.
    auto bind = [this](void (HomeManager::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    ScreenEvents::Attach(attach, fields.BtnLevelSelection, bind(&HomeManager::OpenLevelSelection));
    ScreenEvents::Attach(attach, fields.BtnEndlessBattle, bind(&HomeManager::StartEndlessBattle));
    ScreenEvents::Attach(attach, fields.BtnDailyLoginRewards, bind(&HomeManager::OpenDailyRewards));
    ScreenEvents::Attach(attach, fields.BtnDailyQuests, bind(&HomeManager::OpenDailyQuests));
    ScreenEvents::Attach(attach, fields.BtnWheelRewards, bind(&HomeManager::OpenWheelRewards));
    ScreenEvents::Attach(attach, fields.BtnShop, bind(&HomeManager::GoToShopPanel));
    ScreenEvents::Attach(attach, fields.BtnCatalog, bind(&HomeManager::GoToCatalogPanel));
    ScreenEvents::Attach(attach, fields.BtnTeam, bind(&HomeManager::GoToTeamPanel));
    ScreenEvents::Attach(attach, fields.BtnLeaderboard, bind(&HomeManager::GoToLeaderboard));
    ScreenEvents::Attach(attach, fields.BtnLeaderboardReward, bind(&HomeManager::GoToLeaderboardReward));
    // Bound like the rest, although UIHomePanel::InitPanel keeps this button hidden.
    ScreenEvents::Attach(attach, fields.BtnTestAdsSuite, bind(&HomeManager::TestAdsSuite));
}
