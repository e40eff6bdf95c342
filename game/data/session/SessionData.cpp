/*
 * Fills the session's records from the answers of cloud functions. Each cloud loader names a
 * function and does its real work in the success callback: read the result, replace the records,
 * then run the caller's callback if there is one. Those callbacks capture this, so the object must
 * stay alive until they have run. The hero catalog has to be loaded before LoadTeamMembers and
 * GetEndlessEnemies, which both work from it.
 */
#include "game/data/session/SessionData.h"

#include "game/data/backend/BlankText.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/session/CloudResultReader.h"
#include "game/data/session/HeroesCatalogBuilder.h"
#include "game/data/session/TeamBuilder.h"
#include "game/shell/services/ApplicationSettings.h"
#include "game/text/Global.h"

#include "engine/core/Random.h"

#include <cctype>
#include <utility>

using Halvane::ExecuteCloudScriptResult;

namespace {

// The failure of a loader that reports no error record.
Halvane::PlayFabManager::FailCallback WithoutError(SessionData::Callback onFail) {
    // Adapts a callback without parameters to the signature the manager expects, dropping the
    // error. An empty onFail is accepted and does nothing.
    return [onFail = std::move(onFail)](const Halvane::PlayFabError&) {
        if (onFail) {
            onFail();
        }
    };
}

} // namespace

SessionData::SessionData(Halvane::PlayFabManager& playFabManager, PlayerPrefsManager& playerPrefsManager)
    : playFabManager(playFabManager), playerPrefsManager(playerPrefsManager) {}

void SessionData::InitUserInternalData(Callback onSuccess, Callback onFail) {
    playFabManager.ExecuteCloudScript(
        "initUserInternalData", std::nullopt,
        [onSuccess](const ExecuteCloudScriptResult&) {
            if (onSuccess) {
                onSuccess();
            }
        },
        WithoutError(std::move(onFail)));
}

void SessionData::LoadGameSettings(Callback onSuccess, Callback onFail) {
    const nlohmann::json arguments = {{"Language", ApplicationSettings::ApplicationLanguage()}};
    playFabManager.ExecuteCloudScript(
        "getGameSettings", arguments,
        [this, onSuccess](const ExecuteCloudScriptResult& result) {
            // The three records are read into locals first, because each read can throw; assigning
            // them directly could leave new currencies beside old price settings.
            CloudResultReader reader(result);
            auto currencies = reader.Read<CustomUserCurrencies>("UserCurrencies");
            auto purchaseSettings = reader.Read<CustomPurchaseSettings>("PurchaseSettings");
            auto statsVariants = reader.Read<::HeroStatsVariants>("HeroStatsVariants");
            // Throws on a malformed object, before any record is replaced.
            Global::InstallApplicationStrings(reader.Required("ApplicationStrings"));
            UserCurrencies = currencies;
            PurchaseSettings = purchaseSettings;
            HeroStatsVariants = statsVariants;
            FightingManager.SetHeroStatsVariants(statsVariants);
            if (onSuccess) {
                onSuccess();
            }
        },
        WithoutError(std::move(onFail)));
}

void SessionData::LoadHeroesCatalog(const std::string& catalogVersion, Callback onSuccessCallback,
                                    FailCallback onFailCallback) {
    playFabManager.ExecuteCloudScript(
        "getHeroesCatalog", nlohmann::json{{"CatalogVersion", catalogVersion}},
        [this, onSuccessCallback](const ExecuteCloudScriptResult& result) {
            CloudResultReader reader(result);
            // The backend's equipped portrait is the player's own (the leaderboard shows it); the
            // preference is only this device's copy of it, for a backend that does not send it.
            const std::string equippedKey(CustomEnums::Portraits::EquippedPortrait);
            std::string equippedPortrait;
            // A value that is missing or not a string is no error here, unlike the keys read
            // below. It leaves the text empty, so the stored preference is tried next and then the
            // default portrait.
            if (const nlohmann::json* sent = reader.Optional("EquippedPortrait"); sent && sent->is_string()) {
                equippedPortrait = sent->get<std::string>();
            }
            if (Halvane::IsBlank(equippedPortrait)) {
                equippedPortrait = playerPrefsManager.GetString(equippedKey);
            }
            if (Halvane::IsBlank(equippedPortrait)) {
                equippedPortrait = CustomEnums::Portraits::DefaultSelectedPortrait;
            }
            // Stored before the other keys are read, so the choice is kept even if one of them
            // throws. By now the text has been through the default fallback, so a blank preference
            // is replaced as well.
            playerPrefsManager.SetString(equippedKey, equippedPortrait);

            auto boughtPortraits = reader.Read<std::vector<std::string>>("BoughtPortraits");
            auto heroItems = reader.Read<std::vector<CatalogItem>>("Heroes");
            auto heroes = HeroesCatalogBuilder::BuildHeroes(heroItems);
            // The portraits are replaced before the bought heroes are applied: a bad bought-hero
            // entry leaves the new portraits beside the old heroes, and loading is retried whole.
            PortraitsCatalog.LoadCatalog(
                HeroesCatalogBuilder::BuildPortraits(heroes, boughtPortraits, equippedPortrait));
            // Works on the local vector, so an exception thrown halfway through the bought list
            // leaves HeroesCatalogs as it was; only a fully applied list reaches LoadCatalog.
            HeroesCatalogBuilder::ApplyBoughtHeroes(heroes, reader.Required("BoughtHeroes"));
            HeroesCatalogs.LoadCatalog(heroes);
            if (onSuccessCallback) {
                onSuccessCallback();
            }
        },
        std::move(onFailCallback));
}

void SessionData::LoadTeamMembers() {
    // The slots are repaired from bought heroes, so this must run after LoadHeroesCatalog has
    // succeeded; with an empty catalog there are too few heroes and it throws.
    TeamMembers.LoadMembers(TeamBuilder::BuildTeam(HeroesCatalogs, playerPrefsManager));
}

void SessionData::LoadLevels(Callback onSuccessCallback, FailCallback onFailCallback) {
    playFabManager.ExecuteCloudScript(
        "getLevels", std::nullopt,
        [this, onSuccessCallback](const ExecuteCloudScriptResult& result) {
            if (!result.FunctionResult) {
                // Read as an empty answer, so the lists are reset before the missing lists fail.
                Levels.ApplyLevelsResult(nlohmann::json::object());
            } else {
                Levels.ApplyLevelsResult(*result.FunctionResult);
            }
            if (onSuccessCallback) {
                onSuccessCallback();
            }
        },
        std::move(onFailCallback));
}

void SessionData::LoadShopCatalog(const std::vector<CatalogItem>& shopCatalogItems) {
    ShopCatalog.LoadCatalog(shopCatalogItems);
}

std::vector<CatalogHeroElement> SessionData::GetEndlessEnemies() const {
    std::vector<CatalogHeroElement> enemies;
    for (std::string_view rarity : CustomEnums::HeroRarity::Ordered) {
        std::vector<CatalogHeroElement> group;
        for (const auto& hero : HeroesCatalogs.GetHeroesCatalog()) {
            if (hero.Settings && hero.Settings->Rarity == rarity) {
                // The element is copied, so shuffling leaves the catalog's order alone, but Stats
                // and Settings are shared pointers: a change made through them on an enemy would
                // show in the catalog hero too.
                group.push_back(hero);
            }
        }
        const int count = static_cast<int>(group.size());
        // Place i receives a hero drawn from places i to count - 1, possibly the one already
        // there, and is not touched again. With three heroes i takes 0 and 1, as the last place
        // has nothing left to swap with. Groups of none or one skip the loop, which i + 1 < count
        // ensures without computing count - 1.
        for (int i = 0; i + 1 < count; ++i) {
            std::swap(group[i], group[engine::Random::Range(i, count)]);
        }
        // Appending group by group keeps the rarities in order, so the shuffle never moves a hero
        // out of its own tier.
        enemies.insert(enemies.end(), group.begin(), group.end());
    }
    return enemies;
}
