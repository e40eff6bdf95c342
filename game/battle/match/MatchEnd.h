#pragma once
// The end of a match: the win reported to the backend and its rewards shown, the loss with its one
// extra life for a rewarded ad, the bonus coins for a rewarded ad after a win, the interstitial
// that may start the match over, and the way back to the menus.
//
// It holds what one match's end has done so far, so a win is reported once, a bonus is granted
// once and an interstitial this match did not show never restarts it. Reset forgets all of it when
// a match starts.

#include "engine/core/Routine.h"
#include "game/ads/InterstitialRestartGuard.h"
#include "game/battle/match/WinReport.h"
#include "game/shell/hub/GameManager.h"

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class MatchEnd {
public:
    explicit MatchEnd(GameManager::MyGameManager& match);

    void Reset();
    void DisarmInterstitial() { interstitialGuard.Disarm(); }
    bool HasEnded() const { return ended; }
    bool IsWaitingForBackend() const { return report.IsInFlight() || bonusClaimInFlight; }
    bool HasWinReportFailed() const { return report.HasFailed(); }

    void PlayerWonGame();
    // The failed win report sent again, under its first key.
    void RetryWinReport();
    void EnemyWonGame();
    void WatchAdsForExtraLife();
    void GetExtraLife();
    void WatchAdsForGameWonCoinsBonus();
    void AddCoinsForGameWonStoryModeBonus();
    void AddCoinsForGameWonEndlessModeBonus();
    void BackFromGameWon();
    void GameLost();
    void GameFinished();
    void CloseGameFinished();
    void WatchAdsAfterGameStarted();
    bool HasWonAGame() const;
    void onRewardedAdUserEarnedRewardEvent(const std::string& adName, const std::string& adUnitId);
    void onRewardedAdClosedEvent(const std::string& adName, const std::string& adUnitId);
    void onRewardedAdFailedToShowEvent(const std::string& adName, const std::string& adUnitId);
    void onInterstitialAdClosedEvent(const std::string& adName, const std::string& adUnitId);
    void onInterstitialAdFailedToLoadEvent(const std::string& adName, const std::string& adUnitId);

private:
    void EndMatch();
    void ReportWin(std::string_view function, const nlohmann::json& argument, WinReport::Apply apply);
    void GameWonStoryMode();
    void GameWonEndlessMode();
    engine::Routine UpdateHeroExp(float animationDuration, int heroIndex, double startExp, double finalExp);
    void ClaimBonus(std::string_view function, nlohmann::json argument);
    void ShowAdNotReady();
    void RefreshTopMenuCurrencies();

    GameManager::MyGameManager& match;
    bool ended = false;
    WinReport report;
    bool winReported = false;
    bool bonusClaimed = false;
    bool bonusClaimInFlight = false;
    InterstitialRestartGuard interstitialGuard;
};
