#pragma once
// The one door to player data for the screens, the battle and the loading sequence. Most
// operations forward to a record of SessionData; the local settings read and write preferences.
// Nothing here talks to the backend except the loaders, which forward to SessionData.
//
// Sections: loading · currencies and prices · heroes and team · portraits, levels and shop ·
// rewards · match in progress · local settings (SessionDataManagerSettings.cpp).

#include "game/data/session/SessionData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PlayerPrefsManager;

namespace Halvane {

class SessionDataManager {
public:
    using Callback = SessionData::Callback;
    using FailCallback = SessionData::FailCallback;

    // Both must outlive the manager.
    SessionDataManager(SessionData& sessionData, PlayerPrefsManager& playerPrefsManager);

    // ---- loading -------------------------------------------------------------------------------
    void InitUserInternalData(Callback onSuccess, Callback onFail);
    void LoadGameSettings(Callback onSuccess, Callback onFail);
    void LoadHeroesCatalog(const std::string& catalogVersion, Callback onSuccessCallback,
                           FailCallback onFailCallback);
    void LoadTeamMembers();
    void LoadLevels(Callback onSuccessCallback, FailCallback onFailCallback);
    void LoadShopCatalog(const std::vector<CatalogItem>& shopCatalogItems);

    // ---- currencies and prices -----------------------------------------------------------------
    std::int32_t GetUserCoins() const;
    std::int32_t GetUserGems() const;
    void AddCoins(std::int32_t amount);
    void AddGems(std::int32_t amount);
    void RemoveCoins(std::int32_t amount);
    void RemoveGems(std::int32_t amount);
    // Coins for `levelsToAdd` levels from `currentHeroLevel`; 0 for none.
    std::int32_t GetLevelsUpPrice(std::int32_t currentHeroLevel, std::int32_t levelsToAdd) const;

    // ---- heroes and team -----------------------------------------------------------------------
    std::vector<CatalogHeroElement>& GetHeroesCatalog();
    CatalogHeroElement* GetHero(std::string_view heroId);
    std::optional<CatalogHeroElement> GetBaseHero(std::string_view heroId);
    CatalogHeroElement* BuyHero(std::string_view heroId);
    std::int32_t GetLevelUpAtkIncreaseValue(std::int32_t baseHeroAtk) const;
    std::int32_t GetLevelUpDefIncreaseValue(std::int32_t baseHeroDef) const;
    std::int32_t GetLevelUpHpIncreaseValue(float baseHeroHp) const;
    std::vector<TeamHeroElement>& GetTeamMembers();
    TeamHeroElement* GetTeamMemberByHeroId(std::string_view heroId);
    // Every bought hero in catalog order, team members included, as bench records.
    std::vector<TeamHeroElement> GetTeamBench();
    static std::optional<TeamHeroElement>
    MapCatalogHeroElementToTeamHeroElement(const CatalogHeroElement* catalogHeroElement);
    // Stores the slot and changes the team. A hero already in the team in another slot is refused
    // by the team and, unlike an empty slot, not stored either: the stored team must never name
    // one hero twice, or the next start would build a team the screens cannot tell apart.
    bool UpdateTeamMember(const TeamHeroElement& teamHeroElement, std::string_view teamIndex);
    std::vector<CatalogHeroElement> GetEndlessEnemies() const;
    // The hero's chosen skin; the hero's own id, stored, when none was chosen yet.
    std::string GetSelectedSkinId(std::string_view heroId);
    void SetSelectedSkinId(std::string_view heroId, const std::string& skinId);

    // ---- portraits, levels and shop ------------------------------------------------------------
    std::vector<PortraitCatalogElement>& GetPortraitsCatalog();
    PortraitCatalogElement& BuyPortrait(std::string_view portraitId);
    PortraitCatalogElement& EquipPortrait(std::string_view portraitId);
    std::string GetSelectedPortraitId() const;
    void SetSelectedPortraitId(const std::string& portraitId);
    std::vector<LevelListItemElement>& GetStage1Levels();
    std::vector<LevelListItemElement>& GetStage2Levels();
    std::vector<LevelListItemElement>& GetStage3Levels();
    std::int32_t GetMaxUnlockedLevel(std::string_view levelWorld) const;
    bool HasToIncreaseMaxUnlockedLevel(std::int32_t currentLevel, std::string_view levelWorld) const;
    void IncreaseMaxUnlockedLevel(std::string_view levelWorld);
    bool IsShopCatalogInitialized() const;
    std::vector<ShopCatalogElement>& GetGemsCatalog();
    std::vector<ShopCatalogElement>& GetCoinsCatalog();
    // The "getShopCatalog" items the loading sequence kept for the shop's first opening.
    std::vector<CatalogItem>& GetLoadedShopCatalogItems();

    // ---- rewards -------------------------------------------------------------------------------
    void InitDailyRewardsList(const std::vector<DailyRewardsItem>& rewardsList);
    std::optional<std::vector<DailyRewardsItem>>& GetDailyRewardsList();
    void SetDailyRewardRedeemed();
    void SetDailyRewardMissingTime(std::int32_t missingTime);
    void InitWheelRewardsList(const std::string& prizeWonId, std::int32_t missingTime,
                              const std::vector<WheelRewardsItem>& rewardsList);
    std::optional<std::vector<WheelRewardsItem>>& GetWheelRewardsList();
    std::int32_t GetWheelRewardsMissingTime() const;
    void SetWheelRewardsMissingTime(std::int32_t missingTime);
    const std::string& GetPrizeWonId() const;
    void InitDailyQuestsList(std::int32_t remainingTime, const std::vector<DailyQuestsItem>& questsList);
    std::optional<std::vector<DailyQuestsItem>>& GetDailyQuestsList();
    std::int32_t GetDailyQuestsRemainingTime() const;
    std::int32_t GetIncreasedAllQuestsCompleteCounter();
    void SetDailyQuestClaimed(std::string_view questType);

    // ---- match in progress ---------------------------------------------------------------------
    CustomEnums::GameStatus GetGameStatus() const;
    void SetGameStatus(CustomEnums::GameStatus status);
    CustomEnums::GameType GetGameType() const;
    void SetGameType(CustomEnums::GameType gameType);
    float GetCurrentScore() const;
    bool CanUseExtraLife() const;
    LevelListItemElement& GetCurrentLevel();
    void SetCurrentLevel(const LevelListItemElement& levelListItemElement);
    void ResetCurrentMatch();
    // Two lives first, then the match's one extra life is used up.
    void UseExtraLife();
    // The fighting rules of the match, under their own names.
    void AddTwoPlayerLives();
    void InitPlayerTeam(const std::vector<TeamHeroElement>& teamHeroElements);
    void InitEnemyTeam(const std::vector<TeamHeroElement>& teamHeroElements);
    float GetPlayerTeamSpellLoaded() const;
    std::int32_t GetRandomExplodedDotsCount();
    std::int32_t GetPlayerTeamRemainingLives() const;
    bool HasPlayerWonGame() const;
    bool HasEnemyWonGame() const;
    void ExecuteHeroNormalAttack(std::string_view attackingHeroTeamIndex,
                                 std::string_view defendingHeroTeamIndex, std::int32_t heroRemovedDotsCount,
                                 bool isPlayerHeroTeam, float& attackingDamage,
                                 float& defendingStartingHpPercentageBeforeAttack,
                                 float& defendingRemainingHpPercentage,
                                 float& totalGeneratedManaPercentageBeforeAttack,
                                 float& totalGeneratedManaPercentage,
                                 std::int32_t& defendingTeamRemainingLives);
    void InstantiateSpecialDotsConsumingMana(CustomEnums::GameSpecialAttack gameSpecialAttack);
    std::int32_t GetEnemyTeamHeroLevel(std::string_view heroId) const;
    void IncreaseEnemiesHeroIndex(std::int32_t enemiesCount);
    void LoadNextEnemyHero(const TeamHeroElement& enemyTeamHeroElement);
    std::int32_t GetEndlessModeScore() const;
    std::int32_t GetEnemiesHeroIndex() const;

    // ---- local settings ------------------------------------------------------------------------
    // A switch never stored reads as on, and is stored as on at that moment.
    bool IsMusicVolumeOn();
    bool IsSoundEffectsVolumeOn();
    void SetIsMusicVolumeOn(bool isOn);
    void SetIsSoundEffectsVolumeOn(bool isOn);
    bool HasToShowHomeTutorial();
    bool HasToShowGameTutorial();
    bool HasToShowEndlessTutorial();
    bool HasToShowCatalogTutorial();
    void SetHasToShowHomeTutorial(bool hasToShow);
    void SetHasToShowGameTutorial(bool hasToShow);
    void SetHasToShowEndlessTutorial(bool hasToShow);
    void SetHasToShowCatalogTutorial(bool hasToShow);
    bool GetIsFirstTimeGameWonNotInitialized() const;
    bool GetIsFirstTimeGameWon() const;
    void SetIsFirstTimeGameWon(bool value);
    // 1 to 4; anything else stored (or nothing) is replaced by 1.
    float GetGameTimeScale();
    void SetGameTimeScale(float timeScale);
    void SetBestScore(float score);
    void IncreaseGameStartedCount();
    void DecreaseGameStartedCount();

    SessionData& GetSessionData() { return sessionData; }

private:
    bool SwitchOnUnlessStored(std::string_view key);

    SessionData& sessionData;
    PlayerPrefsManager& playerPrefsManager;
};

} // namespace Halvane
