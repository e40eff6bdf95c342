// Sections:
//   - loading
//   - currencies and prices
//   - heroes and team
//   - portraits, levels and shop
//   - rewards
//   - match in progress

#include "game/data/session/SessionDataManager.h"

#include "game/data/backend/BlankText.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/rules/PriceRules.h"

#include <algorithm>

namespace Halvane {

// Answers each request from the SessionData record that holds the data, or from the player
// preferences, and keeps no copy of its own, so the next call sees whatever changed there. A few
// methods do more than forward: the bench is built from bought heroes, a team change is checked
// before its slot is stored, skin and portrait choices live in preferences, and an extra life
// touches both the fighting rules and the match. Several getters hand out references or pointers
// to session data, so an edit made through them changes the session for the other callers too.
SessionDataManager::SessionDataManager(SessionData& sessionData, PlayerPrefsManager& playerPrefsManager)
    : sessionData(sessionData), playerPrefsManager(playerPrefsManager) {}

// ---- loading -----------------------------------------------------------------------------------

void SessionDataManager::InitUserInternalData(Callback onSuccess, Callback onFail) {
    // The callbacks arrive by value and are moved on, which spares a copy of what they captured.
    // After this line the parameters must not be called or tested here.
    sessionData.InitUserInternalData(std::move(onSuccess), std::move(onFail));
}

void SessionDataManager::LoadGameSettings(Callback onSuccess, Callback onFail) {
    sessionData.LoadGameSettings(std::move(onSuccess), std::move(onFail));
}

// The failure callback is a FailCallback here and in LoadLevels, while the two loaders above take
// a plain Callback for both outcomes.
void SessionDataManager::LoadHeroesCatalog(const std::string& catalogVersion, Callback onSuccessCallback,
                                           FailCallback onFailCallback) {
    sessionData.LoadHeroesCatalog(catalogVersion, std::move(onSuccessCallback), std::move(onFailCallback));
}

// Takes no callbacks and returns nothing, so the caller gets no word of success or failure through
// this call.
void SessionDataManager::LoadTeamMembers() {
    sessionData.LoadTeamMembers();
}

void SessionDataManager::LoadLevels(Callback onSuccessCallback, FailCallback onFailCallback) {
    sessionData.LoadLevels(std::move(onSuccessCallback), std::move(onFailCallback));
}

// The caller supplies the items, so they must be at hand before this step, unlike the catalog
// loaders that report back through callbacks.
void SessionDataManager::LoadShopCatalog(const std::vector<CatalogItem>& shopCatalogItems) {
    sessionData.LoadShopCatalog(shopCatalogItems);
}

// ---- currencies and prices ---------------------------------------------------------------------

std::int32_t SessionDataManager::GetUserCoins() const {
    return sessionData.UserCurrencies.GetCurrentCoins();
}
std::int32_t SessionDataManager::GetUserGems() const {
    return sessionData.UserCurrencies.GetCurrentGems();
}
void SessionDataManager::AddCoins(std::int32_t amount) {
    sessionData.UserCurrencies.AddCoins(amount);
}
void SessionDataManager::AddGems(std::int32_t amount) {
    sessionData.UserCurrencies.AddGems(amount);
}
// No balance is compared here and nothing is returned, so a caller that must know whether the
// player can pay reads GetUserCoins first. The same holds for RemoveGems.
void SessionDataManager::RemoveCoins(std::int32_t amount) {
    sessionData.UserCurrencies.RemoveCoins(amount);
}
void SessionDataManager::RemoveGems(std::int32_t amount) {
    sessionData.UserCurrencies.RemoveGems(amount);
}

std::int32_t SessionDataManager::GetLevelsUpPrice(std::int32_t currentHeroLevel,
                                                  std::int32_t levelsToAdd) const {
    // The server charges this very sum; a price beyond 32 bits stays at the largest one.
    const auto& settings = sessionData.PurchaseSettings;
    // Both tuning values are read from PurchaseSettings at each call, so a price worked out
    // earlier can be out of date once those settings change. The multiplier goes before the base
    // price.
    return PriceRules::GetLevelsUpPrice(currentHeroLevel, levelsToAdd, settings.MultiplierCoinsPerLevelUp,
                                        settings.BasePriceCoinsPerLevelUp);
}

// ---- heroes and team ---------------------------------------------------------------------------

std::vector<CatalogHeroElement>& SessionDataManager::GetHeroesCatalog() {
    // The vector itself is handed out, not a copy. Growing it through this reference can move its
    // elements, which leaves pointers and references to them dangling.
    return sessionData.HeroesCatalogs.GetHeroesCatalog();
}

// The pointer is passed on without a test, so check it for null before use.
// MapCatalogHeroElementToTeamHeroElement accepts it either way.
CatalogHeroElement* SessionDataManager::GetHero(std::string_view heroId) {
    return sessionData.HeroesCatalogs.GetHero(heroId);
}

// The lookup needs the stats variants besides the catalog, so both records are passed in. The
// result is a value of its own or nothing, where GetHero gives a pointer.
std::optional<CatalogHeroElement> SessionDataManager::GetBaseHero(std::string_view heroId) {
    return sessionData.HeroesCatalogs.GetBaseHero(heroId, sessionData.HeroStatsVariants);
}

// Only the id is handed over and no currency is taken in this method. A caller that sells a hero
// has to settle the price through RemoveCoins or RemoveGems.
CatalogHeroElement* SessionDataManager::BuyHero(std::string_view heroId) {
    return sessionData.HeroesCatalogs.BuyHero(heroId);
}

std::int32_t SessionDataManager::GetLevelUpAtkIncreaseValue(std::int32_t baseHeroAtk) const {
    return sessionData.HeroStatsVariants.GetLevelUpAtkIncreaseValue(baseHeroAtk);
}

std::int32_t SessionDataManager::GetLevelUpDefIncreaseValue(std::int32_t baseHeroDef) const {
    return sessionData.HeroStatsVariants.GetLevelUpDefIncreaseValue(baseHeroDef);
}

// The base comes in as a float, unlike attack and defence, yet the increase is still a whole
// number.
std::int32_t SessionDataManager::GetLevelUpHpIncreaseValue(float baseHeroHp) const {
    return sessionData.HeroStatsVariants.GetLevelUpHpIncreaseValue(baseHeroHp);
}

std::vector<TeamHeroElement>& SessionDataManager::GetTeamMembers() {
    return sessionData.TeamMembers.GetTeamMembers();
}

// An id can stand for one member only while no hero fills two slots, the same rule
// UpdateTeamMember checks before it stores a slot.
TeamHeroElement* SessionDataManager::GetTeamMemberByHeroId(std::string_view heroId) {
    return sessionData.TeamMembers.GetTeamMemberByHeroId(heroId);
}

// Builds a new list at each call, so adding or removing entries in it leaves the catalog and the
// team alone. Heroes already in the team are marked NotAssigned here as well; to learn whether one
// is in the team, ask GetTeamMemberByHeroId instead of reading TeamIndex.
std::vector<TeamHeroElement> SessionDataManager::GetTeamBench() {
    std::vector<TeamHeroElement> bench;
    for (const auto* hero : sessionData.HeroesCatalogs.GetBoughtHeroes()) {
        // The mapping gives an empty result only for a null pointer, so this dereference rests on
        // GetBoughtHeroes listing no null entries.
        bench.push_back(*MapCatalogHeroElementToTeamHeroElement(hero));
    }
    return bench;
}

// Works from its argument alone, with no session data, hence static. Fields are carried over one
// by one: a field added to TeamHeroElement keeps its default value until it gets a line here.
std::optional<TeamHeroElement>
SessionDataManager::MapCatalogHeroElementToTeamHeroElement(const CatalogHeroElement* catalogHeroElement) {
    // Null maps to an empty result, so the outcome of GetHero can be passed straight in and tested
    // once afterwards.
    if (catalogHeroElement == nullptr) {
        return std::nullopt;
    }
    TeamHeroElement member;
    member.Id = catalogHeroElement->Id;
    member.Name = catalogHeroElement->Name;
    member.Settings = catalogHeroElement->Settings;
    member.Stats = catalogHeroElement->Stats;
    // The new record belongs to no slot yet. The slot is given separately, as the teamIndex
    // argument of UpdateTeamMember.
    member.TeamIndex = std::string(CustomEnums::TeamMembers::NotAssigned);
    return member;
}

// The returned value is the team's own answer and does not tell whether the preference was
// written. Say hero A is in slot 1 and B in slot 2: putting A into slot 2 finds A under another
// index, so the preference for slot 2 keeps its old value, while putting A into slot 1 again is no
// conflict and is stored.
bool SessionDataManager::UpdateTeamMember(const TeamHeroElement& teamHeroElement,
                                          std::string_view teamIndex) {
    // The members are examined before the team update below, since that call may change the very
    // list being searched.
    const auto& members = sessionData.TeamMembers.GetTeamMembers();
    const bool inAnotherSlot =
        std::any_of(members.begin(), members.end(), [&](const TeamHeroElement& member) {
            // Both conditions are needed: without the second, choosing a hero for the slot it
            // already holds would count as a conflict.
            return member.Id == teamHeroElement.Id && member.TeamIndex != teamIndex;
        });
    if (!inAnotherSlot) {
        // The slot name is the preference key and the hero id its value, so the new hero replaces
        // the one stored for that slot.
        playerPrefsManager.SetString(std::string(teamIndex), teamHeroElement.Id);
    }
    // Called even when a conflict was found, so that the team decides on the refusal and the
    // caller receives its result.
    return sessionData.TeamMembers.UpdateTeamMember(teamHeroElement, teamIndex);
}

// Returned by value, so the caller may reorder or shorten the list without changing the session's
// own.
std::vector<CatalogHeroElement> SessionDataManager::GetEndlessEnemies() const {
    return sessionData.GetEndlessEnemies();
}

// Not a plain read: the first call for a hero writes the default. The key is the prefix followed
// by the hero id, giving each hero its own entry. For "h1" with nothing stored, "h1" is saved and
// returned, and the next call finds it and writes nothing.
std::string SessionDataManager::GetSelectedSkinId(std::string_view heroId) {
    const std::string key = std::string(CustomEnums::Heroes::SkinPrefix) + std::string(heroId);
    std::string skinId = playerPrefsManager.GetString(key);
    if (IsBlank(skinId)) {
        skinId = std::string(heroId);
        playerPrefsManager.SetString(key, skinId);
    }
    return skinId;
}

// The key must be built exactly as in GetSelectedSkinId, or the choice would not be found again.
// The skin is not checked against the hero, and a blank id stored here is replaced by the hero id
// at the next read.
void SessionDataManager::SetSelectedSkinId(std::string_view heroId, const std::string& skinId) {
    playerPrefsManager.SetString(std::string(CustomEnums::Heroes::SkinPrefix) + std::string(heroId), skinId);
}

// ---- portraits, levels and shop ----------------------------------------------------------------

std::vector<PortraitCatalogElement>& SessionDataManager::GetPortraitsCatalog() {
    return sessionData.PortraitsCatalog.GetPortraitsCatalog();
}

// Returns a reference where BuyHero returns a pointer, so there is no null to test for an unknown
// id.
PortraitCatalogElement& SessionDataManager::BuyPortrait(std::string_view portraitId) {
    return sessionData.PortraitsCatalog.BuyPortrait(portraitId);
}

// The preference read by GetSelectedPortraitId is not written in this method;
// SetSelectedPortraitId does that.
PortraitCatalogElement& SessionDataManager::EquipPortrait(std::string_view portraitId) {
    return sessionData.PortraitsCatalog.EquipPortrait(portraitId);
}

// Unlike GetSelectedSkinId, this puts no default in place, so the caller must be ready for an id
// that was not chosen yet.
std::string SessionDataManager::GetSelectedPortraitId() const {
    return playerPrefsManager.GetString(std::string(CustomEnums::Portraits::EquippedPortrait));
}

void SessionDataManager::SetSelectedPortraitId(const std::string& portraitId) {
    playerPrefsManager.SetString(std::string(CustomEnums::Portraits::EquippedPortrait), portraitId);
}

std::vector<LevelListItemElement>& SessionDataManager::GetStage1Levels() {
    return sessionData.Levels.GetStage1Levels();
}
std::vector<LevelListItemElement>& SessionDataManager::GetStage2Levels() {
    return sessionData.Levels.GetStage2Levels();
}
std::vector<LevelListItemElement>& SessionDataManager::GetStage3Levels() {
    return sessionData.Levels.GetStage3Levels();
}

std::int32_t SessionDataManager::GetMaxUnlockedLevel(std::string_view levelWorld) const {
    return sessionData.Levels.GetMaxUnlockedLevel(levelWorld);
}

bool SessionDataManager::HasToIncreaseMaxUnlockedLevel(std::int32_t currentLevel,
                                                       std::string_view levelWorld) const {
    return sessionData.Levels.HasToIncreaseMaxUnlockedLevel(currentLevel, levelWorld);
}

// Receives no level and so cannot judge whether the world should open further. Ask
// HasToIncreaseMaxUnlockedLevel first, which gets the level.
void SessionDataManager::IncreaseMaxUnlockedLevel(std::string_view levelWorld) {
    sessionData.Levels.IncreaseMaxUnlockedLevel(levelWorld);
}

bool SessionDataManager::IsShopCatalogInitialized() const {
    return sessionData.ShopCatalog.IsCatalogInitialized();
}
std::vector<ShopCatalogElement>& SessionDataManager::GetGemsCatalog() {
    return sessionData.ShopCatalog.GetGemsCatalog();
}
std::vector<ShopCatalogElement>& SessionDataManager::GetCoinsCatalog() {
    return sessionData.ShopCatalog.GetCoinsCatalog();
}
// These items sit directly in SessionData, apart from the ShopCatalog record behind the gems and
// coins getters, so IsShopCatalogInitialized says nothing about them.
std::vector<CatalogItem>& SessionDataManager::GetLoadedShopCatalogItems() {
    return sessionData.ShopCatalogItems;
}

// ---- rewards -----------------------------------------------------------------------------------

void SessionDataManager::InitDailyRewardsList(const std::vector<DailyRewardsItem>& rewardsList) {
    sessionData.DailyRewards.InitLoginRewardsList(rewardsList);
}

// Test the optional before use: no list at all differs from a list without entries. The reference
// leads to the live field, so resetting it clears the session's list. The wheel and quest lists
// work alike.
std::optional<std::vector<DailyRewardsItem>>& SessionDataManager::GetDailyRewardsList() {
    return sessionData.DailyRewards.DailyRewardsList;
}

void SessionDataManager::SetDailyRewardRedeemed() {
    sessionData.DailyRewards.SetDailyRewardRedeemed();
}

void SessionDataManager::SetDailyRewardMissingTime(std::int32_t missingTime) {
    sessionData.DailyRewards.SetDailyRewardsMissingTime(missingTime);
}

void SessionDataManager::InitWheelRewardsList(const std::string& prizeWonId, std::int32_t missingTime,
                                              const std::vector<WheelRewardsItem>& rewardsList) {
    sessionData.WheelRewards.InitWheelRewardsList(prizeWonId, missingTime, rewardsList);
}

std::optional<std::vector<WheelRewardsItem>>& SessionDataManager::GetWheelRewardsList() {
    return sessionData.WheelRewards.WheelRewardsList;
}

// Gives the stored figure as it stands; no clock is read here to count it down.
std::int32_t SessionDataManager::GetWheelRewardsMissingTime() const {
    return sessionData.WheelRewards.MissingTime;
}

void SessionDataManager::SetWheelRewardsMissingTime(std::int32_t missingTime) {
    sessionData.WheelRewards.SetWheelRewardsMissingTime(missingTime);
}

// Refers to the live field, so copy the text if it must survive a later InitWheelRewardsList.
const std::string& SessionDataManager::GetPrizeWonId() const {
    return sessionData.WheelRewards.PrizeWonId;
}

void SessionDataManager::InitDailyQuestsList(std::int32_t remainingTime,
                                             const std::vector<DailyQuestsItem>& questsList) {
    sessionData.DailyQuests.InitDailyQuestsList(remainingTime, questsList);
}

std::optional<std::vector<DailyQuestsItem>>& SessionDataManager::GetDailyQuestsList() {
    return sessionData.DailyQuests.DailyQuestsList;
}

std::int32_t SessionDataManager::GetDailyQuestsRemainingTime() const {
    return sessionData.DailyQuests.RemainingTime;
}

// Not const, unlike GetDailyQuestsRemainingTime: treat the call as a change, make it once and keep
// the result.
std::int32_t SessionDataManager::GetIncreasedAllQuestsCompleteCounter() {
    return sessionData.DailyQuests.GetIncreasedAllQuestsCompleteCounter();
}

void SessionDataManager::SetDailyQuestClaimed(std::string_view questType) {
    sessionData.DailyQuests.SetDailyQuestClaimed(questType);
}

// ---- match in progress -------------------------------------------------------------------------

CustomEnums::GameStatus SessionDataManager::GetGameStatus() const {
    return sessionData.CurrentMatch.GetGameStatus();
}
void SessionDataManager::SetGameStatus(CustomEnums::GameStatus status) {
    sessionData.CurrentMatch.SetGameStatus(status);
}
CustomEnums::GameType SessionDataManager::GetGameType() const {
    return sessionData.CurrentMatch.GetGameType();
}
void SessionDataManager::SetGameType(CustomEnums::GameType gameType) {
    sessionData.CurrentMatch.SetGameType(gameType);
}
// This score belongs to the match record; GetEndlessModeScore gets its value from the fighting
// rules instead.
float SessionDataManager::GetCurrentScore() const {
    return sessionData.CurrentMatch.currentScore;
}
bool SessionDataManager::CanUseExtraLife() const {
    return sessionData.CurrentMatch.CanUseExtraLife();
}
LevelListItemElement& SessionDataManager::GetCurrentLevel() {
    return sessionData.CurrentMatch.GetCurrentLevel();
}

void SessionDataManager::SetCurrentLevel(const LevelListItemElement& levelListItemElement) {
    sessionData.CurrentMatch.SetCurrentLevel(levelListItemElement);
}

// Addresses the match record only. The teams are held by the fighting rules and are set through
// InitPlayerTeam and InitEnemyTeam.
void SessionDataManager::ResetCurrentMatch() {
    sessionData.CurrentMatch.ResetCurrentMatch();
}

// CanUseExtraLife is not consulted here, so the caller has to ask it first; the lives are
// requested whatever its answer would be.
void SessionDataManager::UseExtraLife() {
    AddTwoPlayerLives();
    sessionData.CurrentMatch.UseExtraLife();
}

// Called on its own, this does not mark the match's extra life as used; UseExtraLife does both.
void SessionDataManager::AddTwoPlayerLives() {
    sessionData.FightingManager.AddTwoPlayerLives();
}

void SessionDataManager::InitPlayerTeam(const std::vector<TeamHeroElement>& teamHeroElements) {
    sessionData.FightingManager.InitPlayerTeam(teamHeroElements);
}

void SessionDataManager::InitEnemyTeam(const std::vector<TeamHeroElement>& teamHeroElements) {
    sessionData.FightingManager.InitEnemyTeam(teamHeroElements);
}

float SessionDataManager::GetPlayerTeamSpellLoaded() const {
    return sessionData.FightingManager.GetPlayerTeamSpellLoaded();
}

// Not const, unlike the getters around it, so a second call need not give the same number. Keep
// the first result for the whole step.
std::int32_t SessionDataManager::GetRandomExplodedDotsCount() {
    return sessionData.FightingManager.GetRandomExplodedDotsCount();
}

std::int32_t SessionDataManager::GetPlayerTeamRemainingLives() const {
    return sessionData.FightingManager.GetPlayerTeamRemainingLives();
}

bool SessionDataManager::HasPlayerWonGame() const {
    return sessionData.FightingManager.HasPlayerWonGame();
}
bool SessionDataManager::HasEnemyWonGame() const {
    return sessionData.FightingManager.HasEnemyWonGame();
}

// The four inputs come first and the six results are returned through the references. Health and
// mana each come as a value before the attack and one after it, so a caller can show the change
// between them. Five results in a row are floats, so two swapped arguments would still compile.
void SessionDataManager::ExecuteHeroNormalAttack(
    std::string_view attackingHeroTeamIndex, std::string_view defendingHeroTeamIndex,
    std::int32_t heroRemovedDotsCount, bool isPlayerHeroTeam, float& attackingDamage,
    float& defendingStartingHpPercentageBeforeAttack, float& defendingRemainingHpPercentage,
    float& totalGeneratedManaPercentageBeforeAttack, float& totalGeneratedManaPercentage,
    std::int32_t& defendingTeamRemainingLives) {
    sessionData.FightingManager.ExecuteHeroNormalAttack(
        attackingHeroTeamIndex, defendingHeroTeamIndex, heroRemovedDotsCount, isPlayerHeroTeam,
        attackingDamage, defendingStartingHpPercentageBeforeAttack, defendingRemainingHpPercentage,
        totalGeneratedManaPercentageBeforeAttack, totalGeneratedManaPercentage, defendingTeamRemainingLives);
}

void SessionDataManager::InstantiateSpecialDotsConsumingMana(
    CustomEnums::GameSpecialAttack gameSpecialAttack) {
    sessionData.FightingManager.InstantiateSpecialDotsConsumingMana(gameSpecialAttack);
}

std::int32_t SessionDataManager::GetEnemyTeamHeroLevel(std::string_view heroId) const {
    return sessionData.FightingManager.GetEnemyTeamHeroLevel(heroId);
}

void SessionDataManager::IncreaseEnemiesHeroIndex(std::int32_t enemiesCount) {
    sessionData.FightingManager.IncreaseEnemiesHeroIndex(enemiesCount);
}

// The hero comes from the caller, and this method does not itself ask for the enemy index to move;
// IncreaseEnemiesHeroIndex is a separate call.
void SessionDataManager::LoadNextEnemyHero(const TeamHeroElement& enemyTeamHeroElement) {
    sessionData.FightingManager.LoadNextEnemyHero(enemyTeamHeroElement);
}

std::int32_t SessionDataManager::GetEndlessModeScore() const {
    return sessionData.FightingManager.GetEndlessModeScore();
}
std::int32_t SessionDataManager::GetEnemiesHeroIndex() const {
    return sessionData.FightingManager.GetEnemiesHeroIndex();
}

} // namespace Halvane
