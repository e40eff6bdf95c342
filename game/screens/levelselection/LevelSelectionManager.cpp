#include "game/screens/levelselection/LevelSelectionManager.h"

#include "game/data/records/CustomEnums.h"
#include "game/battle/match/MyGameManager.h"
#include "game/screens/levelselection/UILevelSelectionPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::LevelSelectionManager::Init() {
    AttachEvents(true);
}

void GameManager::LevelSelectionManager::Dispose() {
    AttachEvents(false);
}

void GameManager::LevelSelectionManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->LevelSelectionPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnStartGame,
                         [] { _game->SetGameTypeToStart(CustomEnums::GameType::Story); });
    ScreenEvents::Attach(attach, fields.BtnStageBack, [] { _gameState->ChangeState(State::Home); });
}
