// The hero catalog and what a player pays for heroes: "getHeroesCatalog", "buyHero", "levelsUp",
// "buySkin".

#include "server/functions/Functions.h"
#include "server/functions/PlayerState.h"

#include "game/data/rules/ExperienceRules.h"
#include "game/data/rules/HeroRules.h"
#include "game/data/rules/PriceRules.h"

#include <algorithm>

namespace server {

namespace {

nlohmann::json CatalogItem(const HeroContent& hero) {
    // The base skin leads the list so its portrait comes first; the game would append it otherwise.
    nlohmann::json skins = nlohmann::json::array({{{"Id", hero.id}, {"Currency", ""}, {"Price", 0}}});
    for (const SkinContent& skin : hero.skins) {
        skins.push_back({{"Id", skin.id}, {"Currency", skin.currency}, {"Price", skin.price}});
    }
    nlohmann::json customData = {
        {"Stats", {{"Atk", hero.atk}, {"Hp", hero.hp}, {"Def", hero.def}}},
        {"Skins", skins},
        {"Settings", {{"Rarity", hero.rarity}}},
    };
    return {
        {"ItemId", hero.id},
        {"ItemClass", "Hero"},
        {"DisplayName", hero.name},
        {"VirtualCurrencyPrices",
         {{"CO", hero.currency == "CO" ? hero.price : 0}, {"GE", hero.currency == "GE" ? hero.price : 0}}},
        {"CustomData", customData.dump()},
    };
}

const HeroContent& RequireHero(const FunctionContext& ctx, const std::string& heroId) {
    const HeroContent* hero = ctx.content.FindHero(heroId);
    if (!hero) {
        Refuse("UnknownHero", "no hero \"" + heroId + "\"");
    }
    return *hero;
}

} // namespace

nlohmann::json GetHeroesCatalog(FunctionContext& ctx, const Args& args) {
    args.RequireCatalogVersion();
    nlohmann::json heroes = nlohmann::json::array();
    nlohmann::json bought = nlohmann::json::array();
    for (const HeroContent& hero : ctx.content.heroes) {
        heroes.push_back(CatalogItem(hero));
        const nlohmann::json* owned = OwnedHero(ctx.state, hero.id);
        if (!owned) {
            continue;
        }
        // Only skins still in the catalog: the game refuses a bought skin it cannot find.
        nlohmann::json skins = nlohmann::json::array();
        for (const nlohmann::json& skinId : owned->at("Skins")) {
            if (hero.FindSkin(skinId.get<std::string>())) {
                skins.push_back(skinId);
            }
        }
        bought.push_back({{"Id", hero.id}, {"Stats", HeroStatsRecord(*owned)}, {"Skins", skins}});
    }
    // The equipped portrait is the player's, not the device's: a second device shows the same one.
    return {{"Heroes", heroes},
            {"BoughtHeroes", bought},
            {"BoughtPortraits", ctx.state[StateKeys::PORTRAITS]},
            {"EquippedPortrait", ctx.state.value(StateKeys::EQUIPPED_PORTRAIT, "")}};
}

nlohmann::json BuyHero(FunctionContext& ctx, const Args& args) {
    args.RequireCatalogVersion();
    const HeroContent& hero = RequireHero(ctx, args.Text("CharacterName"));
    if (OwnedHero(ctx.state, hero.id)) {
        Refuse("AlreadyOwned", "the player already owns \"" + hero.id + "\"");
    }
    Spend(ctx, hero.currency, hero.price, "buyHero:" + hero.id);
    ctx.state[StateKeys::HEROES][hero.id] = NewOwnedHero(hero);
    return nlohmann::json::object();
}

nlohmann::json LevelsUp(FunctionContext& ctx, const Args& args) {
    args.RequireCatalogVersion();
    const HeroContent& hero = RequireHero(ctx, args.Text("CharacterName"));
    auto levelsToAdd = static_cast<std::int32_t>(args.Int("LevelsToAdd", 1, HeroRules::MAX_HERO_LEVEL - 1));
    nlohmann::json* found = OwnedHero(ctx.state, hero.id);
    // Nothing paid: the game keeps the hero as it is. A hero not owned answers its level-1 stats.
    if (!found) {
        return {{"Paid", 0}, {"Stats", HeroStatsRecord(NewOwnedHero(hero))}};
    }
    nlohmann::json& owned = *found;
    std::int32_t level = owned.at("Level").get<std::int32_t>();
    std::int32_t price = PriceRules::GetLevelsUpPrice(
        level, levelsToAdd, ctx.content.multiplierCoinsPerLevelUp, ctx.content.basePriceCoinsPerLevelUp);
    if (level + levelsToAdd > HeroRules::MAX_HERO_LEVEL || !CanAfford(ctx.state, "CO", price)) {
        return {{"Paid", 0}, {"Stats", HeroStatsRecord(owned)}};
    }
    Spend(ctx, "CO", price, "levelsUp:" + hero.id);
    std::int32_t newLevel = level + levelsToAdd;
    SetHeroLevel(owned, hero, ctx.content, newLevel);
    // A bought level starts at that level's experience, so the experience bar is not negative.
    owned["Exp"] =
        std::max(owned.at("Exp").get<std::int32_t>(), ExperienceRules::GetMinExpHeroLevel(newLevel));
    return {{"Paid", price}, {"Stats", HeroStatsRecord(owned)}};
}

nlohmann::json BuySkin(FunctionContext& ctx, const Args& args) {
    args.RequireCatalogVersion();
    const HeroContent& hero = RequireHero(ctx, args.Text("CharacterName"));
    std::string skinId = args.Text("SkinKey");
    if (skinId == hero.id) {
        // The base skin comes with the hero and is never sold.
        return {{"Paid", 0}, {"Currency", "CO"}};
    }
    const SkinContent* skin = hero.FindSkin(skinId);
    if (!skin) {
        Refuse("UnknownSkin", "\"" + hero.id + "\" has no skin \"" + skinId + "\"");
    }
    nlohmann::json* owned = OwnedHero(ctx.state, hero.id);
    // Skins are sold only for heroes the player owns, and once.
    if (!owned || Contains(owned->at("Skins"), skinId) ||
        !CanAfford(ctx.state, skin->currency, skin->price)) {
        return {{"Paid", 0}, {"Currency", skin->currency}};
    }
    Spend(ctx, skin->currency, skin->price, "buySkin:" + skinId);
    (*owned)["Skins"].push_back(skinId);
    return {{"Paid", skin->price}, {"Currency", skin->currency}};
}

} // namespace server
