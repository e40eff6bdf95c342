/*
 * Shows the battle screen's state on request: banners, bars, hearts, score and overlays change
 * only when a method here is called. InitPanel resets the view and then starts the controller;
 * DisposePanel stops it and hides the panel. Each overlay opener first runs HideAllModals, which
 * also restores the pause button and hides the top menu, then switches on modalArea and the wanted
 * modal. The widgets have to exist before these calls, because most members are used without a
 * null check.
 */
#include "game/battle/screen/UIGamePanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/screen/GameHeroStatPrefab.h"
#include "game/battle/screen/HeartsContainerPrefab.h"
#include "game/battle/screen/SpecialAttackBar.h"
#include "game/battle/screen/UIBattleVsSplashModal.h"
#include "game/battle/screen/UIGameLostModal.h"
#include "game/battle/screen/UIGamePausedModal.h"
#include "game/battle/screen/UIGameWonModal.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ErrorRetryModal.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <cmath>

namespace UI = Halvane::Utils::UserInterface;

void UIGamePanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    if (panelsManager != nullptr) {
        // With a switcher, the other panels and backgrounds are switched off too; without one, the
        // view can only show its own object.
        panelsManager->ShowThesePanelsOnly({this});
        if (panelsManager->Backgrounds != nullptr) {
            panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->GameBackground});
        }
    } else {
        UI::Show(object(), true);
    }
    UI::Show(btnPause, true);
    // Puts "1x" back on the button, so a speed left over from the previous match is not displayed.
    UpdateCurrentSpeedButton(1);
    UI::Show(gamePanelDefault, true);
    HideAllModals();
    // The controller starts last. If its Init opens an overlay, a HideAllModals running after it
    // would close that overlay again.
    if (controller != nullptr) {
        controller->Init();
    }
}

void UIGamePanel::DisposePanel() {
    // The controller is stopped while the panel is still shown, so whatever it does to the view on
    // the way out comes before the hiding.
    if (controller != nullptr) {
        controller->Dispose();
    }
    HidePanel();
}

// Fills in the texts as well as showing the areas, since the labels are built empty. Calling it
// again picks up the current strings and sets the displayed score back to 0.
void UIGamePanel::ShowGame() {
    const GameStrings& texts = Global::ApplicationStrings.Game;
    UI::Show(gameArea, true);
    UI::Show(teamHeroesHpArea, true);
    UI::Show(enemyHeroesHpArea, true);
    // Switches off the whole overlay layer instead of each modal. The openers hide every modal
    // before they show the layer again, so one left open underneath does not come back with it.
    UI::Show(modalArea, false);
    UI::SetText(lblPlayerTurnPhase, texts.PlayerTurn);
    UI::SetText(lblPlayerAttackPhase, texts.PlayerAttack);
    UI::SetText(lblEnemyTurnPhase, texts.EnemyAttack);
    playerHeartsContainer->SetName(texts.Player);
    enemyHeartsContainer->SetName(texts.Enemy);
    UI::SetText(lblCurrentScore, texts.CurrentScore);
    UI::SetText(lblCurrentScoreValue, "0");
    UI::SetText(lblSpeed, texts.Speed);
    // No banner equals null, so this hides all three until a phase is announced.
    ShowOnlyBanner(nullptr);
}

// Puts the bars back to the start of a match: hit points at 1, which is full, and mana at 0. The
// mode then decides whether the enemy's hearts or the score is shown, as both occupy the same
// corner.
void UIGamePanel::ResetHeroes(CustomEnums::GameType gameType) {
    for (int i = 0; i < SLOTS; ++i) {
        teamHeroesHpBars[i]->SetValue(1);
        enemyHeroesHpBars[i]->SetValue(1);
    }
    UpdatePlayerHeroSpecialAttackBar(0);
    playerHeartsContainer->ShowHearts(HeartsContainerPrefab::HEARTS);
    const bool endless = gameType == CustomEnums::GameType::Endless;
    if (endless) {
        UI::Show(enemyHeartsListContainer, false);
        UI::Show(enemyHeartsContainer, false);
        UI::Show(areaScore, true);
    } else {
        enemyHeartsContainer->ShowHearts(HeartsContainerPrefab::HEARTS);
        // Both objects are switched on again because an endless match before this one switched
        // both off.
        UI::Show(enemyHeartsListContainer, true);
        UI::Show(enemyHeartsContainer, true);
        UI::Show(areaScore, false);
    }
}

// Rounds to a whole number, halves away from zero: 1.0 is shown as 1 and 1.5 as 2. Fractional
// speeds therefore cannot be told apart on the button.
void UIGamePanel::UpdateCurrentSpeedButton(float currentSpeed) {
    UI::SetText(
        lblCurrentSpeed,
        Halvane::Utils::String::GetDottedNumber(static_cast<std::int64_t>(std::lround(currentSpeed))) + "x");
}

void UIGamePanel::ShowOnlyBanner(engine::Object* banner) {
    for (engine::Object* each : {playerTurnPhase, playerAttackPhase, enemyTurnPhase}) {
        // A banner that is already active is switched off first, because showing it again would
        // otherwise change nothing and two equal phases in a row would look like one.
        if (each == banner && each != nullptr && each->activeSelf()) {
            // Shown again: pop it once more.
            each->SetActive(false);
        }
        UI::Show(each, each == banner);
    }
}

void UIGamePanel::ShowPlayerTurnPhase() {
    ShowOnlyBanner(playerTurnPhase);
}
void UIGamePanel::ShowPlayerAttackPhase() {
    ShowOnlyBanner(playerAttackPhase);
}
void UIGamePanel::ShowEnemyAttackPhase() {
    ShowOnlyBanner(enemyTurnPhase);
}

// Returns null for an index outside 0 to 3, and the two update methods below then do nothing. An
// update for slot 4 is dropped without an error.
GameHeroStatPrefab* UIGamePanel::HpBar(int heroIndex, bool isPlayerHero) const {
    if (heroIndex < 0 || heroIndex >= SLOTS) {
        return nullptr;
    }
    return isPlayerHero ? teamHeroesHpBars[heroIndex] : enemyHeroesHpBars[heroIndex];
}

void UIGamePanel::UpdateHeroHpBar(int heroIndex, bool isPlayerHero, float percentage) {
    if (GameHeroStatPrefab* bar = HpBar(heroIndex, isPlayerHero)) {
        bar->SetValue(percentage);
    }
}

void UIGamePanel::UpdateHeroLevel(int heroIndex, bool isPlayerHero, int level) {
    if (GameHeroStatPrefab* bar = HpBar(heroIndex, isPlayerHero)) {
        bar->SetLevel(Global::ApplicationStrings.Game.LevelShort + std::to_string(level));
    }
}

void UIGamePanel::UpdateRemainingHearts(int remainingHearts, bool isPlayerHeroTeam) {
    (isPlayerHeroTeam ? enemyHeartsContainer : playerHeartsContainer)->ShowHearts(remainingHearts);
}

void UIGamePanel::UpdatePlayerHeroSpecialAttackBar(float percentage) {
    specialAttackBar->UpdateMana(percentage);
}

void UIGamePanel::UpdateCurrentScore(std::int64_t currentScore) {
    UI::SetText(lblCurrentScoreValue, std::to_string(currentScore));
}

void UIGamePanel::SetPlayerPortrait(const std::string& playerPortrait) {
    playerHeartsContainer->SetPortrait(playerPortrait);
}

void UIGamePanel::SetEnemyPortrait(const std::string& enemyPortrait) {
    enemyHeartsContainer->SetPortrait(enemyPortrait);
}

void UIGamePanel::ShowModal(engine::Component* modal) {
    HideAllModals();
    UI::Show(modalArea, true);
    UI::Show(modal, true);
}

void UIGamePanel::ShowBattleVsSplashPanel(const std::string& levelName, int playerLevel, int enemyLevel,
                                          const std::vector<std::string>& lstPlayerHeroesImg,
                                          const std::vector<std::string>& lstEnemyHeroesImg) {
    HideAllModals();
    UI::Show(modalArea, true);
    gameBattleVsSplashModal->Show(lstPlayerHeroesImg, lstEnemyHeroesImg);
}

// Closes the splash only; modalArea stays active until ShowGame switches it off.
void UIGamePanel::HideBattleVsSplashPanel() {
    gameBattleVsSplashModal->Hide();
}

void UIGamePanel::ShowGamePausedPanel() {
    HideAllModals();
    UI::Show(modalArea, true);
    gamePausedModal->Show();
}

void UIGamePanel::HideGamePausedPanel() {
    gamePausedModal->Hide();
}

void UIGamePanel::ShowGameLostPanel(bool canGetExtraLife) {
    HideAllModals();
    UI::Show(modalArea, true);
    // Has to follow HideAllModals, which turns the pause button back on.
    UI::Show(btnPause, false);
    gameLostModal->Show(canGetExtraLife);
}

void UIGamePanel::ShowGameWonPanelStoryMode(std::int64_t gainedCoins,
                                            const std::vector<std::string>& heroSprites,
                                            const std::vector<std::string>& heroesNames,
                                            const std::vector<double>& heroesBaseExps) {
    HideAllModals();
    UI::Show(modalArea, true);
    // Also has to follow HideAllModals, because that call hides the top menu.
    ShowTopMenu(true);
    gameWonModal->ShowStoryMode(gainedCoins, heroSprites, heroesNames, heroesBaseExps);
}

void UIGamePanel::ShowGameWonPanelEndlessMode(std::int64_t gainedCoins, std::int64_t currentScore,
                                              std::int64_t bestScore, std::int64_t rankingPosition) {
    HideAllModals();
    UI::Show(modalArea, true);
    ShowTopMenu(true);
    gameWonModal->ShowEndlessMode(gainedCoins, currentScore, bestScore, rankingPosition);
}

void UIGamePanel::UpdateGameWonModalHeroExpInfo(int heroIndex, double heroExp) {
    gameWonModal->UpdateHeroExpInfo(heroIndex, heroExp);
}

void UIGamePanel::UpdateGameWonModalAfterAdsPerExtraCoins(std::int64_t gainedCoins) {
    gameWonModal->UpdatePanelAfterBonusRewardClaim(gainedCoins);
}

void UIGamePanel::ShowWinReportFailedPanel(std::function<void()> onRetry, std::function<void()> onHome) {
    HideAllModals();
    UI::Show(modalArea, true);
    UI::Show(btnPause, false);
    const ConstStrings texts = Global::ConstStrings();
    // The captions are set before the modal appears. Home reuses the lost panel's text, so the two
    // buttons read the same.
    winReportError->SetTexts(texts.TitleLoginError(), texts.LoadingButtonRetry(),
                             Global::ApplicationStrings.Game.GameLostHome);
    winReportError->Show(texts.LoginOrCreateGenericError(), std::move(onRetry), std::move(onHome));
}

// Undoes what the end panels changed around them, the pause button and the top menu, and then
// closes them. HideAllModals relies on it, so every opener starts from this state.
void UIGamePanel::HideGameFinishedPanels() {
    UI::Show(btnPause, true);
    ShowTopMenu(false);
    winReportError->Hide();
    gameWonModal->Hide();
    gameLostModal->Hide();
}

void UIGamePanel::HideAllModals() {
    gameBattleVsSplashModal->Hide();
    gamePausedModal->Hide();
    HideGameFinishedPanels();
}

// Does nothing when there is no switcher, no panel set or no registered top menu, so the view also
// works on its own.
void UIGamePanel::ShowTopMenu(bool show) {
    if (panelsManager == nullptr || panelsManager->customPanels == nullptr) {
        return;
    }
    BasePanel* topMenu = RegisteredTopMenu();
    if (topMenu == nullptr) {
        return;
    }
    if (show) {
        panelsManager->ShowPanels({topMenu});
        // Over the battle screen whatever order the scene made the panels in, but no higher:
        // overlays made after it (the loading indicator) stay on top.
        engine::Object* menu = topMenu->object();
        // Indices can be compared only between children of one parent. With the menu at 2 and this
        // view at 5, the menu takes 5 and this view slips to 4, while an overlay at 6 stays above
        // both.
        if (menu->parent() == object()->parent() && menu->GetSiblingIndex() < object()->GetSiblingIndex()) {
            menu->SetSiblingIndex(object()->GetSiblingIndex());
        }
    } else {
        panelsManager->HidePanels({topMenu});
    }
}

// Call it only after ShowTopMenu's null checks, as it reads panelsManager and customPanels
// directly.
BasePanel* UIGamePanel::RegisteredTopMenu() const {
    // The top menu's view is a menu screen, built above the battle screen, so it is known here only
    // as one of the registered panels: the one whose whole object is the scene's top menu.
    const void* wanted = panelsManager->customPanels->TopMenuPanel;
    if (wanted == nullptr) {
        return nullptr;
    }
    for (const auto& panel : panelsManager->RegisteredPanels()) {
        // The cast to const void* gives the address of the complete object, so the comparison does
        // not depend on where the BasePanel part lies inside it.
        if (panel.get() != nullptr && dynamic_cast<const void*>(panel.get()) == wanted) {
            return panel.get();
        }
    }
    return nullptr;
}
