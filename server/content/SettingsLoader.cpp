// shop.json and game_settings.json.

#include "server/content/ContentLoaders.h"

#include "game/data/rules/HeroRules.h"
#include "game/data/rules/PriceRules.h"

namespace server {

namespace {

// A tenth of the largest balance, so a player can save up for the last levels.
constexpr std::int32_t MAX_LEVEL_UP_PRICE = 200'000'000;

} // namespace

void LoadShop(const ContentField& root, Content& content) {
    ContentField packs = root["CoinPacks"];
    packs.Size(5, 5);
    for (std::size_t i = 0; i < 5; ++i) {
        ContentField item = packs.At(i);
        CoinPackContent pack;
        // The shop screen fills its rows by quantity while each row buys a fixed id, so the ids must
        // come in the order of their quantities.
        std::string expectedId = "coin" + std::to_string(i + 1);
        pack.id = item["Id"].Text();
        if (pack.id != expectedId) {
            item["Id"].Fail("must be \"" + expectedId + "\" (the packs are coin1 to coin5 in order)");
        }
        pack.name = item["Name"].Text();
        pack.coins = item["Coins"].Int(1, 100'000'000);
        pack.gemsPrice = item["GemsPrice"].Int(1, 1'000'000);
        // Equal amounts are refused too, since rows sorted by quantity would then have no fixed
        // order. The `i > 0` test comes first because the first pack has no earlier one to read.
        if (i > 0 && pack.coins <= content.coinPacks.back().coins) {
            item["Coins"].Fail("must be more than the coins of the pack before it");
        }
        content.coinPacks.push_back(pack);
    }
}

// Handles three sections in two ways. `PurchaseSettings` and `HeroStatsVariants` are kept as JSON,
// with the numbers the server needs also copied into typed fields; `Matches` is kept in typed
// fields alone. A key added to the JSON sections needs its own read here to be checked.
void LoadGameSettings(const ContentField& root, Content& content) {
    ContentField purchase = root["PurchaseSettings"];
    for (const char* key :
         {"CoinsGainedPerAd", "ExtraLifeCoinsCost", "ExtraTimeCoinsCost", "BasePricePerTalentNormAtkDmgUp",
          "BasePricePerTalentSpecAtkDmgUp", "BasePricePerTalentCritChangeUp",
          "BasePricePerTalentSpellRegenUp", "AuraSkinGemsPrice", "SpellSkinGemsPrice"}) {
        // The returned number is dropped on purpose: the read is there for its range check, and
        // the value travels on in the section's JSON stored below. The currency and talent
        // multiplier reads that follow work the same way.
        purchase[key].Int(0, 1'000'000);
    }
    purchase["TalentUpCurrency"].OneOf({"CO", "GE"});
    purchase["MultiplierPricePerTalentUp"].Float(0, 10);
    content.basePriceCoinsPerLevelUp = purchase["BasePriceCoinsPerLevelUp"].Int(5, 1'000'000);
    content.multiplierCoinsPerLevelUp = purchase["MultiplierCoinsPerLevelUp"].Float(1.0, 2.0);
    // The last level-up must stay payable: a price past the coin counter could never be afforded.
    std::int32_t lastPrice = PriceRules::GetLevelUpPrice(
        HeroRules::MAX_HERO_LEVEL - 1, content.multiplierCoinsPerLevelUp, content.basePriceCoinsPerLevelUp);
    // Only the last price is compared, which covers the earlier levels as long as the price does
    // not fall from one level to the next. A change to the price formula that breaks this would
    // need a check per level. A price of exactly 200,000,000 still passes.
    if (lastPrice > MAX_LEVEL_UP_PRICE) {
        purchase["MultiplierCoinsPerLevelUp"].Fail("makes the price of level 98 " +
                                                   std::to_string(lastPrice) + " coins, more than " +
                                                   std::to_string(MAX_LEVEL_UP_PRICE));
    }
    // Stored after the checks, so a section that fails one is never kept.
    content.purchaseSettings = purchase.Json();

    ContentField variants = root["HeroStatsVariants"];
    HeroStatsVariantsContent& v = content.heroStatsVariants;
    v.increaseHeroStatsPerLevelPercentage = variants["IncreaseHeroStatsPerLevelPercentage"].Int(0, 100);
    v.heroCriticalDamagePercentage = variants["HeroCriticalDamagePercentage"].Float(0, 1000);
    v.heroCriticalChancePercentage = variants["HeroCriticalChancePercentage"].Float(0, 100);
    // The player's multiplier must be at least 0.01, whereas the enemy's may be 0.
    v.playerHpMultiplier = variants["PlayerHpMultiplier"].Float(0.01, 1000);
    v.enemyHpMultiplier = variants["EnemyHpMultiplier"].Float(0, 1000);
    content.heroStatsVariantsJson = variants.Json();

    ContentField matches = root["Matches"];
    MatchRulesContent& m = content.matches;
    m.minSecondsBetweenResults = matches["MinSecondsBetweenResults"].Int(0, 3600);
    m.maxEndlessScore = matches["MaxEndlessScore"].Int(1, 100'000'000);
    m.endlessCoinsPerPoint = matches["EndlessCoinsPerPoint"].Int(0, 10'000);
    m.endlessMaxCoins = matches["EndlessMaxCoins"].Int(0, 1'000'000);
    m.endlessBonusPercent = matches["EndlessBonusPercent"].Int(0, 1000);
    // The ranges differ on purpose of use: a replay percentage stops at 100, while the endless
    // bonus above may go up to 1000, ten times the base.
    m.replayCoinsPercent = matches["ReplayCoinsPercent"].Int(0, 100);
    // The window lies between one minute and one day.
    m.bonusClaimWindowSeconds = matches["BonusClaimWindowSeconds"].Int(60, 86'400);
}

} // namespace server
