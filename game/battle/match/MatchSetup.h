#pragma once
// The match's set-up: the screen's buttons and the ad events bound to the controller, the figure
// holders, the board with its pictures, both teams, the battle splash and the start of a match.
//
//   setup.Init();                              // the Game state opened (or the tutorial first)
//   setup.StartGameFromBattleVsSplash();       // the splash's start button
//   setup.StartGameAfterWatchedAdIfNeeded();   // a match (re)started from scratch
//   setup.Dispose();                           // the Game state left

#include "game/ads/MediationAdsManager.h"
#include "game/data/records/HeroRecords.h"
#include "game/shell/hub/GameManager.h"

#include <memory>
#include <string>
#include <vector>

struct BoardTemplates;

class MatchSetup {
public:
    explicit MatchSetup(GameManager::MyGameManager& match);
    ~MatchSetup();

    void Init();
    void Dispose();
    void StartGameFromBattleVsSplash();
    void StartGameAfterWatchedAdIfNeeded();
    // Gives the board the screen's container and the team's pictures.
    void InitDotsBoard();

private:
    void AttachEvents(bool attach);
    void AttachAdEvents(bool attach);
    void CreateAnimators();
    void DestroyAnimators();
    void EnsureBoard();
    void LoadGame();
    void ResetGame();
    void InitTeams();
    std::vector<std::string> TeamPictures() const;
    std::vector<std::string> EnemyPictures() const;
    std::vector<TeamHeroElement> StoryEnemyLineUp() const;

    GameManager::MyGameManager& match;
    std::unique_ptr<BoardTemplates> boardTemplates;
    bool adsAttached = false;
    Halvane::MediationAdsManager::RewardedVideoListeners rewardedListeners;
    Halvane::MediationAdsManager::InterstitialVideoListeners interstitialListeners;
};
