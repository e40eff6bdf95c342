#pragma once
// Everything the client knows about the player while the game runs, and the loaders that fill it
// from the backend at start-up. Nothing here is saved: the backend holds the progress and the
// records are rebuilt from its answers at every start. Each load replaces what it loads.

#include "game/battle/rules/FightingManager.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/records/CurrencyRecords.h"
#include "game/data/records/CustomMatch.h"
#include "game/data/records/DailyQuests.h"
#include "game/data/records/DailyRewards.h"
#include "game/data/records/HeroStatsVariants.h"
#include "game/data/records/HeroesCatalog.h"
#include "game/data/records/LevelsList.h"
#include "game/data/records/PortraitsCatalog.h"
#include "game/data/records/PurchaseSettings.h"
#include "game/data/records/ShopCatalog.h"
#include "game/data/records/TeamMembers.h"
#include "game/data/records/WheelRewards.h"

#include <functional>
#include <string>
#include <vector>

class PlayerPrefsManager;

class SessionData {
public:
    using Callback = std::function<void()>;
    using FailCallback = Halvane::PlayFabManager::FailCallback;

    // Both references must outlive the container.
    SessionData(Halvane::PlayFabManager& playFabManager, PlayerPrefsManager& playerPrefsManager);

    Halvane::PlayFabManager& playFabManager;
    PlayerPrefsManager& playerPrefsManager;
    CustomUserCurrencies UserCurrencies;
    CustomPurchaseSettings PurchaseSettings;
    ::DailyRewards DailyRewards;
    ::WheelRewards WheelRewards;
    ::DailyQuests DailyQuests;
    ::HeroStatsVariants HeroStatsVariants;
    HeroesCatalog HeroesCatalogs;
    ::TeamMembers TeamMembers;
    ::ShopCatalog ShopCatalog;
    ::PortraitsCatalog PortraitsCatalog;
    LevelsList Levels;
    CustomMatch CurrentMatch;
    // The rules of the match in progress; given the stat variants whenever the settings arrive.
    ::FightingManager FightingManager;
    // The "getShopCatalog" items kept from loading until the shop first opens.
    std::vector<CatalogItem> ShopCatalogItems;

    // "initUserInternalData"; its result is not read. Failures are reported without the error.
    void InitUserInternalData(Callback onSuccess, Callback onFail);
    // "getGameSettings" in the device's language: currencies, price settings, stat variants and the
    // screen texts, all replaced only when all four were read.
    void LoadGameSettings(Callback onSuccess, Callback onFail);
    // "getHeroesCatalog": the portrait catalog and then the hero catalog with the bought heroes.
    void LoadHeroesCatalog(const std::string& catalogVersion, Callback onSuccessCallback,
                           FailCallback onFailCallback);
    // The team from the stored slots, repaired into four distinct bought heroes (TeamBuilder);
    // fewer than four bought heroes is an error. Throws, so it fails the cloud call whose success
    // runs it.
    void LoadTeamMembers();
    // "getLevels".
    void LoadLevels(Callback onSuccessCallback, FailCallback onFailCallback);
    void LoadShopCatalog(const std::vector<CatalogItem>& shopCatalogItems);

    // The endless enemy order: the catalog by rarity from "Common" to "Legendary", each rarity
    // shuffled on its own; heroes of any other rarity are left out.
    std::vector<CatalogHeroElement> GetEndlessEnemies() const;
};
