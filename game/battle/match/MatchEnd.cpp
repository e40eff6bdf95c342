// The end of a match: the win reported to the backend and its rewards shown, the loss with its one
// extra life for a rewarded ad, the bonus coins for a rewarded ad after a win, and the way back.
//
// Sections:
//   - Reset, EndMatch, the top menu's currencies
//   - the win: reporting it and its rewards (story and endless)
//   - the loss and its extra life for a rewarded ad
//   - the bonus coins for a rewarded ad after a win, and the ad events
//   - the way back: BackFromGameWon, GameLost, GameFinished, the interstitial after a match
#include "game/battle/match/MatchEnd.h"

#include "game/battle/match/GameTimeTween.h"
#include "game/battle/match/MatchSetup.h"
#include "game/battle/match/MatchTurnLoop.h"
#include "game/battle/match/MyGameManager.h"
#include "game/battle/match/WinAnswers.h"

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
// Analytics is optional: without a manager the event is dropped.
void Record(std::string_view eventName) {
    if (GameManager::_analyticsManager != nullptr) {
        GameManager::_analyticsManager->RegisterAnalytics(eventName);
    }
}
} // namespace

// The match is kept by reference and must outlive this object.
MatchEnd::MatchEnd(GameManager::MyGameManager& match) : match(match), report(match) {}

// Must run before the next match, or winReported would swallow its win and bonusClaimed its bonus.
// The interstitial guard is not touched here; DisarmInterstitial clears it separately.
void MatchEnd::Reset() {
    ended = false;
    report.Forget();
    winReported = false;
    bonusClaimed = false;
    bonusClaimInFlight = false;
}

// The part that a win and a loss share. The ended flag set here stays until Reset or GetExtraLife
// clears it.
void MatchEnd::EndMatch() {
    // The experience bars are tweened over game time, so a scale left over from play would change
    // their speed.
    engine::Time::SetTimeScale(1.0f);
    ended = true;
    match.turns->DropPause();
    match.SetGameStatus(GameStatus::Paused);
}

// Called right after each AddCoins in this class, so the menu can show the new total.
void MatchEnd::RefreshTopMenuCurrencies() {
    if (GameManager::_topMenu != nullptr) {
        GameManager::_topMenu->UpdateUserCurrencies();
    }
}

void MatchEnd::PlayerWonGame() {
    // A win is reported once, whatever calls in after it.
    if (winReported) {
        return;
    }
    // Set before the report goes out, so a second call is turned away while the answer is still
    // pending. Sending a failed report again therefore goes through RetryWinReport and not through
    // this method.
    winReported = true;
    EndMatch();
    Record("GameWon");
    if (match.gameType == GameType::Endless) {
        engine::Log("PlayerWonGame Endless mode");
        GameWonEndlessMode();
    } else {
        engine::Log("PlayerWonGame Story mode");
        GameWonStoryMode();
    }
}

// The win's one report; the rewards exist only once the server has answered it and the answer
// could be read. Until then a failure offers the report again, or the way home.
void MatchEnd::ReportWin(std::string_view function, const nlohmann::json& argument, WinReport::Apply apply) {
    // Without a view the failure handler has no panel to offer, and the failed report can then be
    // noticed only through HasWinReportFailed.
    report.Send(std::string(function), argument, std::move(apply), [this] {
        if (UIGamePanel* view = match.View()) {
            view->ShowWinReportFailedPanel([this] { RetryWinReport(); }, [this] { match.GoToHome(); });
        }
    });
}

void MatchEnd::RetryWinReport() {
    report.Retry();
}

// Builds the report from the current level and team, and leaves everything the player gains to the
// handler given to ReportWin: the unlocked level, coins, hero stats, the won panel and its
// experience bars.
void MatchEnd::GameWonStoryMode() {
    match.SetGameStatus(GameStatus::Paused);
    // With no backend manager the win stops here, without rewards, panel or onMatchEnded.
    if (GameManager::_playFabManager == nullptr) {
        return;
    }
    Halvane::SessionDataManager& session = *GameManager::_sessionDataManager;
    // Copied, not referenced, like the ids and names below. The answer may come much later, after
    // a retry, and has to be applied to the level and team that were reported, even if the session
    // has changed since.
    const LevelListItemElement level = session.GetCurrentLevel();
    std::vector<std::string> ids, teamNames;
    for (const TeamHeroElement& member : session.GetTeamMembers()) {
        ids.push_back(member.Id);
        teamNames.push_back(member.Name);
    }
    const nlohmann::json argument{{"CatalogVersion", CustomEnums::Catalogs::HeroesCatalog},
                                  {"CharactersNames", ids},
                                  {"LevelIndex", level.LevelIndex},
                                  {"LevelWorld", level.LevelWorld}};
    ReportWin(
        CustomEnums::CloudScriptFunctions::GameWonStoryMode, argument,
        [this, level, ids, teamNames](const Halvane::ExecuteCloudScriptResult& result) {
            Halvane::SessionDataManager& session = *GameManager::_sessionDataManager;
            // Both reads come before the first change to the session, so an unreadable answer
            // leaves nothing half applied.
            const std::int32_t coins = WinAnswers::WholeNumber(result.FunctionResult, "GainedCoins");
            // The number of sent heroes is passed along because the loop below indexes the stats
            // by team position.
            const std::vector<::Stats> stats = WinAnswers::HeroesStats(result.FunctionResult, ids.size());
            // Read whole: from here on what the server granted is applied.
            if (session.HasToIncreaseMaxUnlockedLevel(level.LevelIndex, level.LevelWorld)) {
                session.IncreaseMaxUnlockedLevel(level.LevelWorld);
            }
            session.AddCoins(coins);
            RefreshTopMenuCurrencies();
            // One row per sent hero, in team order, whether or not the catalog knows it.
            std::vector<std::string> pictures, names;
            std::vector<double> expBefore, expAfter;
            for (std::size_t i = 0; i < ids.size(); ++i) {
                CatalogHeroElement* hero = session.GetHero(ids[i]);
                names.push_back(hero != nullptr ? hero->Name : teamNames[i]);
                // Taken before the hero's stats are overwritten below, otherwise the bar would
                // have no distance to run. For a hero missing from the catalog both values come
                // from the answer, so its bar stands still.
                expBefore.push_back(hero != nullptr ? hero->Stats->Exp : stats[i].Exp);
                if (hero != nullptr) {
                    hero->Stats->Level = stats[i].Level;
                    hero->Stats->Exp = stats[i].Exp;
                    hero->Stats->Atk = stats[i].Atk;
                    hero->Stats->Def = stats[i].Def;
                    hero->Stats->Hp = stats[i].Hp;
                }
                expAfter.push_back(stats[i].Exp);
                const std::string* picture =
                    GameManager::_scriptableObjectHeroes != nullptr
                        ? GameManager::_scriptableObjectHeroes->GetSprite(session.GetSelectedSkinId(ids[i]))
                        : nullptr;
                // A missing picture still adds an empty entry, because the panel's lists are
                // matched by index.
                pictures.push_back(picture != nullptr ? *picture : std::string());
            }
            Loader::HideLoadingPanel();
            // Written only while the flag has never been set. HasWonAGame uses the same test.
            if (session.GetIsFirstTimeGameWonNotInitialized()) {
                session.SetIsFirstTimeGameWon(true);
            }
            if (UIGamePanel* view = match.View()) {
                // The panel gets the old experience and comes before the routines, since
                // UpdateHeroExp moves the values shown in it.
                view->ShowGameWonPanelStoryMode(coins, pictures, names, expBefore);
            }
            for (std::size_t i = 0; i < expBefore.size(); ++i) {
                // One routine per hero, each lasting 0.75 seconds, so the bars fill side by side.
                match.StartRoutine(UpdateHeroExp(0.75f, static_cast<int>(i), expBefore[i], expAfter[i]));
            }
            // A win is announced only after its answer was applied, so a failed report does not
            // reach this callback. A loss is announced at once in EnemyWonGame.
            if (match.onMatchEnded) {
                match.onMatchEnded(true);
            }
        });
}

// Follows the same path as the story win, but reports just the score and has no level or heroes to
// update.
void MatchEnd::GameWonEndlessMode() {
    if (GameManager::_playFabManager == nullptr) {
        return;
    }
    // Read once and captured, so the panel shows the score that was reported, even after a retry.
    const std::int32_t score = GameManager::_sessionDataManager->GetEndlessModeScore();
    ReportWin(CustomEnums::CloudScriptFunctions::GameWonEndlessMode, nlohmann::json{{"Score", score}},
              [this, score](const Halvane::ExecuteCloudScriptResult& result) {
                  // All three values are read before the coins are added, for the same reason as
                  // in the story win.
                  const std::int32_t coins = WinAnswers::WholeNumber(result.FunctionResult, "GainedCoins");
                  const std::int32_t best = WinAnswers::WholeNumber(result.FunctionResult, "BestScore");
                  const std::int32_t rank = WinAnswers::WholeNumber(result.FunctionResult, "Rank");
                  GameManager::_sessionDataManager->AddCoins(coins);
                  RefreshTopMenuCurrencies();
                  Loader::HideLoadingPanel();
                  if (GameManager::_sessionDataManager->GetIsFirstTimeGameWonNotInitialized()) {
                      GameManager::_sessionDataManager->SetIsFirstTimeGameWon(true);
                  }
                  if (UIGamePanel* view = match.View()) {
                      // The larger score is shown as the best: an answer of 900 after a match of
                      // 1200 shows 1200. The rank is shown one higher than received, so 0 becomes
                      // 1.
                      view->ShowGameWonPanelEndlessMode(coins, score, std::max(best, score), rank + 1);
                  }
                  if (match.onMatchEnded) {
                      match.onMatchEnded(true);
                  }
              });
}

engine::Routine MatchEnd::UpdateHeroExp(float animationDuration, int heroIndex, double startExp,
                                        double finalExp) {
    return TweenOverGameTime(animationDuration, [this, heroIndex, startExp, finalExp](float t) {
        if (UIGamePanel* view = match.View()) {
            // Moves in a straight line between the two values: from 120 to 200, t = 0.25 shows
            // 140. The view is fetched anew on each step, as it may be gone before the tween ends.
            view->UpdateGameWonModalHeroExpInfo(heroIndex, startExp + (finalExp - startExp) * t);
        }
    });
}

// A loss sends no report, so the panel follows immediately. The value passed to it tells whether
// the extra life can still be used.
void MatchEnd::EnemyWonGame() {
    EndMatch();
    if (UIGamePanel* view = match.View()) {
        view->ShowGameLostPanel(GameManager::_sessionDataManager->CanUseExtraLife());
    }
    if (match.onMatchEnded) {
        match.onMatchEnded(false);
    }
}

// The ended flag alone cannot tell a loss from a win, since EndMatch sets it for both, so
// HasPlayerWonGame is asked as well.
void MatchEnd::WatchAdsForExtraLife() {
    // The continue button is offered once per match; a second tap (or a stale button) gets nothing.
    if (!ended || !GameManager::_sessionDataManager->CanUseExtraLife() ||
        GameManager::_sessionDataManager->HasPlayerWonGame()) {
        return;
    }
    if (GameManager::_mediationAdsManager != nullptr &&
        GameManager::_mediationAdsManager->IsRewardedVideoReady(GameManager::MyGameManager::EXTRA_LIFE_AD)) {
        GameManager::_mediationAdsManager->ShowRewardedVideo(GameManager::MyGameManager::EXTRA_LIFE_AD);
        GetExtraLife();
    } else {
        // No life is spent on this path, so the player can try again once an ad is ready.
        ShowAdNotReady();
    }
}

// Checks the extra life itself, because it can also be called without going through
// WatchAdsForExtraLife.
void MatchEnd::GetExtraLife() {
    if (!GameManager::_sessionDataManager->CanUseExtraLife()) {
        return;
    }
    // Spent before the hearts are drawn, so they show the lives that remain afterwards.
    GameManager::_sessionDataManager->UseExtraLife();
    match.turns->ShowHearts(GameManager::_sessionDataManager->GetPlayerTeamRemainingLives(), false);
    Record(CustomEnums::Analytics::ExtraLife);
    if (UIGamePanel* view = match.View()) {
        view->HideGameFinishedPanels();
    }
    engine::Time::SetTimeScale(1.0f);
    // Takes back the end of the match before the turn starts; otherwise HasEnded would still
    // report a finished match during play.
    ended = false;
    match.turns->StartPlayerTurnAgain();
}

void MatchEnd::ShowAdNotReady() {
    if (UIGamePanel* view = match.View(); view != nullptr && match.rewardAnimator != nullptr) {
        match.rewardAnimator->ShowAdNotReadyAnimation(view->Fields.ModalArea,
                                                      GameManager::_scriptableObjectShop);
    }
}

// Only shows the ad; the coins follow through its events. The earned event sets
// match.canGetReward, the closed event picks the bonus call for the game type, and ClaimBonus asks
// the server.
void MatchEnd::WatchAdsForGameWonCoinsBonus() {
    if (bonusClaimed) {
        return;
    }
    if (GameManager::_mediationAdsManager != nullptr &&
        GameManager::_mediationAdsManager->IsRewardedVideoReady(GameManager::MyGameManager::EXTRA_COINS_AD)) {
        GameManager::_mediationAdsManager->ShowRewardedVideo(GameManager::MyGameManager::EXTRA_COINS_AD);
    } else {
        ShowAdNotReady();
    }
}

void MatchEnd::onRewardedAdUserEarnedRewardEvent(const std::string& adName, const std::string&) {
    // A reward from another ad sets this to false, so the coins are claimed only if the latest
    // reward event belonged to the coins ad.
    match.canGetReward = adName == GameManager::MyGameManager::EXTRA_COINS_AD;
}

void MatchEnd::onRewardedAdClosedEvent(const std::string& adName, const std::string&) {
    if (adName != GameManager::MyGameManager::EXTRA_COINS_AD || !match.canGetReward) {
        return;
    }
    // Cleared before claiming, so a repeated close event is stopped by the check above.
    match.canGetReward = false;
    if (match.gameType == GameType::Endless) {
        AddCoinsForGameWonEndlessModeBonus();
    } else {
        AddCoinsForGameWonStoryModeBonus();
    }
}

// Gives the claim button back, so the player can try again.
void MatchEnd::onRewardedAdFailedToShowEvent(const std::string&, const std::string&) {
    if (UIGamePanel* view = match.View()) {
        UI::SetEnabled(view->Fields.BtnGameWonClaimRewardAd, true);
    }
}

void MatchEnd::AddCoinsForGameWonStoryModeBonus() {
    const LevelListItemElement& level = GameManager::_sessionDataManager->GetCurrentLevel();
    // The request names the level but no amount; the coins to add come back in the answer's
    // GainedCoins.
    ClaimBonus(CustomEnums::CloudScriptFunctions::AddCoinsForGameWonStoryModeBonus,
               nlohmann::json{{"LevelWorld", level.LevelWorld}, {"LevelIndex", level.LevelIndex}});
}

void MatchEnd::AddCoinsForGameWonEndlessModeBonus() {
    ClaimBonus(CustomEnums::CloudScriptFunctions::AddCoinsForGameWonEndlessModeBonus,
               nlohmann::json{{"Score", GameManager::_sessionDataManager->GetEndlessModeScore()}});
}

// One claim at a time and one granted claim per win: the ad's events may arrive again while an
// answer is still on its way.
void MatchEnd::ClaimBonus(std::string_view function, nlohmann::json argument) {
    if (bonusClaimed || bonusClaimInFlight || GameManager::_playFabManager == nullptr) {
        return;
    }
    UIGamePanel* view = match.View();
    engine::Button* button = view != nullptr ? view->Fields.BtnGameWonClaimRewardAd : nullptr;
    // Off while the claim is pending. An answer without coins or an error turns it on again, while
    // a granted bonus leaves it off.
    UI::SetEnabled(button, false);
    bonusClaimInFlight = true;
    Loader::ShowLoadingPanel();
    // Lets the callbacks notice that the match component is gone. They must test it before
    // anything else, because this object and its match reference may no longer be valid by then.
    const engine::Ref<engine::Component> self(&match);
    GameManager::_playFabManager->ExecuteCloudScript(
        std::string(function), argument,
        [this, self, button](const Halvane::ExecuteCloudScriptResult& result) {
            if (!self) {
                return;
            }
            // Cleared on success and on error alike; left set, it would block later claims and
            // keep IsWaitingForBackend true.
            bonusClaimInFlight = false;
            const std::int32_t coins = WinAnswers::WholeNumber(result.FunctionResult, "GainedCoins");
            // Zero or fewer coins counts as not granted: bonusClaimed stays false and the bonus
            // can be claimed again.
            if (coins <= 0) {
                UI::SetEnabled(button, true);
                Loader::HideLoadingPanel();
                return;
            }
            // Set only for a granted bonus; from here on both the ad and the claim are refused
            // until Reset.
            bonusClaimed = true;
            GameManager::_sessionDataManager->AddCoins(coins);
            RefreshTopMenuCurrencies();
            Loader::HideLoadingPanel();
            if (UIGamePanel* v = match.View()) {
                v->UpdateGameWonModalAfterAdsPerExtraCoins(coins);
            }
            Record(CustomEnums::Analytics::ExtraMoneyOnGameWon);
            GameManager::_sessionDataManager->DecreaseGameStartedCount();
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

void MatchEnd::BackFromGameWon() {
    if (GameManager::_gameState == nullptr) {
        return;
    }
    GameManager::_gameState->ChangeState(match.gameType == GameType::Endless
                                             ? GameSpecificGameSceneFSMState::Home
                                             : GameSpecificGameSceneFSMState::LevelSelection);
}

void MatchEnd::GameLost() {
    Record("GameLost");
    // Handed to the session before GoToHome leaves the match.
    GameManager::_sessionDataManager->SetBestScore(GameManager::_sessionDataManager->GetCurrentScore());
    match.GoToHome();
}

// Unlike EnemyWonGame, this leaves the ended flag and the time scale as they are and does not call
// onMatchEnded.
void MatchEnd::GameFinished() {
    match.SetGameStatus(GameStatus::Paused);
    if (UIGamePanel* view = match.View()) {
        view->ShowGameLostPanel(GameManager::_sessionDataManager->CanUseExtraLife());
    }
}

void MatchEnd::CloseGameFinished() {
    match.GoToHome();
}

void MatchEnd::WatchAdsAfterGameStarted() {
    if (GameManager::_mediationAdsManager != nullptr &&
        GameManager::_mediationAdsManager->IsInterstitialVideoReady(InterstitialRestartGuard::AD_NAME)) {
        // Armed before the ad is shown, so a close event that arrives during the call already
        // finds the guard ready. When no ad is ready, nothing is armed.
        interstitialGuard.Arm();
        GameManager::_mediationAdsManager->ShowInterstitialVideo(InterstitialRestartGuard::AD_NAME);
    }
}

bool MatchEnd::HasWonAGame() const {
    // The flag counts as not initialized until a win sets it, hence the negation. Without session
    // data the answer is false.
    return GameManager::_sessionDataManager != nullptr &&
           !GameManager::_sessionDataManager->GetIsFirstTimeGameWonNotInitialized();
}

// Only after this match handed over to the interstitial: the unit reports closes and failed loads
// at any time, and a match in progress must not start over because of them.
void MatchEnd::onInterstitialAdClosedEvent(const std::string& adName, const std::string&) {
    if (interstitialGuard.TakeRestart(adName)) {
        match.setup->StartGameAfterWatchedAdIfNeeded();
    }
}

void MatchEnd::onInterstitialAdFailedToLoadEvent(const std::string& adName, const std::string&) {
    // A failed load is handled like a close, so the start does not hang on an ad that never plays.
    if (interstitialGuard.TakeRestart(adName)) {
        match.setup->StartGameAfterWatchedAdIfNeeded();
    }
}
