// The end of a match: the win reported to the backend and its rewards shown, the loss with its one
// extra life for a rewarded ad, the bonus coins for a rewarded ad after a win, and the way back.
#include "game/battle/match/MyGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/screen/AnimatorManager.h"
#include "game/battle/screen/UIGamePanel.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/prefs/AnalyticsManager.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/shell/hub/CommonMethods.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/shell/visual/ScriptableObjectHeroes.h"

#include <algorithm>

using GameStatus = CustomEnums::GameStatus;
using GameType = CustomEnums::GameType;
using Loader = GameManager::CommonMethods::Loader;
namespace UI = Halvane::Utils::UserInterface;

namespace {
// With no analytics manager the event is dropped and the match goes on, so callers need no check
// of their own.
void Record(std::string_view eventName) {
    if (GameManager::_analyticsManager != nullptr) {
        GameManager::_analyticsManager->RegisterAnalytics(eventName);
    }
}

// Throws when the key is absent or not a number, so a malformed answer cannot pass for a reward of
// zero. The callers read their numbers before they add coins, which means that a throw leaves the
// balance untouched. A fractional number passes the check and loses its fraction: 12.7 gives 12.
std::int32_t WholeNumber(const std::optional<nlohmann::json>& result, std::string_view key) {
    const nlohmann::json* value = Halvane::PlayFabManager::GetJsonCloudScriptResult(result, key);
    if (value == nullptr || !value->is_number()) {
        throw std::runtime_error("the answer lacks " + std::string(key));
    }
    return value->get<std::int32_t>();
}
} // namespace

// Shared by the win and the loss. Attacks run at the chosen game speed, so the scale goes back to
// 1 here, or the result animations would run at that speed too. StartPlayerTurn tests matchEnded
// after its wait, and WatchAdsForExtraLife acts only while it is set.
void GameManager::MyGameManager::EndMatch() {
    engine::Time::SetTimeScale(1.0f);
    matchEnded = true;
    pausedByPlayer = false;
    SetGameStatus(GameStatus::Paused);
}

void GameManager::MyGameManager::RefreshTopMenuCurrencies() {
    if (_topMenu != nullptr) {
        _topMenu->UpdateUserCurrencies();
    }
}

// Ends the match before the report goes out, so the game is already paused while the backend
// answers. The turn loop also comes here when the enemy side prevails in Endless mode, because
// such a run is paid by its score.
void GameManager::MyGameManager::PlayerWonGame() {
    // A win is reported once, whatever calls in after it.
    if (winReported) {
        return;
    }
    // Set before the call goes out, so a second caller is turned away even while the answer is
    // pending. StartGameAfterWatchedAdIfNeeded clears it for the next match.
    winReported = true;
    EndMatch();
    Record("GameWon");
    if (gameType == GameType::Endless) {
        engine::Log("PlayerWonGame Endless mode");
        GameWonEndlessMode();
    } else {
        engine::Log("PlayerWonGame Story mode");
        GameWonStoryMode();
    }
}

// The win's one call to the backend; the rewards exist only once it has answered.
void GameManager::MyGameManager::ReportWin(
    std::string_view function, const nlohmann::json& argument,
    std::function<void(const Halvane::ExecuteCloudScriptResult&)> apply) {
    // Raised before the call and lowered ahead of everything else in both callbacks, so neither an
    // error nor a throw from apply leaves it set.
    winReportInFlight = true;
    Loader::ShowLoadingPanel();
    // The callbacks hold a raw this pointer and carry this reference to tell whether the component
    // still exists when the answer comes. They must test it before touching a member.
    const engine::Ref<engine::Component> self(this);
    // The view may point at text that is gone by the time a failure is logged, so the error
    // callback keeps its own copy.
    const std::string name(function);
    _playFabManager->ExecuteCloudScript(
        name, argument,
        [this, self, apply](const Halvane::ExecuteCloudScriptResult& result) {
            if (!self) {
                return;
            }
            winReportInFlight = false;
            // apply hides the loading panel itself once the rewards are booked; the failure branch
            // has no such step and hides it here.
            apply(result);
        },
        [this, self, name](const Halvane::PlayFabError& error) {
            if (!self) {
                return;
            }
            winReportInFlight = false;
            engine::LogWarning(name + " failed: " + error.ErrorMessage);
            Loader::HideLoadingPanel();
        });
}

// Unlocks the next level in the session, reports the team and the level, and on the answer copies
// the new hero stats into the session before the panel is shown. Without a backend manager it
// stops before it touches the progress.
void GameManager::MyGameManager::GameWonStoryMode() {
    SetGameStatus(GameStatus::Paused);
    if (_playFabManager == nullptr) {
        return;
    }
    const LevelListItemElement level = _sessionDataManager->GetCurrentLevel();
    // This comes before the report, so the unlock neither waits for the answer nor depends on its
    // success.
    if (_sessionDataManager->HasToIncreaseMaxUnlockedLevel(level.LevelIndex, level.LevelWorld)) {
        _sessionDataManager->IncreaseMaxUnlockedLevel(level.LevelWorld);
    }
    // The order of the ids matters: the callback reads the updated stats back by the same member
    // index.
    nlohmann::json names = nlohmann::json::array();
    for (const TeamHeroElement& member : _sessionDataManager->GetTeamMembers()) {
        names.push_back(member.Id);
    }
    const nlohmann::json argument{{"CatalogVersion", CustomEnums::Catalogs::HeroesCatalog},
                                  {"CharactersNames", names},
                                  {"LevelIndex", level.LevelIndex},
                                  {"LevelWorld", level.LevelWorld}};
    ReportWin(CustomEnums::CloudScriptFunctions::GameWonStoryMode, argument,
              [this](const Halvane::ExecuteCloudScriptResult& result) {
                  // Read first because it can throw; at this point the callback has changed
                  // nothing in the session.
                  const std::int32_t coins = WholeNumber(result.FunctionResult, "GainedCoins");
                  const nlohmann::json* stats = Halvane::PlayFabManager::GetJsonCloudScriptResult(
                      result.FunctionResult, "UpdatedHeroesStats");
                  _sessionDataManager->AddCoins(coins);
                  RefreshTopMenuCurrencies();
                  std::vector<std::string> pictures, names;
                  std::vector<double> expBefore, expAfter;
                  const auto& members = _sessionDataManager->GetTeamMembers();
                  for (std::size_t i = 0; i < members.size(); ++i) {
                      CatalogHeroElement* hero = _sessionDataManager->GetHero(members[i].Id);
                      // A hero the session does not know is left out of all four lists, so they
                      // stay equally long, but positions in them can fall behind i. With the
                      // second of four members missing, the third has i = 2 and list position 1,
                      // while its stats still come from entry 2 of the answer.
                      if (hero == nullptr) {
                          continue;
                      }
                      names.push_back(hero->Name);
                      // Has to be taken before the stats are overwritten below, or the bar would
                      // have no distance to cover.
                      expBefore.push_back(hero->Stats->Exp);
                      // The new stats are optional. Without an entry for this member the hero
                      // keeps the old values, and its bar runs from a number to the same number.
                      if (stats != nullptr && stats->is_array() && i < stats->size()) {
                          const ::Stats updated = (*stats)[i].get<::Stats>();
                          hero->Stats->Level = updated.Level;
                          hero->Stats->Exp = updated.Exp;
                          hero->Stats->Atk = updated.Atk;
                          hero->Stats->Def = updated.Def;
                          hero->Stats->Hp = updated.Hp;
                      }
                      expAfter.push_back(hero->Stats->Exp);
                      const std::string* picture = _scriptableObjectHeroes != nullptr
                                                       ? _scriptableObjectHeroes->GetSprite(
                                                             _sessionDataManager->GetSelectedSkinId(hero->Id))
                                                       : nullptr;
                      pictures.push_back(picture != nullptr ? *picture : std::string());
                  }
                  Loader::HideLoadingPanel();
                  if (_sessionDataManager->GetIsFirstTimeGameWonNotInitialized()) {
                      _sessionDataManager->SetIsFirstTimeGameWon(true);
                  }
                  if (UIGamePanel* view = View()) {
                      view->ShowGameWonPanelStoryMode(coins, pictures, names, expBefore);
                  }
                  // The panel opens with the old experience, and one routine per hero then moves
                  // it to the new value. They run side by side, and the index is the position in
                  // the lists given to the panel, not the member index.
                  for (std::size_t i = 0; i < expBefore.size(); ++i) {
                      StartRoutine(UpdateHeroExp(0.75f, static_cast<int>(i), expBefore[i], expAfter[i]));
                  }
                  if (onMatchEnded) {
                      onMatchEnded(true);
                  }
              });
}

void GameManager::MyGameManager::GameWonEndlessMode() {
    if (_playFabManager == nullptr) {
        return;
    }
    // Read once and captured, so the score reported and the score shown are the same even if the
    // session changes before the answer.
    const std::int32_t score = _sessionDataManager->GetEndlessModeScore();
    ReportWin(CustomEnums::CloudScriptFunctions::GameWonEndlessMode, nlohmann::json{{"Score", score}},
              [this, score](const Halvane::ExecuteCloudScriptResult& result) {
                  // All three numbers are read before one is used, so an answer that lacks any of
                  // them adds no coins and shows no panel.
                  const std::int32_t coins = WholeNumber(result.FunctionResult, "GainedCoins");
                  const std::int32_t best = WholeNumber(result.FunctionResult, "BestScore");
                  const std::int32_t rank = WholeNumber(result.FunctionResult, "Rank");
                  _sessionDataManager->AddCoins(coins);
                  RefreshTopMenuCurrencies();
                  Loader::HideLoadingPanel();
                  if (_sessionDataManager->GetIsFirstTimeGameWonNotInitialized()) {
                      _sessionDataManager->SetIsFirstTimeGameWon(true);
                  }
                  if (UIGamePanel* view = View()) {
                      // The run just played counts towards the best score: a best of 900 in the
                      // answer and a run of 1200 show 1200. One is added to the rank, so 0 is
                      // shown as 1.
                      view->ShowGameWonPanelEndlessMode(coins, score, std::max(best, score), rank + 1);
                  }
                  if (onMatchEnded) {
                      onMatchEnded(true);
                  }
              });
}

// Moves the shown experience in a straight line: from 100 to 140, the half-way point shows 120.
// Only the display changes, since the session already holds the final value.
engine::Routine GameManager::MyGameManager::UpdateHeroExp(float animationDuration, int heroIndex,
                                                          double startExp, double finalExp) {
    return Animate(animationDuration, [this, heroIndex, startExp, finalExp](float t) {
        if (UIGamePanel* view = View()) {
            view->UpdateGameWonModalHeroExpInfo(heroIndex, startExp + (finalExp - startExp) * t);
        }
    });
}

// No backend call is needed here, so onMatchEnded fires at once, unlike after a win. It can fire
// again in the same match if the extra life is used and the team is beaten once more.
void GameManager::MyGameManager::EnemyWonGame() {
    EndMatch();
    if (UIGamePanel* view = View()) {
        view->ShowGameLostPanel(_sessionDataManager->CanUseExtraLife());
    }
    if (onMatchEnded) {
        onMatchEnded(false);
    }
}

void GameManager::MyGameManager::WatchAdsForExtraLife() {
    // The continue button is offered once per match; a second tap (or a stale button) gets nothing.
    if (!matchEnded || !_sessionDataManager->CanUseExtraLife() || _sessionDataManager->HasPlayerWonGame()) {
        return;
    }
    if (_mediationAdsManager != nullptr && _mediationAdsManager->IsRewardedVideoReady(EXTRA_LIFE_AD)) {
        _mediationAdsManager->ShowRewardedVideo(EXTRA_LIFE_AD);
        GetExtraLife();
    } else {
        ShowAdNotReady();
    }
}

// Takes the loss back without ResetGame or InitTeams, so the match continues from the player's
// turn instead of starting over.
void GameManager::MyGameManager::GetExtraLife() {
    if (!_sessionDataManager->CanUseExtraLife()) {
        return;
    }
    // Spent before the hearts are drawn, so the number of lives read next already reflects it.
    _sessionDataManager->UseExtraLife();
    ShowHearts(_sessionDataManager->GetPlayerTeamRemainingLives(), false);
    Record(CustomEnums::Analytics::ExtraLife);
    if (UIGamePanel* view = View()) {
        view->HideGameFinishedPanels();
    }
    engine::Time::SetTimeScale(1.0f);
    // Must be cleared for the chain started next: StartPlayerTurn does not hand over the turn
    // while matchEnded is set.
    matchEnded = false;
    StartTurnChain(StartPlayerTurn());
}

void GameManager::MyGameManager::ShowAdNotReady() {
    if (UIGamePanel* view = View(); view != nullptr && rewardAnimator != nullptr) {
        rewardAnimator->ShowAdNotReadyAnimation(view->Fields.ModalArea, _scriptableObjectShop);
    }
}

// Only starts the video. The coins come later, through the reward event and then the close event,
// which lead to ClaimBonus.
void GameManager::MyGameManager::WatchAdsForGameWonCoinsBonus() {
    if (bonusClaimed) {
        return;
    }
    if (_mediationAdsManager != nullptr && _mediationAdsManager->IsRewardedVideoReady(EXTRA_COINS_AD)) {
        _mediationAdsManager->ShowRewardedVideo(EXTRA_COINS_AD);
    } else {
        ShowAdNotReady();
    }
}

void GameManager::MyGameManager::onRewardedAdUserEarnedRewardEvent(const std::string& adName,
                                                                   const std::string&) {
    canGetReward = adName == EXTRA_COINS_AD;
}

// The claim needs both events in order: the reward raises canGetReward and the close uses it up. A
// video closed without a reward gives nothing, and a repeated close finds the flag down.
void GameManager::MyGameManager::onRewardedAdClosedEvent(const std::string& adName, const std::string&) {
    if (adName != EXTRA_COINS_AD || !canGetReward) {
        return;
    }
    canGetReward = false;
    if (gameType == GameType::Endless) {
        AddCoinsForGameWonEndlessModeBonus();
    } else {
        AddCoinsForGameWonStoryModeBonus();
    }
}

// Ignores which unit failed and gives the claim button back, so the player can try again.
void GameManager::MyGameManager::onRewardedAdFailedToShowEvent(const std::string&, const std::string&) {
    if (UIGamePanel* view = View()) {
        UI::SetEnabled(view->Fields.BtnGameWonClaimRewardAd, true);
    }
}

void GameManager::MyGameManager::AddCoinsForGameWonStoryModeBonus() {
    const LevelListItemElement& level = _sessionDataManager->GetCurrentLevel();
    ClaimBonus(CustomEnums::CloudScriptFunctions::AddCoinsForGameWonStoryModeBonus,
               nlohmann::json{{"LevelWorld", level.LevelWorld}, {"LevelIndex", level.LevelIndex}});
}

void GameManager::MyGameManager::AddCoinsForGameWonEndlessModeBonus() {
    ClaimBonus(CustomEnums::CloudScriptFunctions::AddCoinsForGameWonEndlessModeBonus,
               nlohmann::json{{"Score", _sessionDataManager->GetEndlessModeScore()}});
}

// One claim at a time and one granted claim per win: the ad's events may arrive again while an
// answer is still on its way.
void GameManager::MyGameManager::ClaimBonus(std::string_view function, nlohmann::json argument) {
    if (bonusClaimed || bonusClaimInFlight || _playFabManager == nullptr) {
        return;
    }
    UIGamePanel* view = View();
    engine::Button* button = view != nullptr ? view->Fields.BtnGameWonClaimRewardAd : nullptr;
    // Disabled before the call goes out. A failed answer or one without coins enables it again,
    // while a granted claim leaves it off.
    UI::SetEnabled(button, false);
    bonusClaimInFlight = true;
    Loader::ShowLoadingPanel();
    const engine::Ref<engine::Component> self(this);
    _playFabManager->ExecuteCloudScript(
        std::string(function), argument,
        [this, self, button](const Halvane::ExecuteCloudScriptResult& result) {
            if (!self) {
                return;
            }
            bonusClaimInFlight = false;
            const std::int32_t coins = WholeNumber(result.FunctionResult, "GainedCoins");
            // Zero or less counts as a refusal: bonusClaimed stays false, so the player may ask
            // again.
            if (coins <= 0) {
                UI::SetEnabled(button, true);
                Loader::HideLoadingPanel();
                return;
            }
            bonusClaimed = true;
            _sessionDataManager->AddCoins(coins);
            RefreshTopMenuCurrencies();
            Loader::HideLoadingPanel();
            if (UIGamePanel* v = View()) {
                v->UpdateGameWonModalAfterAdsPerExtraCoins(coins);
            }
            Record(CustomEnums::Analytics::ExtraMoneyOnGameWon);
            _sessionDataManager->DecreaseGameStartedCount();
        },
        [this, self, button](const Halvane::PlayFabError&) {
            if (!self) {
                return;
            }
            bonusClaimInFlight = false;
            UI::SetEnabled(button, true);
            Loader::HideLoadingPanel();
        });
}

void GameManager::MyGameManager::BackFromGameWon() {
    if (_gameState == nullptr) {
        return;
    }
    _gameState->ChangeState(gameType == GameType::Endless ? GameSpecificGameSceneFSMState::Home
                                                          : GameSpecificGameSceneFSMState::LevelSelection);
}

void GameManager::MyGameManager::GameLost() {
    Record("GameLost");
    _sessionDataManager->SetBestScore(_sessionDataManager->GetCurrentScore());
    GoToHome();
}

void GameManager::MyGameManager::GameFinished() {
    SetGameStatus(GameStatus::Paused);
    if (UIGamePanel* view = View()) {
        view->ShowGameLostPanel(_sessionDataManager->CanUseExtraLife());
    }
}

void GameManager::MyGameManager::CloseGameFinished() {
    GoToHome();
}

void GameManager::MyGameManager::WatchAdsAfterGameStarted() {
    if (_mediationAdsManager != nullptr &&
        _mediationAdsManager->IsInterstitialVideoReady(InterstitialRestartGuard::AD_NAME)) {
        // Armed before the video is shown, because an event that arrives during the show call
        // would otherwise find the guard down and be ignored.
        interstitialGuard.Arm();
        _mediationAdsManager->ShowInterstitialVideo(InterstitialRestartGuard::AD_NAME);
    }
}

// The session tracks whether the first win is still unrecorded, so the answer is the negation of
// that. Without a session manager it is false.
bool GameManager::MyGameManager::HasWonAGame() const {
    return _sessionDataManager != nullptr && !_sessionDataManager->GetIsFirstTimeGameWonNotInitialized();
}

// Only after this match handed over to the interstitial: the unit reports closes and failed loads
// at any time, and a match in progress must not start over because of them.
void GameManager::MyGameManager::onInterstitialAdClosedEvent(const std::string& adName, const std::string&) {
    // Goes straight to the restart and not through LoadGame, so the same start is neither recorded
    // nor counted twice.
    if (interstitialGuard.TakeRestart(adName)) {
        StartGameAfterWatchedAdIfNeeded();
    }
}

void GameManager::MyGameManager::onInterstitialAdFailedToLoadEvent(const std::string& adName,
                                                                   const std::string&) {
    // A failed load is treated like a close: an armed match starts over either way and does not
    // wait for a video that will not come.
    if (interstitialGuard.TakeRestart(adName)) {
        StartGameAfterWatchedAdIfNeeded();
    }
}
