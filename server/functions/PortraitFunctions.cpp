// Profile portraits, one per hero skin: "buyPortrait" and "equipPortrait".

#include "server/functions/Functions.h"
#include "server/functions/PlayerState.h"

#include "game/data/rules/PriceRules.h"

namespace server {

// A portrait shares its id with a skin of the hero, or with the hero itself for the base one.
// Payment is in gems whatever currency the skin is sold for.
nlohmann::json BuyPortrait(FunctionContext& ctx, const Args& args) {
    args.RequireCatalogVersion();
    std::string heroId = args.Text("CharacterName");
    std::string portraitId = args.Text("PortraitKey");
    const HeroContent* hero = ctx.content.FindHero(heroId);
    // Stays null for the base portrait too, so the check below must also compare the id with the
    // hero's.
    const SkinContent* skin = hero ? hero->FindSkin(portraitId) : nullptr;
    if (!hero || (portraitId != heroId && !skin)) {
        Refuse("UnknownPortrait", "\"" + heroId + "\" has no portrait \"" + portraitId + "\"");
    }
    // The base portrait has no skin entry, so the hero's own id stands in, with no currency and a
    // price of 0.
    std::int32_t price = skin ? PriceRules::CalculatePortraitPrice(hero->id, hero->rarity, skin->id,
                                                                   skin->currency, skin->price)
                              : PriceRules::CalculatePortraitPrice(hero->id, hero->rarity, hero->id, "", 0);
    // Nothing paid: the game changes no portrait.
    if (Contains(ctx.state[StateKeys::PORTRAITS], portraitId) || !CanAfford(ctx.state, "GE", price)) {
        return {{"Paid", 0}, {"Currency", "GE"}};
    }
    Spend(ctx, "GE", price, "buyPortrait:" + portraitId);
    ctx.state[StateKeys::PORTRAITS].push_back(portraitId);
    // The game equips a portrait as soon as it is bought.
    ctx.state[StateKeys::EQUIPPED_PORTRAIT] = portraitId;
    return {{"Paid", price}, {"Currency", "GE"}};
}

// Equipping a portrait the player lacks is answered with false rather than refused, and the
// current one stays.
nlohmann::json EquipPortrait(FunctionContext& ctx, const Args& args) {
    args.RequireCatalogVersion();
    std::string portraitId = args.Text("PortraitKey");
    bool owned = Contains(ctx.state[StateKeys::PORTRAITS], portraitId);
    if (owned) {
        ctx.state[StateKeys::EQUIPPED_PORTRAIT] = portraitId;
    }
    return {{"ValidPortrait", owned}};
}

} // namespace server
