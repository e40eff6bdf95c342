#include "game/screens/home/HomeManager.h"

#include "game/data/records/CustomEnums.h"
#include "game/battle/match/MyGameManager.h"
#include "game/screens/home/UIHomePanel.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/shell/hub/ActionManager.h"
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
    AttachEvents(true);
}

void GameManager::HomeManager::Dispose() {
    AttachEvents(false);
}

void GameManager::HomeManager::Update() {
    if (_gameState != nullptr && _gameState->currentState() == State::Home &&
        Halvane::Utils::DeviceCommand::IsBackButtonClicked() && _action != nullptr) {
        _action->DeviceBackButton();
    }
}

void GameManager::HomeManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->HomePanel->Fields;
    auto goTo = [](State state) { return [state] { _gameState->ChangeState(state); }; };
    ScreenEvents::Attach(attach, fields.BtnLevelSelection, goTo(State::LevelSelection));
    ScreenEvents::Attach(attach, fields.BtnEndlessBattle,
                         [] { _game->SetGameTypeToStart(CustomEnums::GameType::Endless); });
    ScreenEvents::Attach(attach, fields.BtnDailyLoginRewards, goTo(State::DailyRewards));
    ScreenEvents::Attach(attach, fields.BtnDailyQuests, goTo(State::DailyQuests));
    ScreenEvents::Attach(attach, fields.BtnWheelRewards, goTo(State::WheelRewards));
    ScreenEvents::Attach(attach, fields.BtnShop, goTo(State::Shop));
    ScreenEvents::Attach(attach, fields.BtnCatalog, goTo(State::Catalog));
    ScreenEvents::Attach(attach, fields.BtnTeam, goTo(State::Team));
    ScreenEvents::Attach(attach, fields.BtnLeaderboard, goTo(State::Leaderboard));
    ScreenEvents::Attach(attach, fields.BtnLeaderboardReward, goTo(State::LeaderboardReward));
    // The ads test suite exists only in the ads SDK's debug builds; the button stays hidden.
    ScreenEvents::Attach(attach, fields.BtnTestAdsSuite, [] {});
}
