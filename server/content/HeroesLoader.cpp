// heroes.json and new_player.json.

#include "server/content/ContentLoaders.h"

#include "game/data/rules/PriceRules.h"

#include <algorithm>
#include <set>

namespace server {

namespace {

// The size check comes first because the subtraction would wrap around for a text shorter than the
// suffix.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// What the game does to find the hero of a seasonal skin id named as an enemy.
std::string CleanedHeroId(std::string id) {
    if (!EndsWith(id, "_2020") && !EndsWith(id, "_xmas")) {
        return id;
    }
    // Once the id ends in a seasonal suffix, every occurrence of both suffixes goes, not just the
    // last: "a_xmas_b_xmas" becomes "a_b". An id such as "corvo_xmas_gold" was already returned
    // unchanged above.
    for (const std::string suffix : {"_2020", "_xmas"}) {
        for (auto at = id.find(suffix); at != std::string::npos; at = id.find(suffix)) {
            id.erase(at, suffix.size());
        }
    }
    return id;
}

// Text has already refused an empty id. The characters are compared directly, so the result does
// not depend on the locale.
std::string ReadId(const ContentField& field) {
    std::string id = field.Text();
    bool valid = id.size() <= 32 && std::all_of(id.begin(), id.end(), [](char c) {
                     return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
                 });
    if (!valid) {
        field.Fail("must be at most 32 lower-case letters, digits or \"_\", not \"" + id + "\"");
    }
    return id;
}

// Uses the hero's id and rarity, so both must be read before its skins.
SkinContent ReadSkin(const ContentField& item, const HeroContent& hero) {
    SkinContent skin;
    ContentField idField = item["Id"];
    skin.id = ReadId(idField);
    // rfind with position 0 only matches at the start, which makes it a prefix test.
    if (skin.id.rfind(hero.id + "_", 0) != 0) {
        idField.Fail("must begin with the hero id and \"_\" (\"" + hero.id + "_...\")");
    }
    // For hero "corvo", "corvo_xmas" cleans to "corvo" and passes, while "corvo_gold_xmas" cleans
    // to "corvo_gold" and is refused. "corvo_gold" has no seasonal ending and is not tested here.
    if ((EndsWith(skin.id, "_xmas") || EndsWith(skin.id, "_2020")) && CleanedHeroId(skin.id) != hero.id) {
        idField.Fail("must be the hero id with one seasonal suffix, so the game finds its hero");
    }
    skin.currency = item["Currency"].OneOf({"CO", "GE"});
    skin.price = item["Price"].Int(1, 1'000'000);
    // The portrait of a skin costs a share of the skin; a portrait priced 0 could never be bought.
    if (PriceRules::CalculatePortraitPrice(hero.id, hero.rarity, skin.id, skin.currency, skin.price) <= 0) {
        item["Price"].Fail("is too low for its portrait to cost anything (at least 100 coins or 10 gems)");
    }
    return skin;
}

HeroContent ReadHero(const ContentField& item) {
    HeroContent hero;
    ContentField idField = item["Id"];
    hero.id = ReadId(idField);
    // Cleaning must leave a hero id as it is; otherwise the game would shorten it and look for a
    // different hero.
    if (CleanedHeroId(hero.id) != hero.id) {
        idField.Fail("must not end with a seasonal suffix (\"_xmas\", \"_2020\")");
    }
    hero.name = item["Name"].Text();
    hero.rarity = item["Rarity"].OneOf({"Common", "Uncommon", "Rare", "Epic", "Legendary"});
    hero.currency = item["Currency"].OneOf({"CO", "GE"});
    hero.price = item["Price"].Int(1, 1'000'000);
    ContentField stats = item["Stats"];
    hero.atk = stats["Atk"].Int(1, 100'000);
    hero.hp = stats["Hp"].Int(1, 10'000'000);
    hero.def = stats["Def"].Int(1, 100'000);
    ContentField skins = item["Skins"];
    // Size checks that this is a list of at most 20 and gives the loop its end; an empty list is
    // fine, but the member must be there.
    for (std::size_t i = 0, n = skins.Size(0, 20); i < n; ++i) {
        hero.skins.push_back(ReadSkin(skins.At(i), hero));
    }
    return hero;
}

} // namespace

// Fills content.heroes in file order. The loaders of the new player and the levels look ids up
// there, so this one has to run before them.
void LoadHeroes(const ContentField& root, Content& content) {
    ContentField list = root["Heroes"];
    std::set<std::string> ids; // hero and skin ids share one name space: portraits use both
    for (std::size_t i = 0, n = list.Size(4, 200); i < n; ++i) {
        HeroContent hero = ReadHero(list.At(i));
        // insert reports false in second when the id is already known. This also catches a hero
        // called "corvo_gold" when the hero "corvo" has a skin of that name.
        if (!ids.insert(hero.id).second) {
            list.At(i)["Id"].Fail("\"" + hero.id + "\" is used twice");
        }
        for (std::size_t s = 0; s < hero.skins.size(); ++s) {
            if (!ids.insert(hero.skins[s].id).second) {
                list.At(i)["Skins"].At(s)["Id"].Fail("\"" + hero.skins[s].id + "\" is used twice");
            }
        }
        // Moved only now, because the checks above still read the ids.
        content.heroes.push_back(std::move(hero));
    }
}

// Checks the starting set against the loaded heroes and copies it into content.newPlayer item by
// item. A failure throws partway, so the content must not be used after it.
void LoadNewPlayer(const ContentField& root, Content& content) {
    NewPlayerContent& player = content.newPlayer;
    ContentField heroes = root["Heroes"];
    heroes.Size(4, 4); // the team needs four from the first start
    for (std::size_t i = 0; i < 4; ++i) {
        std::string id = heroes.At(i).Text();
        if (!content.FindHero(id)) {
            heroes.At(i).Fail("names no hero of heroes.json: \"" + id + "\"");
        }
        // Only the ids accepted so far are searched, so the message points at the second use.
        if (std::find(player.heroes.begin(), player.heroes.end(), id) != player.heroes.end()) {
            heroes.At(i).Fail("\"" + id + "\" is listed twice");
        }
        player.heroes.push_back(id);
    }
    ContentField portraits = root["Portraits"];
    for (std::size_t i = 0, n = portraits.Size(1, 50); i < n; ++i) {
        std::string id = portraits.At(i).Text();
        // A portrait is named by a hero id for the base look or by a skin id, and the skin may
        // belong to any hero.
        bool known = std::any_of(content.heroes.begin(), content.heroes.end(),
                                 [&](const HeroContent& hero) { return hero.id == id || hero.FindSkin(id); });
        if (!known) {
            portraits.At(i).Fail("names no hero or skin of heroes.json: \"" + id + "\"");
        }
        player.portraits.push_back(id);
    }
    player.equippedPortrait = root["EquippedPortrait"].Text();
    // Compared with the list just read, so the portraits have to come before this.
    if (std::find(player.portraits.begin(), player.portraits.end(), player.equippedPortrait) ==
        player.portraits.end()) {
        root["EquippedPortrait"].Fail("must be one of the starting portraits");
    }
    // Zero is allowed for both, but each member must be present.
    player.coins = root["Coins"].Int(0, 10'000'000);
    player.gems = root["Gems"].Int(0, 1'000'000);
}

} // namespace server
