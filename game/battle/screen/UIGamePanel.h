#pragma once
// The battle screen: board area, fighters, hit-point bars with level labels, hearts and
// portraits, the mana bar with its four special-attack buttons, turn banners, speed and pause,
// the endless score and the overlays (battle splash, pause, won, lost, the error of a win the
// backend did not confirm). The view only shows what it is told; the match controller decides.
//
// How the match controller uses it:
//
//   UIGamePanel* view = GameManager::_customPanels->GamePanel;
//   const UIGamePanel::PublicFields& f = view->Fields;      // built once by Build()
//   ScreenEvents::Attach(true, f.BtnPause, [this] { PauseGame(); });   // every Btn* below
//   board->Init(f.DotsBoardContainer, sprites);             // the container's units are board units
//   view->ShowBattleVsSplashPanel("", 1, 1, playerPictures, enemyPictures);
//   view->ShowGame(); view->ResetHeroes(gameType);
//   engine::Object* slot = f.CharactersContainersPrefabs->InstantiateTeamMember(i, f.FightingArea);
//   teamMembersAnimators[i]->ShowHero(cardId, slot, AnimationDirection::East, heroes);
//   view->UpdateHeroHpBar(i, true, 0.4f); view->UpdateRemainingHearts(3, false);
//   AnimatorManager::ShowAttackDamageAnimation(f.LstEnemyDmgAnimatorContainers[i], shop, 120);
//   BattleEffects::ShowHit(effects, f.FightingArea, defenderFigurePosition);
//
// Pictures are visual-table references ("twemoji/1f426"); an empty one shows nothing.
// InitPanel starts the controller set in `controller` (the hub's MyGameManager) and DisposePanel
// stops it.

#include "game/battle/screen/GameScreenController.h"
#include "game/data/records/CustomEnums.h"
#include "game/shell/panels/BaseScreenPanel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class GameHeroStatPrefab;
class HeartsContainerPrefab;
class SpecialAttackBar;
class CharactersContainersPrefabs;
class UIBattleVsSplashModal;
class UIGamePausedModal;
class UIGameWonModal;
class UIGameLostModal;
class ErrorRetryModal;

class UIGamePanel : public BaseScreenPanel {
public:
    static constexpr int SLOTS = 4;

    struct PublicFields {
        engine::Object* GameArea = nullptr;
        engine::Object* ModalArea = nullptr;
        // The board's parent: its local units are board units (a cell is 1.5), (0, 0) is the
        // centre of the top-left cell.
        engine::Object* DotsBoardContainer = nullptr;
        engine::Button* BtnPause = nullptr;
        ::CharactersContainersPrefabs* CharactersContainersPrefabs = nullptr;
        // Parent of the fighters' containers and of hit effects.
        engine::Object* FightingArea = nullptr;
        engine::Button* BtnStartGame = nullptr;
        engine::Button* BtnGameWonHome = nullptr;
        engine::Button* BtnGameLevelSelection = nullptr;
        engine::Button* BtnGameWonClaimRewardAd = nullptr;
        engine::Button* BtnGameLostHome = nullptr;
        engine::Button* BtnGameLostContinueAd = nullptr;
        engine::Button* BtnResumeGame = nullptr;
        engine::Button* BtnPauseHome = nullptr;
        engine::Button* BtnSpecialAttackHorizontal = nullptr;
        engine::Button* BtnSpecialAttackVertical = nullptr;
        engine::Button* BtnSpecialAttackBomb = nullptr;
        engine::Button* BtnSpecialAttackSameType = nullptr;
        engine::Button* BtnChangeGameSpeed = nullptr;
        // Where damage numbers appear, by slot (over each fighter).
        std::vector<engine::Object*> LstTeamDmgAnimatorContainers;
        std::vector<engine::Object*> LstEnemyDmgAnimatorContainers;
    };
    PublicFields Fields;

    // Started by InitPanel and stopped by DisposePanel; may stay null (a view on its own).
    GameScreenController* controller = nullptr;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

    void ShowGame();
    void ResetHeroes(CustomEnums::GameType gameType);
    void UpdateCurrentSpeedButton(float currentSpeed);
    void ShowPlayerTurnPhase();
    void ShowPlayerAttackPhase();
    void ShowEnemyAttackPhase();
    void UpdateHeroHpBar(int heroIndex, bool isPlayerHero, float percentage);
    void UpdateHeroLevel(int heroIndex, bool isPlayerHero, int level);
    // `isPlayerHeroTeam` names the attacking side: the OTHER side's hearts change.
    void UpdateRemainingHearts(int remainingHearts, bool isPlayerHeroTeam);
    void UpdatePlayerHeroSpecialAttackBar(float percentage);
    void UpdateCurrentScore(std::int64_t currentScore);
    void SetPlayerPortrait(const std::string& playerPortrait);
    void SetEnemyPortrait(const std::string& enemyPortrait);

    // The name and the two levels are not displayed.
    void ShowBattleVsSplashPanel(const std::string& levelName, int playerLevel, int enemyLevel,
                                 const std::vector<std::string>& lstPlayerHeroesImg,
                                 const std::vector<std::string>& lstEnemyHeroesImg);
    void HideBattleVsSplashPanel();
    void ShowGamePausedPanel();
    void HideGamePausedPanel();
    void ShowGameLostPanel(bool canGetExtraLife);
    void ShowGameWonPanelStoryMode(std::int64_t gainedCoins, const std::vector<std::string>& heroSprites,
                                   const std::vector<std::string>& heroesNames,
                                   const std::vector<double>& heroesBaseExps);
    void ShowGameWonPanelEndlessMode(std::int64_t gainedCoins, std::int64_t currentScore,
                                     std::int64_t bestScore, std::int64_t rankingPosition);
    // A win the backend did not confirm: the error with Retry and Home, each button hiding it first;
    // the pause button goes as for the end panels.
    void ShowWinReportFailedPanel(std::function<void()> onRetry, std::function<void()> onHome);
    void UpdateGameWonModalHeroExpInfo(int heroIndex, double heroExp);
    void UpdateGameWonModalAfterAdsPerExtraCoins(std::int64_t gainedCoins);
    void HideGameFinishedPanels();
    void HideAllModals();

    // The parts, for the controller and for tests.
    GameHeroStatPrefab* HpBar(int heroIndex, bool isPlayerHero) const;
    HeartsContainerPrefab* PlayerHearts() const { return playerHeartsContainer; }
    HeartsContainerPrefab* EnemyHearts() const { return enemyHeartsContainer; }
    SpecialAttackBar* SpecialAttacks() const { return specialAttackBar; }
    UIBattleVsSplashModal* Splash() const { return gameBattleVsSplashModal; }
    UIGamePausedModal* PausedModal() const { return gamePausedModal; }
    UIGameWonModal* WonModal() const { return gameWonModal; }
    UIGameLostModal* LostModal() const { return gameLostModal; }
    ErrorRetryModal* WinReportError() const { return winReportError; }
    engine::Object* ScoreArea() const { return areaScore; }
    engine::Object* EnemyHeartsList() const { return enemyHeartsListContainer; }
    engine::Label* CurrentSpeedLabel() const { return lblCurrentSpeed; }
    engine::Label* CurrentScoreValueLabel() const { return lblCurrentScoreValue; }
    engine::Object* PlayerTurnBanner() const { return playerTurnPhase; }
    engine::Object* PlayerAttackBanner() const { return playerAttackPhase; }
    engine::Object* EnemyTurnBanner() const { return enemyTurnPhase; }
    engine::Object* TeamHpArea() const { return teamHeroesHpArea; }
    engine::Object* EnemyHpArea() const { return enemyHeroesHpArea; }

private:
    void BuildTopBar(engine::Object* root);
    void BuildFightingArea(engine::Object* root);
    void BuildBanners(engine::Object* root);
    void BuildBoardArea(engine::Object* root);
    void BuildSpecialAttackBar(engine::Object* root);
    void BuildModals(engine::Object* root);
    void ShowOnlyBanner(engine::Object* banner);
    void ShowModal(engine::Component* modal);
    void ShowTopMenu(bool show);
    BasePanel* RegisteredTopMenu() const;

    engine::Object* gamePanelDefault = nullptr;
    engine::Object* gameArea = nullptr;
    engine::Object* modalArea = nullptr;
    engine::Object* fightingArea = nullptr;
    engine::Object* dotsBoardContainer = nullptr;
    engine::Object* teamHeroesHpArea = nullptr;
    engine::Object* enemyHeroesHpArea = nullptr;
    engine::Object* areaScore = nullptr;
    std::array<GameHeroStatPrefab*, SLOTS> teamHeroesHpBars{};
    std::array<GameHeroStatPrefab*, SLOTS> enemyHeroesHpBars{};
    SpecialAttackBar* specialAttackBar = nullptr;
    engine::Object* playerTurnPhase = nullptr;
    engine::Label* lblPlayerTurnPhase = nullptr;
    engine::Object* playerAttackPhase = nullptr;
    engine::Label* lblPlayerAttackPhase = nullptr;
    engine::Object* enemyTurnPhase = nullptr;
    engine::Label* lblEnemyTurnPhase = nullptr;
    HeartsContainerPrefab* playerHeartsContainer = nullptr;
    HeartsContainerPrefab* enemyHeartsContainer = nullptr;
    engine::Object* enemyHeartsListContainer = nullptr;
    engine::Button* btnPause = nullptr;
    engine::Button* btnChangeGameSpeed = nullptr;
    engine::Label* lblCurrentSpeed = nullptr;
    engine::Label* lblSpeed = nullptr;
    engine::Label* lblCurrentScore = nullptr;
    engine::Label* lblCurrentScoreValue = nullptr;
    std::vector<engine::Object*> lstTeamDmgAnimatorContainers;
    std::vector<engine::Object*> lstEnemyDmgAnimatorContainers;
    ::CharactersContainersPrefabs* charactersContainersPrefabs = nullptr;
    UIBattleVsSplashModal* gameBattleVsSplashModal = nullptr;
    UIGamePausedModal* gamePausedModal = nullptr;
    UIGameWonModal* gameWonModal = nullptr;
    UIGameLostModal* gameLostModal = nullptr;
    ErrorRetryModal* winReportError = nullptr;
};
