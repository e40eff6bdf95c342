/*
 * Turns the backend's hero items into catalog heroes, derives one portrait per skin from them, and
 * marks what the player owns. BuildHeroes comes first, because it cleans the ids and guarantees
 * each hero exactly one base skin, which portrait pricing and ApplyBoughtHeroes both recognise by
 * comparing skin id with hero id. ApplyBoughtHeroes then edits the same vector in place. The
 * functions share no state, and bad data ends the whole step with an exception instead of skipping
 * an entry.
 */
#include "game/data/session/HeroesCatalogBuilder.h"

#include "game/data/records/BaseEnums.h"
#include "game/data/rules/ExactMath.h"
#include "game/data/rules/PriceRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace {

// The three values a hero item carries in its custom data text.
struct HeroCustomData {
    Stats stats;
    std::vector<Skin> skins;
    Settings settings;
};

HeroCustomData ReadCustomData(const CatalogItem& item) {
    // With exceptions switched off, malformed text yields a discarded value, so it ends in the
    // same error naming the item as text that is valid JSON but no object.
    const auto data = nlohmann::json::parse(item.CustomData, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        throw std::runtime_error("Hero " + item.ItemId + ": custom data is not a JSON object");
    }
    HeroCustomData custom;
    for (const char* key : {"Stats", "Skins", "Settings"}) {
        // All three keys are checked before any is read, because operator[] on a const JSON object
        // has undefined behaviour for a missing key.
        if (JsonRead::Find(data, key) == nullptr) {
            throw std::runtime_error("Hero " + item.ItemId + ": custom data lacks \"" + key + "\"");
        }
    }
    custom.stats = JsonRead::Read<Stats>(data["Stats"]);
    custom.skins = JsonRead::Read<std::vector<Skin>>(data["Skins"]);
    custom.settings = JsonRead::Read<Settings>(data["Settings"]);
    return custom;
}

std::int32_t PriceIn(const CatalogItem& item, std::string_view currency) {
    auto price = item.VirtualCurrencyPrices.find(std::string(currency));
    // Prices are unsigned on the wire; one of 2^31 or more stays the largest price, never negative.
    return price == item.VirtualCurrencyPrices.end()
               ? 0
               : ExactMath::SaturateToInt32(static_cast<std::int64_t>(price->second));
}

} // namespace

std::string HeroesCatalogBuilder::CleanId(std::string_view id) {
    // The character is taken as unsigned char because std::isspace and std::tolower are undefined
    // for negative values other than EOF, which a plain char can hold for non-ASCII bytes.
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!id.empty() && isSpace(id.front())) {
        id.remove_prefix(1);
    }
    while (!id.empty() && isSpace(id.back())) {
        id.remove_suffix(1);
    }
    std::string cleaned(id);
    std::transform(cleaned.begin(), cleaned.end(), cleaned.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return cleaned;
}

std::vector<CatalogHeroElement> HeroesCatalogBuilder::BuildHeroes(const std::vector<CatalogItem>& heroItems) {
    std::vector<CatalogHeroElement> heroes;
    heroes.reserve(heroItems.size());
    for (const auto& item : heroItems) {
        auto custom = ReadCustomData(item);

        CatalogHeroElement hero;
        const std::int32_t coins = PriceIn(item, BaseEnums::Currency::Coins);
        // PriceIn answers 0 both for a missing price and for a price of 0, so an item listing 0
        // coins and 50 gems is sold for 50 gems.
        if (coins != 0) {
            hero.Currency = BaseEnums::Currency::Coins;
            hero.Price = coins;
        } else {
            hero.Currency = BaseEnums::Currency::Gems;
            hero.Price = PriceIn(item, BaseEnums::Currency::Gems);
        }
        hero.Id = CleanId(item.ItemId);
        hero.Name = item.DisplayName;

        // Needs hero.Id already cleaned. The skin ids are compared just as they came, without
        // trimming or lower-casing.
        const auto baseSkins = std::count_if(custom.skins.begin(), custom.skins.end(),
                                             [&](const Skin& skin) { return skin.Id == hero.Id; });
        if (baseSkins > 1) {
            throw std::runtime_error("Hero " + hero.Id + " has more than one base skin");
        }
        // The added skin has no currency or price, yet its portrait is not free for a known
        // rarity: PriceRules matches its id to the hero's and prices it by rarity, such as 5 gems
        // for "Rare".
        if (baseSkins == 0) {
            custom.skins.push_back(Skin{hero.Id, "", 0, false});
        }
        hero.Skins = std::move(custom.skins);

        hero.Stats = std::make_shared<Stats>();
        hero.Stats->Level = 1;
        hero.Stats->Exp = 0;
        hero.Stats->Atk = custom.stats.Atk;
        hero.Stats->Def = custom.stats.Def;
        // In the default rounding mode 112.5 becomes 112 and 113.5 becomes 114.
        hero.Stats->Hp = std::nearbyint(custom.stats.Hp);
        hero.Settings = std::make_shared<Settings>(Settings{custom.settings.Rarity});
        hero.IsBought = false;
        heroes.push_back(std::move(hero));
    }
    return heroes;
}

std::int32_t HeroesCatalogBuilder::CalculatePortraitPrice(const CatalogHeroElement& hero,
                                                          std::size_t skinIndex) {
    // A skinIndex past the end throws std::out_of_range instead of reading beyond the list.
    const Skin& skin = hero.Skins.at(skinIndex);
    // A hero without settings passes an empty rarity, which matches no tier, so its base portrait
    // costs 0.
    return PriceRules::CalculatePortraitPrice(hero.Id, hero.Settings ? hero.Settings->Rarity : "", skin.Id,
                                              skin.Currency, skin.Price);
}

std::vector<PortraitCatalogElement>
HeroesCatalogBuilder::BuildPortraits(const std::vector<CatalogHeroElement>& heroes,
                                     const std::vector<std::string>& boughtPortraits,
                                     std::string_view equippedPortraitId) {
    std::vector<PortraitCatalogElement> portraits;
    for (const auto& hero : heroes) {
        for (std::size_t i = 0; i < hero.Skins.size(); ++i) {
            const auto& skinId = hero.Skins[i].Id;
            PortraitCatalogElement portrait;
            portrait.Id = skinId;
            portrait.HeroId = hero.Id;
            portrait.Price = CalculatePortraitPrice(hero, i);
            portrait.Currency = BaseEnums::Currency::Gems;
            // Ids must match exactly, letter case included; a bought id that belongs to no skin
            // marks nothing and raises no error.
            portrait.IsBought =
                std::find(boughtPortraits.begin(), boughtPortraits.end(), skinId) != boughtPortraits.end();
            portrait.IsEquipped = skinId == equippedPortraitId;
            portraits.push_back(std::move(portrait));
        }
    }
    return portraits;
}

void HeroesCatalogBuilder::ApplyBoughtHeroes(std::vector<CatalogHeroElement>& heroes,
                                             const nlohmann::json& boughtHeroes) {
    if (!boughtHeroes.is_array()) {
        throw RecordReadError("BoughtHeroes: expected a list, got " + boughtHeroes.dump());
    }
    for (const auto& entry : boughtHeroes) {
        JsonRead::RequireObject(entry, "BoughtHeroes entry");
        std::string id;
        Stats stats;
        std::vector<std::string> boughtSkins;
        JsonRead::Field(entry, "Id", id);
        JsonRead::Field(entry, "Stats", stats);
        JsonRead::Field(entry, "Skins", boughtSkins);
        id = CleanId(id);

        CatalogHeroElement* hero = nullptr;
        // The search goes on after a match so that a second catalog hero with the same id is
        // reported, not silently ignored.
        for (auto& candidate : heroes) {
            if (candidate.Id != id) {
                continue;
            }
            if (hero != nullptr) {
                throw std::runtime_error("Bought hero " + id + " appears more than once in the catalog");
            }
            hero = &candidate;
        }
        if (hero == nullptr) {
            throw std::runtime_error("Bought hero " + id + " is not in the catalog");
        }

        // The base skin comes with the hero, so it becomes bought even when the entry's skin list
        // leaves it out.
        for (auto& skin : hero->Skins) {
            if (skin.Id == hero->Id) {
                skin.IsBought = true;
            }
        }
        for (const auto& skinId : boughtSkins) {
            auto skin = std::find_if(hero->Skins.begin(), hero->Skins.end(),
                                     [&](const Skin& candidate) { return candidate.Id == skinId; });
            // Throwing here leaves this hero's earlier skins and all preceding entries already
            // applied, so after a failure the caller should discard the vector.
            if (skin == hero->Skins.end()) {
                throw std::runtime_error("Bought hero " + id + " names an unknown skin " + skinId);
            }
            skin->IsBought = true;
        }
        // A new Stats object is installed instead of writing through the pointer, so anything
        // still holding the old one keeps the level-1 values. If the list names a hero twice, the
        // later stats win while the bought skins add up.
        hero->Stats = std::make_shared<Stats>(stats);
        hero->IsBought = true;
    }
}
