#include "game/battle/match/MyGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Input.h"
#include "game/art/BoardArt.h"
#include "game/audio/AudioManager.h"
#include "game/battle/screen/AnimatorManager.h"
#include "game/battle/screen/CharactersContainersPrefabs.h"
#include "game/battle/screen/UIGamePanel.h"
#include "game/board/Dot.h"
#include "game/board/view/BoardTemplates.h"
#include "game/board/view/DotsBoardView.h"
#include "game/data/prefs/AnalyticsManager.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/shell/hub/ActionManager.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/UtilsDeviceCommand.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/shell/visual/ScriptableObjectHeroes.h"

#include <algorithm>

using State = GameSpecificGameSceneFSMState;
using GameStatus = CustomEnums::GameStatus;
using GameType = CustomEnums::GameType;
namespace UI = Halvane::Utils::UserInterface;

GameManager::MyGameManager::MyGameManager() = default;
GameManager::MyGameManager::~MyGameManager() = default;

UIGamePanel* GameManager::MyGameManager::View() const {
    return _customPanels != nullptr ? _customPanels->GamePanel : nullptr;
}

void GameManager::MyGameManager::Awake() {
    if (UIGamePanel* view = View()) {
        view->controller = this;
    }
}

void GameManager::MyGameManager::Init() {
    if (_sessionDataManager == nullptr) {
        engine::LogWarning("MyGameManager: no session data, the match cannot start");
        return;
    }
    if (_audioManager != nullptr) {
        _audioManager->StartMainMusic(_sessionDataManager->IsMusicVolumeOn());
    }
    gameType = _sessionDataManager->GetGameType();

    const bool tutorialFirst = gameType == GameType::Story ? _sessionDataManager->HasToShowGameTutorial()
                                                           : _sessionDataManager->HasToShowEndlessTutorial();
    if (tutorialFirst && _tutorial != nullptr && _gameState != nullptr) {
        // Shown once even when it is left half-way; coming back opens the match anew.
        if (gameType == GameType::Story) {
            _sessionDataManager->SetHasToShowGameTutorial(false);
        } else {
            _sessionDataManager->SetHasToShowEndlessTutorial(false);
        }
        const TutorialChapterIdEnum chapter =
            gameType == GameType::Story ? TutorialChapterIdEnum::Game : TutorialChapterIdEnum::Endless;
        StartRoutine(_tutorial->SetTutorialToShow(chapter, [] { _gameState->ChangeState(State::Game); }));
        return;
    }

    CreateAnimators();
    canGetReward = false;
    matchEnded = false;
    pausedByPlayer = false;
    bonusClaimed = false;
    bonusClaimInFlight = false;
    winReportInFlight = false;
    winReported = false;
    // Nobody's turn until the splash's start button. The status from before (the match record's
    // first value, or a give-up in the player's turn) would let the back key pause a match that
    // has not started, and the pause would take the splash's place with nothing left to start.
    SetGameStatus(GameStatus::Paused);
    endlessEnemies.clear();
    if (gameType == GameType::Endless) {
        endlessEnemies = _sessionDataManager->GetEndlessEnemies();
    }
    EnsureBoard();
    AttachEvents(true);
    AttachAdEvents(true);

    UIGamePanel* view = View();
    if (view != nullptr && _scriptableObjectHeroes != nullptr) {
        if (const std::string* portrait =
                _scriptableObjectHeroes->GetSprite(_sessionDataManager->GetSelectedPortraitId())) {
            view->SetPlayerPortrait(*portrait);
        }
        const auto& enemies = _sessionDataManager->GetCurrentLevel().Enemies;
        if (gameType == GameType::Story && enemies.size() >= SLOTS) {
            if (const std::string* portrait = _scriptableObjectHeroes->GetSprite(enemies[SLOTS - 1])) {
                view->SetEnemyPortrait(*portrait);
            }
        }
    }
    const auto enemyPictures = EnemyPictures();
    if (enemyPictures.size() < SLOTS) {
        engine::LogWarning("MyGameManager: fewer than four enemies, the match cannot start");
        return;
    }
    if (view != nullptr) {
        view->ShowBattleVsSplashPanel("", 1, 1, TeamPictures(), enemyPictures);
    }
}

void GameManager::MyGameManager::Dispose() {
    engine::Time::SetTimeScale(1.0f);
    AttachEvents(false);
    AttachAdEvents(false);
    interstitialGuard.Disarm();
    StopAllRoutines();
    turnChain = {};
    startChain = {};
    DestroyAnimators();
    if (dotsBoard != nullptr) {
        dotsBoard->EmptyBoard();
    }
    pausedByPlayer = false;
    boardBusy = false;
}

void GameManager::MyGameManager::Update() {
    if (_gameState != nullptr && _gameState->currentState() == State::Game && CanStartMove() && autoplay &&
        dotsBoard != nullptr) {
        if (auto pair = bot.BestMove(dotsBoard->Rules())) {
            TryMove(*pair);
        }
    }
    if (_gameState != nullptr && _gameState->currentState() == State::Game && CanStartMove()) {
        const Direction direction = Swipe();
        if (direction == Direction::UP || direction == Direction::DOWN || direction == Direction::LEFT ||
            direction == Direction::RIGHT) {
            if (_currentIndicator) {
                engine::Destroy(_currentIndicator.get());
            }
            if (auto pair = GetDotsToSwap(direction)) {
                TryMove(*pair);
            }
        }
    }
    if (Halvane::Utils::DeviceCommand::IsBackButtonClicked() && _action != nullptr) {
        _action->DeviceBackButton();
    }
}

Direction GameManager::MyGameManager::Swipe() {
    if (!IsPlayerTurn()) {
        return Direction::NONE;
    }
    if (engine::Input::pointerDownThisFrame()) {
        _firstPressPos = engine::Input::pointerDownPosition();
    }
    if (!engine::Input::pointerUpThisFrame()) {
        return Direction::NONE;
    }
    _secondPressPos = engine::Input::pointerUpPosition();
    _currentSwipe = {_secondPressPos.x - _firstPressPos.x, _secondPressPos.y - _firstPressPos.y};
    const Direction direction = DotsBoardView::SwipeDirection(_firstPressPos, _secondPressPos);
    switch (direction) {
    case Direction::UP:
        engine::Log("up swipe");
        break;
    case Direction::DOWN:
        engine::Log("down swipe");
        break;
    case Direction::LEFT:
        engine::Log("left swipe");
        break;
    case Direction::RIGHT:
        engine::Log("right swipe");
        break;
    default:
        break;
    }
    return direction;
}

std::optional<DotsToSwap> GameManager::MyGameManager::GetDotsToSwap(Direction direction) const {
    if (dotsBoard == nullptr) {
        return std::nullopt;
    }
    return dotsBoard->Rules().GetDotsToSwap(direction);
}

bool GameManager::MyGameManager::TryMove(const DotsToSwap& pair) {
    if (!CanStartMove() || !pair.IsComplete() || dotsBoard == nullptr) {
        return false;
    }
    // The status changes before the routine's first wait, so the same frame cannot start another.
    StartTurnChain(ManageDotsToSwap(pair));
    return true;
}

void GameManager::MyGameManager::SetGameTypeToStart(GameType type) {
    if (_sessionDataManager != nullptr) {
        _sessionDataManager->SetGameType(type);
    }
    if (_gameState != nullptr) {
        _gameState->ChangeState(State::Game);
    }
}

GameType GameManager::MyGameManager::GetGameTypeToStart() const {
    return _sessionDataManager != nullptr ? _sessionDataManager->GetGameType() : GameType::Story;
}

// --- status ------------------------------------------------------------------------------------

GameStatus GameManager::MyGameManager::GetGameStatus() const {
    return _sessionDataManager != nullptr ? _sessionDataManager->GetGameStatus() : GameStatus::Paused;
}

bool GameManager::MyGameManager::IsPlayerTurn() const {
    return GetGameStatus() == GameStatus::PlayerTurn;
}
bool GameManager::MyGameManager::IsGamePaused() const {
    return GetGameStatus() == GameStatus::Paused;
}

bool GameManager::MyGameManager::IsTurnChainRunning() const {
    return turnChain.IsRunning() || startChain.IsRunning();
}

bool GameManager::MyGameManager::CanStartMove() const {
    return IsPlayerTurn() && !pausedByPlayer && !matchEnded && !IsTurnChainRunning();
}

void GameManager::MyGameManager::SetGameStatus(GameStatus status) {
    if (_sessionDataManager != nullptr) {
        _sessionDataManager->SetGameStatus(status);
    }
}

void GameManager::MyGameManager::SetTurnStatus(GameStatus status) {
    if (pausedByPlayer) {
        statusAfterPause = status;
        return;
    }
    SetGameStatus(status);
}

void GameManager::MyGameManager::PauseGame() {
    if (!pausedByPlayer) {
        statusAfterPause = GetGameStatus();
        pausedByPlayer = true;
    }
    SetGameStatus(GameStatus::Paused);
    if (UIGamePanel* view = View()) {
        view->ShowGamePausedPanel();
    }
}

// The pause stops no routine. Resuming while a move or an enemy turn still runs hands back the
// turn that was interrupted, not the player's: the chain itself gives the player the turn when it
// is done, so exactly one move is ever in progress.
void GameManager::MyGameManager::UnpauseGame() {
    if (UIGamePanel* view = View()) {
        view->HideGamePausedPanel();
    }
    if (!pausedByPlayer) {
        return;
    }
    pausedByPlayer = false;
    if (GetGameStatus() != GameStatus::Paused || matchEnded) {
        return;
    }
    SetGameStatus(IsTurnChainRunning() ? statusAfterPause : GameStatus::PlayerTurn);
}

void GameManager::MyGameManager::GoToHome() {
    if (_gameState != nullptr) {
        _gameState->ChangeState(State::Home);
    }
}

void GameManager::MyGameManager::GoToCatalog() {
    if (_gameState != nullptr) {
        _gameState->ChangeState(State::Catalog);
    }
}

// --- speed and special attacks -----------------------------------------------------------------

void GameManager::MyGameManager::ChangeGameSpeed() {
    if (timeScaleMultiplier == 1.0f) {
        timeScaleMultiplier = 2.0f;
    } else if (timeScaleMultiplier == 2.0f) {
        timeScaleMultiplier = 4.0f;
    } else if (timeScaleMultiplier == 4.0f) {
        timeScaleMultiplier = 1.0f;
    }
    if (_sessionDataManager != nullptr) {
        _sessionDataManager->SetGameTimeScale(timeScaleMultiplier);
    }
    if (UIGamePanel* view = View()) {
        view->UpdateCurrentSpeedButton(timeScaleMultiplier);
    }
}

void GameManager::MyGameManager::ExecuteSpecialAttackHorizontal() {
    ExecutePlayerHeroSpecialAttack(CustomEnums::GameSpecialAttack::Horizontal);
}
void GameManager::MyGameManager::ExecuteSpecialAttackVertical() {
    ExecutePlayerHeroSpecialAttack(CustomEnums::GameSpecialAttack::Vertical);
}
void GameManager::MyGameManager::ExecuteSpecialAttackBomb() {
    ExecutePlayerHeroSpecialAttack(CustomEnums::GameSpecialAttack::Bomb);
}
void GameManager::MyGameManager::ExecuteSpecialAttackSameType() {
    ExecutePlayerHeroSpecialAttack(CustomEnums::GameSpecialAttack::SameType);
}

// Paid only with enough mana, and never while the board is being played or rebuilt or the match is
// over: a click on a button still enabled from before (or a script) must neither drive the mana
// below zero nor place dots under a running cascade.
void GameManager::MyGameManager::ExecutePlayerHeroSpecialAttack(CustomEnums::GameSpecialAttack kind) {
    if (_sessionDataManager == nullptr || dotsBoard == nullptr || boardBusy || matchEnded || pausedByPlayer ||
        startChain.IsRunning()) {
        return;
    }
    const float price = FightingManager::GetSpecialAttackManaPrice(kind);
    if (_sessionDataManager->GetPlayerTeamSpellLoaded() < price) {
        return;
    }
    DotsBoardManager& rules = dotsBoard->Rules();
    bool placed = false;
    switch (kind) {
    case CustomEnums::GameSpecialAttack::Horizontal:
        placed = rules.ExecuteSpecialAttackHorizontal();
        break;
    case CustomEnums::GameSpecialAttack::Vertical:
        placed = rules.ExecuteSpecialAttackVertical();
        break;
    case CustomEnums::GameSpecialAttack::Bomb:
        placed = rules.ExecuteSpecialAttackBomb();
        break;
    case CustomEnums::GameSpecialAttack::SameType:
        placed = rules.ExecuteSpecialAttackSameType();
        break;
    }
    if (!placed) {
        return;
    }
    _sessionDataManager->InstantiateSpecialDotsConsumingMana(kind);
    if (UIGamePanel* view = View()) {
        view->UpdatePlayerHeroSpecialAttackBar(_sessionDataManager->GetPlayerTeamSpellLoaded());
    }
    UpdateSpecialAttackButtonsInteractability();
}

void GameManager::MyGameManager::UpdateSpecialAttackButtonsInteractability() {
    UIGamePanel* view = View();
    if (view == nullptr || _sessionDataManager == nullptr) {
        return;
    }
    const float mana = _sessionDataManager->GetPlayerTeamSpellLoaded();
    const auto& f = view->Fields;
    UI::SetInteractable(f.BtnSpecialAttackHorizontal, mana >= HORIZONTAL_PRICE);
    UI::SetInteractable(f.BtnSpecialAttackVertical, mana >= VERTICAL_PRICE);
    UI::SetInteractable(f.BtnSpecialAttackBomb, mana >= BOMB_PRICE);
    UI::SetInteractable(f.BtnSpecialAttackSameType, mana >= SAME_TYPE_PRICE);
}

// --- queries -----------------------------------------------------------------------------------

int GameManager::MyGameManager::GetHeroTeamIndexAsInt(std::string_view slot) {
    const auto& slots = CustomEnums::TeamMembers::Slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == slot) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

int GameManager::MyGameManager::GetRemovedDotsByType(const std::vector<Dot>& dots, DotType dotType) {
    return static_cast<int>(
        std::count_if(dots.begin(), dots.end(), [&](const Dot& d) { return d.Type == dotType; }));
}
