// The shipped content loads and holds what the game needs; each kind of broken content stops the
// load with a message naming the file and the field a designer has to fix.

#include "server/content/ContentError.h"
#include "server/content/LoadContent.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>

namespace server {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// ShippedContent loads this folder in place; the tests that break content only read it, through a
// ContentCopy, so no test changes the shipped files.
const fs::path CONTENT_DIR = fs::path(HALVANE_SOURCE_DIR) / "content" / "server";

// A private copy of the shipped content that a test may break.
class ContentCopy {
public:
    // Copies just the top level: the iterator does not descend, and copy_file throws on a
    // subfolder, so the content folder has to stay flat for these tests.
    ContentCopy() {
        for (const auto& entry : fs::directory_iterator(CONTENT_DIR)) {
            fs::copy_file(entry.path(), dir / entry.path().filename());
        }
    }

    // Parsing throws on invalid JSON, so this works on files that are still well formed, not on
    // text broken through Write.
    json Read(const std::string& file) const { return json::parse(std::ifstream(dir / file)); }
    // Opening the stream truncates the old file, and the temporary stream closes at the end of the
    // statement, so the new text is on disk before LoadContent reads it.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(dir / file) << text; }

    // Sets the value at `pointer`, or removes it when `value` is empty.
    void Change(const std::string& file, const std::string& pointer, const std::optional<json>& value) const {
        json document = Read(file);
        json::json_pointer at(pointer);
        if (value) {
            // A json_pointer index creates a member that is absent. A mistyped pointer in a case
            // therefore adds a new field instead of failing here, and the case then fails because
            // the expected error does not come.
            document[at] = *value;
        } else if (json& parent = document[at.parent_pointer()]; parent.is_array()) {
            // Array elements are erased by number, and the later ones move up. "/Days/6" has the
            // parent "/Days" and the last token "6", so the seventh day goes and six remain.
            parent.erase(std::stoul(at.back()));
        } else {
            // Object members are erased by name. For "/Stage3" the parent pointer is empty and
            // means the whole document, so the top-level member goes.
            parent.erase(at.back());
        }
        Write(file, document.dump(2));
    }

    const fs::path& Dir() const { return dir; }

private:
    // The folder must be declared before `dir`: members are initialised in declaration order,
    // `dir` refers to a path inside `folder`, and the constructor body already copies files
    // through it.
    support::TempFolder folder{"halvane-content"};
    const fs::path& dir = folder.path;
};

// Checks rules on the real content rather than exact designer values, so prices and amounts can be
// tuned without touching this test, while the set of heroes, stages and packs the game relies on
// stays guarded.
TEST(ShippedContent, LoadsWithWhatTheGameNeeds) {
    Content content = LoadContent(CONTENT_DIR);

    ASSERT_GE(content.heroes.size(), 18u);
    ASSERT_NE(content.FindHero("corvo"), nullptr) << "the default portrait is corvo's";
    std::set<std::string> rarities;
    bool xmas = false, year = false;
    for (const HeroContent& hero : content.heroes) {
        rarities.insert(hero.rarity);
        // Rarity alone decides the currency: Common and Uncommon heroes are sold for CO, those of
        // the other rarities for GE.
        bool cheap = hero.rarity == "Common" || hero.rarity == "Uncommon";
        EXPECT_EQ(hero.currency, cheap ? "CO" : "GE") << hero.id;
        for (const SkinContent& skin : hero.skins) {
            // The flags add up over the skins of all heroes, so one skin of each kind anywhere is
            // enough.
            xmas |= skin.id.ends_with("_xmas");
            year |= skin.id.ends_with("_2020");
        }
    }
    // The set drops duplicates, so this asks for heroes of five different rarities, not for a
    // number of heroes.
    EXPECT_EQ(rarities.size(), 5u);
    EXPECT_TRUE(xmas && year) << "seasonal skins of both kinds";

    EXPECT_EQ(content.newPlayer.heroes.size(), 4u);
    EXPECT_GT(content.newPlayer.coins, 0);
    EXPECT_GT(content.newPlayer.gems, 0);
    ASSERT_EQ(content.stages.size(), 3u);
    // The last stage must open harder than the one before it ends. Calling front() and back()
    // relies on the loader refusing an empty stage, which the EmptyStage case below covers.
    EXPECT_GT(content.stages[2].front().enemyLevel, content.stages[1].back().enemyLevel);
    EXPECT_EQ(content.coinPacks.size(), 5u);
    EXPECT_EQ(content.applicationStrings.count("EN"), 1u);
    EXPECT_EQ(content.applicationStrings.count("IT"), 1u);
    // Catches an Italian file that is merely a copy of the English one; a single differing text is
    // enough to pass.
    EXPECT_NE(content.applicationStrings.at("IT"), content.applicationStrings.at("EN"));
}

// One edit to the shipped content and the error it must cause. `pointer` says where to edit and
// `field` what the error names, both counting from zero. They can differ: removing "/Days/6" is
// reported on "Days", because the list as a whole has the wrong length.
struct BrokenCase {
    const char* name;
    const char* file;
    const char* pointer;
    std::optional<json> value; // none removes the value
    const char* field;         // as the error names it
    const char* problem;       // a part of the message
};

// Each row breaks one thing and leans on the shipped values around it. Setting the second coin
// pack to 900 coins, for example, is wrong only while the first gives at least 900. When the
// shipped content changes, a row may need a new value to stay broken.
const BrokenCase BROKEN[] = {
    {"HeroIdNotLowerCase", "heroes.json", "/Heroes/0/Id", "Corvo", "Heroes[0].Id", "lower-case"},
    {"HeroIdTwice", "heroes.json", "/Heroes/5/Id", "corvo", "Heroes[5].Id", "used twice"},
    {"HeroIdSeasonal", "heroes.json", "/Heroes/0/Id", "corvo_xmas", "Heroes[0].Id", "seasonal"},
    {"UnknownRarity", "heroes.json", "/Heroes/0/Rarity", "Mythic", "Heroes[0].Rarity", "one of"},
    {"PriceAsText", "heroes.json", "/Heroes/0/Price", "800", "Heroes[0].Price", "whole number"},
    {"FreeHero", "heroes.json", "/Heroes/0/Price", 0, "Heroes[0].Price", "from 1"},
    {"MissingAttack", "heroes.json", "/Heroes/2/Stats/Atk", std::nullopt, "Heroes[2].Stats.Atk", "missing"},
    {"SkinOfAnotherHero", "heroes.json", "/Heroes/0/Skins/0/Id", "brina_red", "Heroes[0].Skins[0].Id",
     "hero id"},
    {"SkinIdTwice", "heroes.json", "/Heroes/0/Skins/1/Id", "corvo_xmas", "Heroes[0].Skins[1].Id",
     "used twice"},
    {"SkinTooCheapForPortrait", "heroes.json", "/Heroes/0/Skins/0/Price", 5, "Heroes[0].Skins[0].Price",
     "portrait"},
    {"SkinCurrencyUnknown", "heroes.json", "/Heroes/0/Skins/0/Currency", "EUR", "Heroes[0].Skins[0].Currency",
     "one of"},
    {"StartingHeroUnknown", "new_player.json", "/Heroes/3", "nobody", "Heroes[3]", "names no hero"},
    {"StartingHeroTwice", "new_player.json", "/Heroes/3", "corvo", "Heroes[3]", "twice"},
    {"ThreeStartingHeroes", "new_player.json", "/Heroes", json::array({"corvo", "brina", "tobbe"}), "Heroes",
     "exactly 4"},
    {"EquippedPortraitNotOwned", "new_player.json", "/EquippedPortrait", "brina", "EquippedPortrait",
     "starting"},
    {"NegativeStartingGems", "new_player.json", "/Gems", -1, "Gems", "from 0"},
    {"ThreeEnemies", "levels.json", "/Stage1/0/Enemies", json::array({"gaspo", "lumi", "brina"}),
     "Stage1[0].Enemies", "exactly 4"},
    {"EnemyUnknown", "levels.json", "/Stage1/1/Enemies/2", "nobody", "Stage1[1].Enemies[2]", "names no hero"},
    {"EnemyNonSeasonalSkin", "levels.json", "/Stage2/0/Enemies/0", "lumi_gold", "Stage2[0].Enemies[0]",
     "seasonal"},
    {"EasierBossStage", "levels.json", "/Stage3/0/EnemyLevel", 2, "Stage3[0].EnemyLevel", "not be below"},
    {"StageMissing", "levels.json", "/Stage3", std::nullopt, "Stage3", "missing"},
    {"EmptyStage", "levels.json", "/Stage2", json::array(), "Stage2", "1 to 100"},
    {"PackNotBiggerThanTheOneBefore", "shop.json", "/CoinPacks/1/Coins", 900, "CoinPacks[1].Coins",
     "more than"},
    {"PackIdOutOfOrder", "shop.json", "/CoinPacks/0/Id", "coin2", "CoinPacks[0].Id", "coin1"},
    {"FreePack", "shop.json", "/CoinPacks/4/GemsPrice", 0, "CoinPacks[4].GemsPrice", "from 1"},
    {"LevelUpMultiplierTooHigh", "game_settings.json", "/PurchaseSettings/MultiplierCoinsPerLevelUp", 1.2,
     "PurchaseSettings.MultiplierCoinsPerLevelUp", "level 98"},
    {"LevelUpMultiplierBelowOne", "game_settings.json", "/PurchaseSettings/MultiplierCoinsPerLevelUp", 0.9,
     "PurchaseSettings.MultiplierCoinsPerLevelUp", "from"},
    {"StatsVariantMissing", "game_settings.json", "/HeroStatsVariants/PlayerHpMultiplier", std::nullopt,
     "HeroStatsVariants.PlayerHpMultiplier", "missing"},
    {"BonusWindowTooShort", "game_settings.json", "/Matches/BonusClaimWindowSeconds", 1,
     "Matches.BonusClaimWindowSeconds", "from 60"},
    {"EmptyDailyGift", "daily_rewards.json", "/Days/2", json{{"Coins", 0}, {"Gems", 0}}, "Days[2]",
     "coins or gems"},
    {"SixDays", "daily_rewards.json", "/Days/6", std::nullopt, "Days", "exactly 7"},
    {"QuestTypeTwice", "quests.json", "/Quests/1/Type", "WinStoryModeMatch", "Quests[1].Type", "twice"},
    {"QuestTypeUnknown", "quests.json", "/Quests/0/Type", "KillDragons", "Quests[0].Type", "one of"},
    {"CompleteQuestsUnreachable", "quests.json", "/Quests/4/Goal", 5, "Quests[4].Goal", "never be completed"},
    {"SectorOutOfOrder", "wheel.json", "/Sectors/7/Id", "9WheelReward", "Sectors[7].Id", "8WheelReward"},
    {"SectorWeightNegative", "wheel.json", "/Sectors/0/Weight", -3, "Sectors[0].Weight", "from 0"},
    {"WheelPeriodNotDividingADay", "wheel.json", "/PeriodHours", 5, "PeriodHours", "divide a day"},
    {"RankRangesOverlap", "leaderboard.json", "/RankRewards/2/RankMin", 3, "RankRewards[2].RankMin",
     "from 4"},
    {"FourRankRanges", "leaderboard.json", "/RankRewards/4", std::nullopt, "RankRewards", "exactly 5"},
    {"QuestTitleWithoutGoal", "strings_it.json", "/ApplicationStrings/DailyQuests/GainCoins",
     "Guadagna monete", "ApplicationStrings.DailyQuests.GainCoins", "{0}"},
    {"ScreenTextMissing", "strings_en.json", "/ApplicationStrings/Home/Shop", std::nullopt,
     "ApplicationStrings.Home.Shop", "missing"},
    {"ScreenTextEmpty", "strings_en.json", "/ApplicationStrings/Game/Victory", "",
     "ApplicationStrings.Game.Victory", "not empty"},
};

class BrokenContent : public testing::TestWithParam<BrokenCase> {};

// Every case works on its own ContentCopy, so the edits cannot affect each other or the order of
// the tests.
TEST_P(BrokenContent, StopsTheLoadNamingFileAndField) {
    const BrokenCase& broken = GetParam();
    ContentCopy copy;
    copy.Change(broken.file, broken.pointer, broken.value);
    try {
        LoadContent(copy.Dir());
        // Reached only when the load accepted the broken content. An exception of another type is
        // not caught below, and GoogleTest reports it as a failure too.
        FAIL() << "loaded content with " << broken.name;
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file, broken.file);
        EXPECT_EQ(error.field, broken.field);
        // Only a part of the message is compared, so its wording can change around the words a
        // designer needs.
        EXPECT_NE(std::string(error.what()).find(broken.problem), std::string::npos) << error.what();
        // rfind with position 0 can match only at the very start, so this is a "starts with"
        // check: the message must begin like "heroes.json: Heroes[0].Id".
        EXPECT_EQ(std::string(error.what()).rfind(std::string(broken.file) + ": " + broken.field, 0), 0u)
            << error.what();
    }
}

// The case name becomes the end of the test name, so it must be unique in the table and hold only
// letters, digits and underscores; GoogleTest refuses others.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContent, testing::ValuesIn(BROKEN),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

struct BrokenFileCase {
    const char* file;
    std::optional<std::string> text; // none deletes the file
    const char* problem;
};

// Here the file as a whole is at fault, so the error has to name the file and the problem, and no
// field is checked.
TEST(BrokenContentFile, NotJsonOrMissingNamesTheFile) {
    const BrokenFileCase cases[] = {
        {"wheel.json", "{\"PeriodHours\": 6,", "not valid JSON"},
        {"strings_it.json", std::nullopt, "cannot be read"},
        {"heroes.json", "[]", "must be an object"},
    };
    for (const BrokenFileCase& broken : cases) {
        // A fresh copy for each case keeps the previous broken file from being the one that stops
        // the load.
        ContentCopy copy;
        if (broken.text) {
            copy.Write(broken.file, *broken.text);
        } else {
            fs::remove(copy.Dir() / broken.file);
        }
        try {
            LoadContent(copy.Dir());
            // Unlike FAIL, ADD_FAILURE does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded a broken " << broken.file;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file, broken.file);
            EXPECT_NE(std::string(error.what()).find(broken.problem), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace server
