/*
 * Exercises the lookup tables that map ids to pictures and animations, first with small inline
 * JSON and then with the shipped files. FromJson builds a table and throws on a malformed record,
 * while Load reads a resource, logs the problem and gives back an empty table. The lookups return
 * a pointer, null when nothing matches, and the first entry with exactly the asked id decides. The
 * last test checks how a picture reference becomes a file on disk.
 */
#include "game/shell/visual/ScriptableObjectEffects.h"
#include "game/shell/visual/ScriptableObjectHeroes.h"
#include "game/shell/visual/ScriptableObjectShop.h"
#include "game/shell/visual/VisualAssetPaths.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using nlohmann::json;

const json HEROES = json::parse(R"({"heroesPrefab": [
    {"Id": "corvo", "Sprite": "twemoji/1f426", "Animator": {"Picture": "twemoji/1f426", "OffsetY": 40}},
    {"Id": "corvo", "Sprite": "second"},
    {"Id": "ghost"},
    {"Id": "ghost", "Sprite": "never"},
    {"Id": "lupa_xmas", "Sprite": "Pictures/Lupa"},
    {"Id": "basecharacter", "Animator": {"Picture": "twemoji/1f464"}}
]})");

TEST(VisualTables, FirstEntryWithExactlyTheIdDecides) {
    ScriptableObjectHeroes heroes = ScriptableObjectHeroes::FromJson(HEROES);
    struct Case {
        const char* id;
        const char* sprite; // nullptr: none
        bool figure;
    };
    const Case cases[] = {
        {"corvo", "twemoji/1f426", true}, // two entries: the first is used
        {"Corvo", nullptr, false},        // letter case matters
        {"corvo ", nullptr, false},
        {"ghost", nullptr, false}, // the first entry has no picture, the second is not consulted
        {"lupa_xmas", "Pictures/Lupa", false},
        {"lupa", nullptr, false}, // skin ids are not cleaned here
        {"", nullptr, false},
        {"basecharacter", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string* sprite = heroes.GetSprite(c.id);
        if (c.sprite == nullptr) {
            EXPECT_EQ(sprite, nullptr);
        } else {
            // ASSERT leaves the test here, since the next line would dereference null.
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(*sprite, c.sprite);
        }
        EXPECT_EQ(heroes.GetHeroAnimator(c.id) != nullptr, c.figure);
    }
    ASSERT_NE(heroes.GetHeroAnimator("corvo"), nullptr);
    EXPECT_EQ(heroes.GetHeroAnimator("corvo")->OffsetY, 40.0f);
    EXPECT_EQ(heroes.GetHeroAnimator("corvo")->Scale, 1.0f); // missing keys keep their defaults
}

TEST(VisualTables, AbsentOrEmptyArraysAnswerNone) {
    // A missing key, an empty array and a null value must all read as a table without entries, not
    // as an error.
    for (const json& source :
         {json::object(), json{{"heroesPrefab", json::array()}}, json{{"heroesPrefab", nullptr}}}) {
        ScriptableObjectHeroes heroes = ScriptableObjectHeroes::FromJson(source);
        EXPECT_EQ(heroes.GetSprite("corvo"), nullptr) << source;
        EXPECT_EQ(heroes.GetHeroAnimator("basecharacter"), nullptr) << source;
    }
    // Only currencies are given, so the product and reward lookups run on absent arrays; "co"
    // misses because ids are compared with their letter case.
    ScriptableObjectShop shop =
        ScriptableObjectShop::FromJson(json{{"currencies", {{{"Id", "CO"}, {"CurrencyImage", "coin"}}}}});
    EXPECT_NE(shop.GetCurrencyImage("CO"), nullptr);
    EXPECT_EQ(shop.GetCurrencyImage("co"), nullptr);
    EXPECT_EQ(shop.GetProductImage("coin1"), nullptr);
    EXPECT_EQ(shop.GetRewardAnimator("RewardCoins"), nullptr);
    EXPECT_EQ(ScriptableObjectEffects::FromJson(json::object()).GetEffect("CharacterHit"), nullptr);
}

TEST(VisualTables, ShopAndEffectLookupsTakeTheFirstMatchToo) {
    // Both arrays repeat an id with different values, so taking the last match would give "big"
    // and "later".
    ScriptableObjectShop shop = ScriptableObjectShop::FromJson(json::parse(R"({
        "products": [{"Id": "coin1", "ProductImage": "small"}, {"Id": "coin1", "ProductImage": "big"}],
        "rewardAnimations": [{"Id": "HeroDamage", "RewardAnimator": {"Text": "0", "Rise": 80}},
                             {"Id": "HeroDamage", "RewardAnimator": {"Text": "later"}}]})"));
    ASSERT_NE(shop.GetProductImage("coin1"), nullptr);
    EXPECT_EQ(*shop.GetProductImage("coin1"), "small");
    ASSERT_NE(shop.GetRewardAnimator("HeroDamage"), nullptr);
    EXPECT_EQ(shop.GetRewardAnimator("HeroDamage")->Text, "0");
    EXPECT_EQ(shop.GetRewardAnimator("herodamage"), nullptr);

    ScriptableObjectEffects effects = ScriptableObjectEffects::FromJson(json::parse(R"({
        "effectsPrefab": [{"Id": "CharacterHit", "Effect": {"Picture": "a"}}, {"Id": "CharacterHit", "Effect": {"Picture": "b"}}]})"));
    ASSERT_NE(effects.GetEffect("CharacterHit"), nullptr);
    EXPECT_EQ(effects.GetEffect("CharacterHit")->Picture, "a");
}

TEST(VisualTables, MalformedTableIsAnErrorFromJsonAndAnEmptyTableFromLoad) {
    // Animator is a string where a record is expected, and that throws instead of being skipped.
    EXPECT_THROW(
        ScriptableObjectHeroes::FromJson(json{{"heroesPrefab", {{{"Id", "x"}, {"Animator", "flat"}}}}}),
        RecordReadError);
    const support::TempFolder folder("visual-tables");
    const std::filesystem::path& root = folder.path;
    // Load looks for "Design/Broken" as resources/Design/Broken.json under the content root, so
    // the folders are built to match.
    std::filesystem::create_directories(root / "resources" / "Design");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(root / "resources" / "Design" / "Broken.json") << "{ not json";
    engine::Resources::SetContentRoot(root);
    {
        // The capture starts before the loads, so that their messages are in it when Contains
        // asks. A file that does not parse and one that does not exist must both be logged with
        // the resource's name.
        engine::LogCapture log;
        EXPECT_TRUE(ScriptableObjectHeroes::Load("Design/Broken").heroesPrefab.empty());
        EXPECT_TRUE(log.Contains("Design/Broken"));
        EXPECT_TRUE(ScriptableObjectShop::Load("Design/Missing").currencies.empty());
        EXPECT_TRUE(log.Contains("Design/Missing"));
    }
    // The content root outlives this test; left on the temporary folder, it would hide the shipped
    // tables from the tests that follow.
    engine::Resources::ResetContentRoot();
}

// The shipped tables: every hero and skin of the server's catalog has a picture and a figure, the
// battle's fallback figure is there, and so is every notice and effect the game looks up.
TEST(VisualTables, ShippedTablesCoverTheCatalogAndEveryLookedUpId) {
    ScriptableObjectHeroes heroes = ScriptableObjectHeroes::Load();
    ScriptableObjectShop shop = ScriptableObjectShop::Load();
    ScriptableObjectEffects effects = ScriptableObjectEffects::Load();

    std::ifstream in(std::string(HALVANE_SOURCE_DIR) + "/content/server/heroes.json");
    ASSERT_TRUE(in);
    const json catalog = json::parse(in).at("Heroes");
    // With an empty catalog the loop below would pass without checking a thing.
    ASSERT_GE(catalog.size(), 4u);
    for (const json& hero : catalog) {
        std::vector<std::string> ids = {hero.at("Id").get<std::string>()};
        // A hero without a Skins key counts as having none.
        for (const json& skin : hero.value("Skins", json::array())) {
            ids.push_back(skin.at("Id").get<std::string>());
        }
        // Skin ids are looked up as they are, with no fallback to the hero, so each skin needs a
        // picture and a figure under its own id.
        for (const std::string& id : ids) {
            EXPECT_NE(heroes.GetSprite(id), nullptr) << id;
            EXPECT_NE(heroes.GetHeroAnimator(id), nullptr) << id;
        }
    }
    EXPECT_NE(heroes.GetHeroAnimator(ScriptableObjectHeroes::BASE_CHARACTER), nullptr);
    for (const char* code : {"CO", "GE"}) {
        EXPECT_NE(shop.GetCurrencyImage(code), nullptr) << code;
    }
    for (const char* product : {"coin1", "coin2", "coin3", "coin4", "coin5"}) {
        EXPECT_NE(shop.GetProductImage(product), nullptr) << product;
    }
    for (const char* notice :
         {"RewardCoins", "RewardGems", "RewardDouble", "AdNotReady", "BoardNoMovesAvailable", "HeroDamage"}) {
        EXPECT_NE(shop.GetRewardAnimator(notice), nullptr) << notice;
    }
    EXPECT_NE(effects.GetEffect("CharacterHit"), nullptr);
}

TEST(VisualAssetPaths, ReferencesResolveToFilesOrNone) {
    // A reference that is empty, has only the prefix, climbs out with ".." or names a file that
    // does not exist gives an empty result rather than an error.
    EXPECT_FALSE(VisualAssetPaths::Resolve(""));
    EXPECT_FALSE(VisualAssetPaths::Resolve("twemoji/"));
    EXPECT_FALSE(VisualAssetPaths::Resolve("twemoji/../../etc/passwd"));
    EXPECT_FALSE(VisualAssetPaths::Resolve("twemoji/ffffff")); // not in the package
    EXPECT_FALSE(VisualAssetPaths::Resolve("Pictures/NoSuchPicture"));
    // The art package comes from scripts/setup; when it is there, a shipped reference resolves.
    if (std::filesystem::exists(std::string(HALVANE_SOURCE_DIR) + "/node_modules/@twemoji/svg")) {
        auto file = VisualAssetPaths::Resolve("twemoji/1f426");
        ASSERT_TRUE(file);
        EXPECT_EQ(file->filename(), "1f426.svg");
    }
}

} // namespace
