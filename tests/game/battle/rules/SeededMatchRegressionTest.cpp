// A seeded endless match played by the rules alone, compared line by line with the saved run, so
// any change to damage, critical hits, mana, lives or the endless succession shows up as a diff.
// After an intended change of the rules, regenerate with HALVANE_UPDATE_GOLDEN=1.
#include "game/battle/rules/FightingManager.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The same path serves the comparison and the regeneration, so an update overwrites the saved run
// inside the source tree.
const std::string GOLDEN =
    std::string(HALVANE_SOURCE_DIR) + "/tests/game/battle/rules/data/endless_seed42.txt";

// The id doubles as the name, and TeamIndex is left for the caller to set once the hero has a
// slot.
TeamHeroElement Record(const std::string& id, int level, int atk, int def, float hp) {
    TeamHeroElement hero;
    hero.Id = id;
    hero.Name = id;
    hero.Stats->Level = level;
    hero.Stats->Atk = atk;
    hero.Stats->Def = def;
    hero.Stats->Hp = hp;
    return hero;
}

// Plays up to 40 rounds and returns them as text: P for a player attack, N for a newcomer, E for
// an enemy attack, END for the totals. The target picks here draw from the seeded generator, so
// adding, dropping or moving a draw changes the picks after it.
std::string PlaySeededEndlessMatch() {
    // Restarts the random sequence on each call, which the test needs when it plays the match
    // twice in one process.
    engine::Random::Seed(42);
    FightingManager fighting;
    HeroStatsVariants variants;
    variants.IncreaseHeroStatsPerLevelPercentage = 10;
    variants.HeroCriticalDamagePercentage = 50.0f;
    variants.HeroCriticalChancePercentage = 12.5f;
    variants.PlayerHpMultiplier = 6.0f;
    variants.EnemyHpMultiplier = 0.5f;
    fighting.SetHeroStatsVariants(variants);

    std::vector<TeamHeroElement> endless;
    for (int i = 0; i < 7; ++i) {
        // Stats climb with the index: enemy0 has attack 8, defence 20 and 60 hp, enemy6 has 14, 32
        // and 90. The first four also fill the opening enemy team.
        endless.push_back(Record("enemy" + std::to_string(i), 1, 8 + i, 20 + 2 * i, 60.0f + 5 * i));
    }
    std::vector<TeamHeroElement> players;
    std::vector<TeamHeroElement> enemies;
    for (int slot = 0; slot < 4; ++slot) {
        std::string index = "TeamMember" + std::to_string(slot + 1);
        players.push_back(Record("hero" + std::to_string(slot), 5 + slot, 14 + slot, 40, 1400.0f));
        players.back().TeamIndex = index;
        enemies.push_back(endless[slot]);
        enemies.back().TeamIndex = index;
    }
    fighting.InitPlayerTeam(players);
    fighting.InitEnemyTeam(enemies);

    std::ostringstream run;
    char line[256];
    // The loss is tested once per round, so all four enemy slots get their turn before the match
    // can stop.
    for (int round = 0; round < 40 && !fighting.HasEnemyWonGame(); ++round) {
        const std::string attacker = "TeamMember" + std::to_string(round % 4 + 1);
        const std::string target = "TeamMember" + std::to_string(engine::Random::Range(1, 5));
        float damage, before, after, manaBefore, mana;
        int lives;
        // Attackers rotate through the four slots while the dot count cycles from 3 to 7: round 6
        // is TeamMember3 with 4 dots.
        fighting.ExecuteHeroNormalAttack(attacker, target, 3 + round % 5, true, damage, before, after,
                                         manaBefore, mana, lives);
        std::snprintf(line, sizeof line, "P %d %s>%s %.6g %.6g %.6g %.6g %d\n", round, attacker.c_str(),
                      target.c_str(), damage, before, after, mana, lives);
        run << line;
        // Only a remainder of exactly 0 brings in a newcomer, who takes over the slot of the
        // target just hit.
        if (after == 0.0f) {
            // The index has to advance before it is read below, or the newcomer would be the entry
            // it pointed to beforehand.
            fighting.IncreaseEnemiesHeroIndex(static_cast<int>(endless.size()));
            TeamHeroElement newcomer = endless[static_cast<std::size_t>(fighting.GetEnemiesHeroIndex())];
            newcomer.TeamIndex = target;
            fighting.LoadNextEnemyHero(newcomer);
            // The level is read back from the enemy team after loading, so the line records what
            // the team holds, not what the record asked for.
            std::snprintf(line, sizeof line, "N %s level %d score %d\n", newcomer.Id.c_str(),
                          fighting.GetEnemyTeam()->GetHeroByTeamIndex(target)->Level,
                          fighting.GetEndlessModeScore());
            run << line;
        }
        // Here mana still comes from the player's attack; the enemy loop below reuses the variable
        // and overwrites it.
        if (mana >= 0.75f) {
            fighting.InstantiateSpecialDotsConsumingMana(CustomEnums::GameSpecialAttack::Bomb);
        }
        for (int slot = 1; slot <= 4; ++slot) {
            const int dots = fighting.GetRandomExplodedDotsCount();
            // Skipping before the defender is picked means an enemy without dots uses up no target
            // draw.
            if (dots == 0) {
                continue;
            }
            const std::string enemy = "TeamMember" + std::to_string(slot);
            const std::string defender = "TeamMember" + std::to_string(engine::Random::Range(1, 5));
            fighting.ExecuteHeroNormalAttack(enemy, defender, dots, false, damage, before, after, manaBefore,
                                             mana, lives);
            std::snprintf(line, sizeof line, "E %d %s>%s %d %.6g %.6g %d\n", round, enemy.c_str(),
                          defender.c_str(), dots, damage, after, lives);
            run << line;
        }
    }
    std::snprintf(line, sizeof line, "END player lives %d enemy lives %d score %d\n",
                  fighting.GetPlayerTeamRemainingLives(), fighting.GetEnemyTeam()->Lives,
                  fighting.GetEndlessModeScore());
    run << line;
    return run.str();
}

TEST(SeededMatchRegression, EndlessMatchReplaysTheSavedRun) {
    const std::string run = PlaySeededEndlessMatch();
    EXPECT_EQ(run, PlaySeededEndlessMatch()) << "the same seed must give the same match";
    // Any value beginning with 1 turns the update on; an unset variable gives a null pointer,
    // hence the check before the dereference.
    if (const char* update = std::getenv("HALVANE_UPDATE_GOLDEN"); update != nullptr && *update == '1') {
        // The temporary stream closes at the end of this statement, so the read below sees the
        // complete file. Binary mode on both sides keeps line endings untouched.
        std::ofstream(GOLDEN, std::ios::binary) << run;
    }
    std::ifstream in(GOLDEN, std::ios::binary);
    ASSERT_TRUE(in) << GOLDEN << " is missing; run once with HALVANE_UPDATE_GOLDEN=1";
    std::stringstream saved;
    saved << in.rdbuf();
    EXPECT_EQ(run, saved.str());
}

} // namespace
