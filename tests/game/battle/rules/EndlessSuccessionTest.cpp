/*
 * Replaces defeated enemies one at a time in an endless battle and checks the level, stats and
 * score that result. A shared fixture starts with four level-1 enemies, one per slot, and each
 * LoadNextEnemyHero call puts the newcomer in the slot named by its record, adding the replaced
 * fighter's level to the score. Calls build on each other, because the newcomer's level depends on
 * the levels left by earlier ones.
 */
#include "game/battle/rules/FightingManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

TeamHeroElement Record(std::string id, std::string slot, int level) {
    TeamHeroElement hero;
    hero.Id = std::move(id);
    hero.Name = "Name of " + hero.Id;
    hero.TeamIndex = std::move(slot);
    hero.Settings->Rarity = "Rare";
    hero.Stats->Level = level;
    hero.Stats->Atk = 100;
    hero.Stats->Def = 80;
    hero.Stats->Hp = 500.0f;
    return hero;
}

class EndlessSuccession : public testing::Test {
protected:
    // The variants are set before the team is built, since enemy hit points are computed from them
    // when a record is mapped.
    EndlessSuccession() {
        HeroStatsVariants variants;
        variants.IncreaseHeroStatsPerLevelPercentage = 10;
        variants.EnemyHpMultiplier = 1.0f;
        fighting.SetHeroStatsVariants(variants);
        fighting.InitEnemyTeam({Record("a", "TeamMember1", 1), Record("b", "TeamMember2", 1),
                                Record("c", "TeamMember3", 1), Record("d", "TeamMember4", 1)});
    }

    // The slot must be held by a fighter, because the lookup's result is dereferenced unchecked.
    int LevelIn(const char* slot) const { return fighting.GetEnemyTeam()->GetHeroByTeamIndex(slot)->Level; }

    FightingManager fighting;
};

TEST(NextPrimeNumber, SmallestPrimeAboveTheStart) {
    // Starts below 2 give 2, and a prime start gives the one after it. INT_MAX is itself prime and
    // has no larger int, so it is returned unchanged.
    const std::pair<int, int> cases[] = {
        {-5, 2},           {0, 2},   {1, 2},   {2, 3},   {3, 5},       {7, 11},
        {11, 13},          {13, 17}, {24, 29}, {89, 97}, {7919, 7927}, {2147483629, INT_MAX},
        {INT_MAX, INT_MAX}};
    for (auto [start, prime] : cases) {
        EXPECT_EQ(FightingManager::GetNextPrimeNumber(start), prime) << start;
    }
}

TEST_F(EndlessSuccession, DefeatingTheStrongestBringsInTheNextPrimeLevel) {
    // Always defeating the newcomer, who is the strongest: 2, 3, 5, 7, 11, 13.
    const int levels[] = {2, 3, 5, 7, 11, 13};
    // The score grows by the level of the fighter who leaves, not of the one who arrives, so
    // defeatedLevel trails levels by one: 1, 3, 6, 11, 18, 29.
    int score = 0, defeatedLevel = 1;
    for (int i = 0; i < 6; ++i) {
        fighting.LoadNextEnemyHero(Record("n" + std::to_string(i), "TeamMember2", 1));
        score += defeatedLevel;
        EXPECT_EQ(LevelIn("TeamMember2"), levels[i]) << i;
        EXPECT_EQ(fighting.GetEndlessModeScore(), score) << i;
        defeatedLevel = levels[i];
    }
    EXPECT_EQ(LevelIn("TeamMember1"), 1);
}

TEST_F(EndlessSuccession, DefeatingAWeakerFighterBringsInOneAtTheHighestLevel) {
    fighting.LoadNextEnemyHero(Record("e", "TeamMember1", 1)); // all level 1: newcomer level 2
    EXPECT_EQ(LevelIn("TeamMember1"), 2);
    EXPECT_EQ(fighting.GetEndlessModeScore(), 1);
    fighting.LoadNextEnemyHero(Record("f", "TeamMember3", 1)); // level 1 while another is 2
    EXPECT_EQ(LevelIn("TeamMember3"), 2);
    EXPECT_EQ(fighting.GetEndlessModeScore(), 2);
    // Equal strongest fighters count as strongest: the prime above 2 is 3, and the score becomes 1
    // + 1 + 2 = 4.
    fighting.LoadNextEnemyHero(Record("g", "TeamMember3", 1)); // a level-2 beside another level 2
    EXPECT_EQ(LevelIn("TeamMember3"), 3);
    EXPECT_EQ(fighting.GetEndlessModeScore(), 4);
}

TEST_F(EndlessSuccession, TheNewcomerIsMappedAsAnEnemyAndAppended) {
    TeamHeroElement newcomer = Record("volpe", "TeamMember1", 1);
    newcomer.Stats->Atk = 200;
    newcomer.Stats->Hp = 300.0f;
    fighting.LoadNextEnemyHero(newcomer);
    const Team& team = *fighting.GetEnemyTeam();
    ASSERT_EQ(team.Heroes.size(), 4u);
    const TeamHero& last = team.Heroes.back();
    EXPECT_EQ(last.Id, "volpe");
    EXPECT_EQ(last.TeamHeroIndex, "TeamMember1");
    EXPECT_EQ(last.Level, 2);
    // One level above 1 adds 10 percent of the record's value once; hit points are multiplied by 1
    // + 15.
    EXPECT_EQ(last.Atk, 200 + 20);
    EXPECT_EQ(last.Def, 80 + 8);
    EXPECT_FLOAT_EQ(last.Hp, 300.0f * 16);
    EXPECT_EQ(last.CurrentHp, last.Hp);
    EXPECT_EQ(fighting.GetEnemyTeamHeroLevel("volpe"), 2);
    EXPECT_EQ(fighting.GetEnemyTeamHeroLevel("a"), 0);
    EXPECT_EQ(fighting.GetEnemyTeamHeroLevel("b"), 1);
    // The caller's record is not touched: it is the catalog's.
    EXPECT_EQ(newcomer.Stats->Level, 1);
}

TEST_F(EndlessSuccession, ANewcomerForAnEmptySlotChangesNothing) {
    // No enemy holds this slot, so there is nobody to replace and no level to score.
    TeamHeroElement stray = Record("z", "NotAssigned", 1);
    fighting.LoadNextEnemyHero(stray);
    EXPECT_EQ(fighting.GetEndlessModeScore(), 0);
    EXPECT_EQ(fighting.GetEnemyTeam()->Heroes.size(), 4u);
    EXPECT_EQ(fighting.GetEnemyTeamHeroLevel("z"), 0);
}

TEST_F(EndlessSuccession, EnemiesIndexCyclesThroughTheList) {
    // Starts at the last of the four initial fighters.
    EXPECT_EQ(fighting.GetEnemiesHeroIndex(), 3);
    const int expected[] = {4, 5, 0, 1};
    for (int step : expected) {
        fighting.IncreaseEnemiesHeroIndex(6);
        EXPECT_EQ(fighting.GetEnemiesHeroIndex(), step);
    }
    // A list shorter than the index wraps too instead of pointing past its end.
    fighting.IncreaseEnemiesHeroIndex(6);
    fighting.IncreaseEnemiesHeroIndex(6);
    // The index is 3 here, and the next step leaves a list of two, so it returns to 0.
    fighting.IncreaseEnemiesHeroIndex(2);
    EXPECT_EQ(fighting.GetEnemiesHeroIndex(), 0);
}

} // namespace
