#pragma once
// The game's designed data as the cloud functions use it: heroes, story levels, shop, tuning,
// rewards and texts. Loaded once at start from content/server/*.json by LoadContent, which
// refuses content that would let a function grant or charge something wrong.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace server {

struct SkinContent {
    std::string id;       // hero id + "_" + a suffix, e.g. "corvo_xmas"
    std::string currency; // "CO" or "GE"
    std::int32_t price = 0;
};

struct HeroContent {
    std::string id; // lower case
    std::string name;
    std::string rarity; // "Common" .. "Legendary"
    std::string currency;
    std::int32_t price = 0;
    std::int32_t atk = 0;
    std::int32_t hp = 0;
    std::int32_t def = 0;
    std::vector<SkinContent> skins; // without the base skin, whose id is the hero id

    const SkinContent* FindSkin(const std::string& skinId) const;
};

struct LevelContent {
    std::string levelName;
    std::vector<std::string> enemies; // exactly four hero or seasonal skin ids
    std::int32_t enemyLevel = 1;
    std::int32_t coins = 0;      // first win
    std::int32_t exp = 0;        // every win, per team hero
    std::int32_t bonusCoins = 0; // the rewarded-ad bonus of a win
};

struct NewPlayerContent {
    std::vector<std::string> heroes; // four, the first team
    std::vector<std::string> portraits;
    std::string equippedPortrait;
    std::int32_t coins = 0;
    std::int32_t gems = 0;
};

struct CoinPackContent {
    std::string id; // "coin1" .. "coin5"
    std::string name;
    std::int32_t coins = 0;     // what the pack gives
    std::int32_t gemsPrice = 0; // what it costs
};

struct MatchRulesContent {
    std::int32_t minSecondsBetweenResults = 0;
    std::int32_t maxEndlessScore = 0;
    std::int32_t endlessCoinsPerPoint = 0;
    std::int32_t endlessMaxCoins = 0;
    std::int32_t endlessBonusPercent = 0;
    std::int32_t replayCoinsPercent = 0;
    std::int32_t bonusClaimWindowSeconds = 0;
};

struct HeroStatsVariantsContent {
    std::int32_t increaseHeroStatsPerLevelPercentage = 0;
    float heroCriticalDamagePercentage = 0;
    float heroCriticalChancePercentage = 0;
    float playerHpMultiplier = 0;
    float enemyHpMultiplier = 0;
};

struct RewardContent {
    std::int32_t coins = 0;
    std::int32_t gems = 0;
};

struct QuestContent {
    std::string type;
    std::int32_t goal = 0;
    RewardContent reward;
};

struct WheelSectorContent {
    std::string id; // "1WheelReward" .. "8WheelReward", in wheel order
    RewardContent reward;
    std::int32_t weight = 0;
};

struct RankRewardContent {
    std::int32_t rankMin = 0; // positions as players see them, from 1
    std::int32_t rankMax = 0;
    RewardContent reward;
};

struct LeaderboardContent {
    std::int32_t periodDays = 7; // periods start on a Monday, 00:00 UTC
    // When above 0, the period's length instead of periodDays: a setting of the server (for tests
    // that need a period to end), never of the content files.
    std::int64_t periodSeconds = 0;
    std::int32_t listedEntries = 0;
    std::vector<RankRewardContent> rankRewards; // five ranges, best ranks first
};

class Content {
public:
    std::vector<HeroContent> heroes; // catalog order
    NewPlayerContent newPlayer;
    std::vector<std::vector<LevelContent>> stages; // "Stage1" .. "Stage3"
    std::vector<CoinPackContent> coinPacks;
    nlohmann::json purchaseSettings; // sent as it stands; level-up tuning also read below
    std::int32_t basePriceCoinsPerLevelUp = 0;
    float multiplierCoinsPerLevelUp = 0;
    HeroStatsVariantsContent heroStatsVariants;
    nlohmann::json heroStatsVariantsJson; // sent as written, so 0.1 stays 0.1
    MatchRulesContent matches;
    std::vector<RewardContent> dailyRewards; // the cycle, day 1 first
    std::vector<QuestContent> quests;
    std::vector<WheelSectorContent> wheelSectors;
    std::int32_t wheelPeriodHours = 24; // periods start at 00:00 UTC
    LeaderboardContent leaderboard;
    std::map<std::string, nlohmann::json> applicationStrings; // "EN", "IT"
    // purchaseSettings, heroStatsVariantsJson and applicationStrings written as JSON text once at
    // load: the game asks for them on every start. Empty in a Content not made by LoadContent.
    std::string purchaseSettingsText;
    std::string heroStatsVariantsText;
    std::map<std::string, std::string> applicationStringsText;

    static constexpr const char* STAGE_NAMES[] = {"Stage1", "Stage2", "Stage3"};

    const HeroContent* FindHero(const std::string& heroId) const;
    const CoinPackContent* FindCoinPack(const std::string& productId) const;
    const QuestContent* FindQuest(const std::string& type) const;
    // -1 for a name that is not a stage.
    static int StageIndex(const std::string& levelWorld);
};

} // namespace server
