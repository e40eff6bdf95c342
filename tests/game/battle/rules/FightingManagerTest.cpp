/*
 * Runs single attacks between small teams and checks damage, critical hits, lives, mana and the
 * mapping of hero records to fighters. The fixture hands the fighting manager a scripted random
 * source, so a test decides each critical roll and enemy strength by queueing values before the
 * call that draws them. Teams are built from records using the variants in force at that moment,
 * so variants must be set before the teams. The last test uses the engine's seeded generator
 * instead, to check the distribution.
 */
#include "game/battle/rules/FightingManager.h"

#include "engine/core/Random.h"
#include "tests/game/battle/rules/ScriptedFightingRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TeamHeroElement Hero(std::string id, std::string slot, int level, int atk, int def, float hp) {
    TeamHeroElement hero;
    hero.Id = std::move(id);
    hero.Name = hero.Id;
    hero.TeamIndex = std::move(slot);
    hero.Stats->Level = level;
    hero.Stats->Atk = atk;
    hero.Stats->Def = def;
    hero.Stats->Hp = hp;
    return hero;
}

HeroStatsVariants Variants() {
    HeroStatsVariants variants;
    variants.IncreaseHeroStatsPerLevelPercentage = 10;
    // A critical hit adds half of the per-dot damage; with the chance at 0, the default roll of
    // 100 never triggers one.
    variants.HeroCriticalDamagePercentage = 50.0f;
    variants.HeroCriticalChancePercentage = 0.0f;
    variants.PlayerHpMultiplier = 2.0f;
    variants.EnemyHpMultiplier = 1.0f;
    return variants;
}

// The fields start at -1, a value no test expects, so an output the attack leaves unwritten shows
// up as a failure. The before and after fields are fractions of the defender's full hit points,
// and lives belongs to the defending team.
struct AttackResult {
    float damage = -1, before = -1, after = -1, manaBefore = -1, mana = -1;
    int lives = -1;
};

class FightingManagerTest : public testing::Test {
protected:
    FightingManagerTest() : fighting(&random) { fighting.SetHeroStatsVariants(Variants()); }

    // Both teams of one level-1 hero with Atk 100, Def 100 in "TeamMember1".
    void SetUpDuel(float playerHp, float enemyHp) {
        // These are the records' hit points, not the fighters'. At level 1 the player's are
        // doubled and the enemy's multiplied by 16 under the default variants, so 1000 becomes
        // 2000 and 16000.
        fighting.InitPlayerTeam({Hero("corvo", "TeamMember1", 1, 100, 100, playerHp)});
        fighting.InitEnemyTeam({Hero("volpe", "TeamMember1", 1, 100, 100, enemyHp)});
    }

    // The player flag picks the attacking side: true sends the player's hero against the enemy
    // team, false the reverse. Slots are looked up per team, so both names may be the same.
    AttackResult Attack(const char* attacker, const char* defender, int dots, bool player,
                        float roll = 100.0f) {
        // Queued before the attack, which takes one roll for its critical check. A roll left over
        // would be drawn by the next attack.
        random.floats.push_back(roll);
        AttackResult r;
        fighting.ExecuteHeroNormalAttack(attacker, defender, dots, player, r.damage, r.before, r.after,
                                         r.manaBefore, r.mana, r.lives);
        return r;
    }

    // Declared before the manager, which is given its address on construction; members are built
    // in this order and destroyed in reverse, so the source outlives its user.
    ScriptedFightingRandom random;
    FightingManager fighting;
};

// 100 x 0.606 / 100 x 250 = 151.5, raised to 1.35: about 878 per dot.
TEST(FightingDamage, PerDotInTheGivenOrderAndPrecision) {
    struct Case {
        int atk, def;
        double expected;
    };
    const Case cases[] = {
        {100, 100, 878.126}, {200, 100, 2238.45}, {100, 200, 344.482},
        {0, 100, 0.0},       {100, 0, 440105.76}, // a defence below 1 counts as 1 instead of an infinite hit
        {-50, 100, 0.0},                          // a negative attack does no damage instead of not-a-number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.atk << " against " << c.def);
        float damage = FightingManager::CalculateHeroNormalAttackDamage(c.atk, c.def);
        EXPECT_TRUE(std::isfinite(damage));
        // The tolerance is relative, one part in ten thousand; the small constant keeps it above
        // zero where the expected damage is 0.
        EXPECT_NEAR(damage, c.expected, c.expected * 1e-4 + 1e-6);
    }
    // The comparison below is exact, so the order and types matter: the ratio is worked out in
    // float from left to right, and the exponent is the float 1.35 widened to double, which
    // differs from the double literal.
    float ratio = 100.0f * 0.606f / 100.0f * 250.0f;
    EXPECT_EQ(FightingManager::CalculateHeroNormalAttackDamage(100, 100),
              static_cast<float>(std::pow(static_cast<double>(ratio), static_cast<double>(1.35f))));
}

TEST_F(FightingManagerTest, FourDotsWithoutCriticalHitAreFourTimesThePerDotDamage) {
    SetUpDuel(1000.0f, 100000.0f);
    float perDot = FightingManager::CalculateHeroNormalAttackDamage(100, 100);
    // The roll of 0.5 lies above the chance of 0, so the hit is not critical.
    auto r = Attack("TeamMember1", "TeamMember1", 4, true, 0.5f);
    EXPECT_FLOAT_EQ(r.damage, perDot * 4);
    EXPECT_FLOAT_EQ(r.before, 1.0f);
    // Enemy hit points at level 1: 100000 x (1 + 15 x 1).
    EXPECT_FLOAT_EQ(r.after, (1600000.0f - perDot * 4) / 1600000.0f);
    EXPECT_EQ(r.lives, 5);
}

TEST_F(FightingManagerTest, CriticalHitRollAgainstTheChance) {
    struct Case {
        float chance, roll;
        bool critical;
    };
    // A roll hits when it is at or below the chance, so both ends are included: 25 against 25 is
    // critical, 25.01 is not.
    const Case cases[] = {
        {0.0f, 0.0f, true}, // a draw of exactly 0 hits even at chance 0
        {0.0f, 0.0001f, false}, {25.0f, 25.0f, true}, {25.0f, 25.01f, false}, {100.0f, 100.0f, true},
    };
    float perDot = FightingManager::CalculateHeroNormalAttackDamage(100, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "chance " << c.chance << ", roll " << c.roll);
        auto variants = Variants();
        variants.HeroCriticalChancePercentage = c.chance;
        fighting.SetHeroStatsVariants(variants);
        // Fresh teams for each case, with enough hit points that no hit costs a life.
        SetUpDuel(1000.0f, 1.0e9f);
        auto r = Attack("TeamMember1", "TeamMember1", 2, true, c.roll);
        // The bonus applies per dot before multiplying: two dots do about 1756 normally and about
        // 2634 when critical.
        EXPECT_FLOAT_EQ(r.damage, c.critical ? (perDot + 0.5f * perDot) * 2 : perDot * 2);
    }
    // Five attacks used up five rolls, so each attack draws exactly once.
    EXPECT_TRUE(random.floats.empty());
}

TEST_F(FightingManagerTest, DefenderBroughtToZeroOrBelowCostsALifeAndIsRefilled) {
    // An enemy term of -14 makes a level-1 enemy's hit points exactly its record's, so a record
    // holding the damage of three dots is brought to exactly 0.
    auto variants = Variants();
    // The term is added to 15 for a level-1 enemy, so -14 + 15 = 1 leaves the record's hit points
    // unscaled.
    variants.EnemyHpMultiplier = -14.0f;
    fighting.SetHeroStatsVariants(variants);
    const float perDot = FightingManager::CalculateHeroNormalAttackDamage(100, 100);
    const float threeDots = perDot * 3;
    struct Case {
        float recordHp;
        bool losesLife;
        float remaining;
    };
    // Three dots against a record of three dots' damage land on exactly 0, against one dot's
    // damage they overshoot and are still reported as 0, and against six dots' damage half
    // remains.
    const Case cases[] = {{threeDots, true, 0.0f}, {perDot, true, 0.0f}, {threeDots * 2, false, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordHp);
        SetUpDuel(1000.0f, c.recordHp);
        auto r = Attack("TeamMember1", "TeamMember1", 3, true);
        const TeamHero* defender = fighting.GetEnemyTeam()->GetHeroByTeamIndex("TeamMember1");
        ASSERT_NE(defender, nullptr);
        EXPECT_EQ(r.damage, threeDots);
        EXPECT_EQ(r.lives, c.losesLife ? 4 : 5);
        EXPECT_EQ(fighting.GetEnemyTeam()->Lives, r.lives);
        EXPECT_EQ(defender->Hp, c.recordHp);
        // The refill has already happened when the attack returns, while the reported fraction
        // still shows the hit itself: 0 after a defeat, although the fighter is back at full hit
        // points.
        EXPECT_EQ(defender->CurrentHp, c.losesLife ? defender->Hp : defender->Hp - threeDots);
        EXPECT_EQ(r.after, c.remaining);
        EXPECT_EQ(fighting.GetEnemyTeam()->Heroes.size(), 1u);
    }
}

TEST_F(FightingManagerTest, ManaGrowsOnlyByPlayerAttacksAndIsCappedAtOne) {
    SetUpDuel(1.0e9f, 1.0e9f);
    auto first = Attack("TeamMember1", "TeamMember1", 50, true);
    EXPECT_FLOAT_EQ(first.manaBefore, 0.0f);
    // Each dot is worth 0.008 mana, so 50 dots give 0.4.
    EXPECT_FLOAT_EQ(first.mana, 0.4f);

    auto enemy = Attack("TeamMember1", "TeamMember1", 50, false);
    EXPECT_FLOAT_EQ(enemy.manaBefore, 0.4f);
    // An enemy attack reports 0 as the new mana, but the player's stored charge stays at 0.4, as
    // the next check shows.
    EXPECT_EQ(enemy.mana, 0.0f);
    EXPECT_FLOAT_EQ(fighting.GetPlayerTeamSpellLoaded(), 0.4f);

    // 0.4 + 200 x 0.008 would be 2.0; the meter stops at 1.
    auto capped = Attack("TeamMember1", "TeamMember1", 200, true);
    EXPECT_EQ(capped.mana, 1.0f);
    EXPECT_EQ(fighting.GetPlayerTeamSpellLoaded(), 1.0f);

    fighting.InstantiateSpecialDotsConsumingMana(CustomEnums::GameSpecialAttack::SameType);
    EXPECT_EQ(fighting.GetPlayerTeamSpellLoaded(), 0.0f);
}

TEST_F(FightingManagerTest, SpecialAttacksCostRisingMana) {
    using Special = CustomEnums::GameSpecialAttack;
    // The last entry is outside the named attacks and costs nothing.
    const std::pair<Special, float> prices[] = {{Special::Horizontal, 0.25f},
                                                {Special::Vertical, 0.5f},
                                                {Special::Bomb, 0.75f},
                                                {Special::SameType, 1.0f},
                                                {static_cast<Special>(7), 0.0f}};
    for (auto [attack, price] : prices) {
        SetUpDuel(1.0e9f, 1.0e9f);
        // 125 dots x 0.008 fill the meter to 1 whatever charge the previous round left. The prices
        // are exact in binary, so the remainder can be compared with plain equality.
        Attack("TeamMember1", "TeamMember1", 125, true);
        fighting.InstantiateSpecialDotsConsumingMana(attack);
        EXPECT_EQ(fighting.GetPlayerTeamSpellLoaded(), 1.0f - price) << static_cast<int>(attack);
    }
}

TEST_F(FightingManagerTest, AttackOnAMissingSlotChangesNothingAndReportsZeros) {
    SetUpDuel(1000.0f, 1000.0f);
    // First the defender is missing, then the attacker.
    for (auto [attacker, defender] :
         {std::pair{"TeamMember1", "TeamMember2"}, std::pair{"TeamMember4", "TeamMember1"}}) {
        AttackResult r;
        // Called directly instead of through the helper, so no roll is queued for an attack that
        // does not take place.
        fighting.ExecuteHeroNormalAttack(attacker, defender, 3, true, r.damage, r.before, r.after,
                                         r.manaBefore, r.mana, r.lives);
        EXPECT_EQ(r.damage, 0.0f);
        EXPECT_EQ(r.before, 0.0f);
        EXPECT_EQ(r.after, 0.0f);
        EXPECT_EQ(r.manaBefore, 0.0f);
        EXPECT_EQ(r.mana, 0.0f);
        EXPECT_EQ(r.lives, 0);
    }
    EXPECT_EQ(fighting.GetPlayerTeamSpellLoaded(), 0.0f);
    EXPECT_FLOAT_EQ(fighting.GetEnemyTeam()->Heroes[0].CurrentHp, fighting.GetEnemyTeam()->Heroes[0].Hp);
}

TEST_F(FightingManagerTest, FightersFromHeroRecords) {
    // pct 10; player factor 2, enemy term 1.
    struct Case {
        int level;
        bool player;
        int atk, def;
        float hp;
    };
    // Player fighters keep the record's attack and defence, and only their hit points change: at
    // level 10, 1900 is divided by 1.9 to give 1000, then doubled. Enemies gain 10 percent of the
    // record's attack and defence per level above 1. Their hit points grow in steps instead, at
    // levels 6, 40 and 151, so the cases sit on both sides of each step: level 5 gives 1900 x 16,
    // level 6 gives 1900 x 31.
    const Case cases[] = {
        {1, true, 100, 50, 2.0f * 1000.0f},
        {10, true, 100, 50, 2.0f * (1900.0f * 100.0f / 190.0f)}, // record brought back to level 1
        {1, false, 100, 50, 1900.0f * (1 + 15 * 1)},
        {5, false, 100 + 10 * 4, 50 + 5 * 4, 1900.0f * (1 + 15 * 1)},
        {6, false, 100 + 10 * 5, 50 + 5 * 5, 1900.0f * (1 + 15 * 2)},
        {39, false, 100 + 10 * 38, 50 + 5 * 38, 1900.0f * (1 + 15 * 2)},
        {40, false, 100 + 10 * 39, 50 + 5 * 39, 1900.0f * (1 + 15 * 3)},
        {150, false, 100 + 10 * 149, 50 + 5 * 149, 1900.0f * (1 + 15 * 3)},
        {151, false, 100 + 10 * 150, 50 + 5 * 150, 1900.0f * (1 + 15 * 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.player ? " player" : " enemy"));
        float recordHp = c.player && c.level == 1 ? 1000.0f : 1900.0f;
        int recordAtk = 100, recordDef = 50;
        TeamHero hero = fighting.MapTeamHeroElementToTeamHero(
            Hero("corvo", "TeamMember2", c.level, recordAtk, recordDef, recordHp), c.player);
        EXPECT_EQ(hero.Id, "corvo");
        EXPECT_EQ(hero.TeamHeroIndex, "TeamMember2");
        EXPECT_EQ(hero.Level, c.level);
        EXPECT_EQ(hero.Atk, c.atk);
        EXPECT_EQ(hero.Def, c.def);
        EXPECT_FLOAT_EQ(hero.Hp, c.hp);
        EXPECT_EQ(hero.CurrentHp, hero.Hp);
    }
}

TEST_F(FightingManagerTest, EnemyGrowthTruncatesThePerLevelPart) {
    // 15 x 10 / 100 = 1.5, truncated to 1 before it is multiplied by the levels.
    TeamHero hero = fighting.MapTeamHeroElementToTeamHero(Hero("x", "TeamMember1", 11, 15, 19, 1.0f), false);
    EXPECT_EQ(hero.Atk, 15 + 1 * 10);
    // 19 x 10 / 100 = 1.9 also truncates to 1, so ten levels add 10 and not 19.
    EXPECT_EQ(hero.Def, 19 + 1 * 10);
}

TEST_F(FightingManagerTest, TeamsStartWithFiveLivesSkipAbsentEntriesAndEndOnNoLives) {
    // Before the teams exist the lives read as 0, yet neither side counts as the winner.
    EXPECT_EQ(fighting.GetPlayerTeamRemainingLives(), 0);
    EXPECT_FALSE(fighting.HasPlayerWonGame());
    EXPECT_FALSE(fighting.HasEnemyWonGame());

    TeamHeroElement a = Hero("a", "TeamMember1", 1, 1, 1, 1), b = Hero("b", "TeamMember2", 1, 1, 1, 1);
    fighting.InitEnemyTeam(std::vector<const TeamHeroElement*>{&a, nullptr, &b});
    EXPECT_EQ(fighting.GetEnemyTeam()->Heroes.size(), 2u);
    EXPECT_EQ(fighting.GetEnemyTeam()->Lives, 5);
    // The index points at the last fighter actually added; the null entry takes no place.
    EXPECT_EQ(fighting.GetEnemiesHeroIndex(), 1);
    EXPECT_EQ(fighting.GetEndlessModeScore(), 0);

    fighting.InitPlayerTeam({Hero("p", "TeamMember1", 1, 1000000, 1, 1.0f)});
    EXPECT_EQ(fighting.GetPlayerTeamRemainingLives(), 5);
    for (int i = 0; i < 6; ++i) {
        auto r = Attack("TeamMember1", "TeamMember1", 1, true);
        // Each hit defeats the refilled defender again, giving 4, 3, 2, 1, 0, and the sixth finds
        // no life left to take.
        EXPECT_EQ(r.lives, std::max(4 - i, 0)); // never reported below 0
    }
    EXPECT_TRUE(fighting.HasPlayerWonGame());
    EXPECT_FALSE(fighting.HasEnemyWonGame());

    // Only the enemy team is replaced; the player's team still has its five lives for the next
    // loop.
    fighting.InitEnemyTeam({Hero("e", "TeamMember1", 1, 1000000, 1, 1.0f)});
    for (int i = 0; i < 6; ++i) {
        Attack("TeamMember1", "TeamMember1", 1, false);
    }
    EXPECT_EQ(fighting.GetPlayerTeamRemainingLives(), 0);
    EXPECT_TRUE(fighting.HasEnemyWonGame());
    fighting.AddTwoPlayerLives();
    EXPECT_EQ(fighting.GetPlayerTeamRemainingLives(), 2);
    // The result follows the current lives, so adding two withdraws the enemy's win.
    EXPECT_FALSE(fighting.HasEnemyWonGame());
}

TEST_F(FightingManagerTest, EnemyStrengthIsZeroHalfTheTimeElseTwoToFive) {
    // The first draw decides whether there is an attack at all: 0 ends it without a second draw,
    // while 1 is followed by a draw for the strength. The five values therefore serve three calls:
    // 0, then 1 and 2, then 1 and 5.
    random.ints = {0, 1, 2, 1, 5};
    EXPECT_EQ(fighting.GetRandomExplodedDotsCount(), 0);
    EXPECT_EQ(fighting.GetRandomExplodedDotsCount(), 2);
    EXPECT_EQ(fighting.GetRandomExplodedDotsCount(), 5);
    EXPECT_TRUE(random.ints.empty());
}

TEST(FightingRandomDefault, SeededEngineGeneratorCoversEveryStrength) {
    FightingManager fighting;
    engine::Random::Seed(1234);
    int counts[6] = {};
    for (int i = 0; i < 4000; ++i) {
        int dots = fighting.GetRandomExplodedDotsCount();
        // Checked before counting, so the value stays within the six counters and 1 is ruled out.
        ASSERT_TRUE(dots == 0 || (dots >= 2 && dots <= 5)) << dots;
        ++counts[dots];
    }
    // Half of 4000 calls should give 0, and the other 2000 spread over four strengths give 500
    // each. The margins are several standard deviations wide (about 32 and 21).
    EXPECT_NEAR(counts[0], 2000, 200);
    for (int dots = 2; dots <= 5; ++dots) {
        EXPECT_NEAR(counts[dots], 500, 100) << dots;
    }
}

} // namespace
