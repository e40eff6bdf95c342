#pragma once
// The won panel. Story form: the coins won, then each hero's experience filling up; endless form:
// the coins, the score, the best score and the rank. Both offer home, the level selection (home
// in endless mode) and a video for bonus coins. Its buttons wait half a second before they take
// taps.

#include "game/shell/panels/BaseModal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

class GameFinishedHeroPrefab;
class RewardItemPrefab;

class UIGameWonModal : public BaseModal {
public:
    static constexpr std::int32_t MAX_HERO_LEVEL = 99;

    engine::Label* lblTitle = nullptr;
    engine::Label* lblRewards = nullptr;
    RewardItemPrefab* rewardItemBase = nullptr;
    RewardItemPrefab* rewardItemBonus = nullptr;
    engine::Button* btnGameWonHome = nullptr;
    engine::Button* btnLevelSelection = nullptr;
    engine::Label* lblLevelSelection = nullptr;
    engine::Button* btnClaimRewardAd = nullptr;
    engine::Label* lblClaimRewardAd = nullptr;
    engine::Object* areaStoryStageClear = nullptr;
    std::vector<GameFinishedHeroPrefab*> lstGameFinishedHeroPrefab;
    engine::Object* areaEndlessStageClear = nullptr;
    engine::Label* lblScore = nullptr;
    engine::Label* lblCurrentScore = nullptr;
    engine::Label* lblCurrentScoreValue = nullptr;
    engine::Image* imgCurrentScore = nullptr;
    engine::Label* lblBestScore = nullptr;
    engine::Label* lblBestScoreValue = nullptr;
    engine::Image* imgBestScore = nullptr;
    engine::Label* lblRank = nullptr;
    engine::Label* lblCurrentRank = nullptr;
    engine::Label* lblCurrentRankValue = nullptr;
    engine::Image* imgCurrentRank = nullptr;

    static UIGameWonModal* Create(engine::Object* parent);

    void ShowStoryMode(std::int64_t gainedCoins, const std::vector<std::string>& heroSprites,
                       const std::vector<std::string>& heroesNames,
                       const std::vector<double>& heroesBaseExps);
    void ShowEndlessMode(std::int64_t gainedCoins, std::int64_t currentScore, std::int64_t bestScore,
                         std::int64_t rankingPosition);
    void InitGameFinishedHeroes(const std::vector<std::string>& heroSprites,
                                const std::vector<std::string>& heroesNames,
                                const std::vector<double>& heroesExps);
    void UpdateHeroExpInfo(int heroIndex, double heroExp);
    void UpdatePanelAfterBonusRewardClaim(std::int64_t bonusCoins);
    void Hide();

private:
    void ShowCommon(std::int64_t gainedCoins, bool story);
};
