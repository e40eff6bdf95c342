/*
 * Turns hero records into two fighting teams and plays attacks between them. The Init methods map
 * each record to a fighter and replace a whole team; ExecuteHeroNormalAttack then takes damage off
 * one fighter's hit points, a life off the team when they run out, and loads the player's mana.
 * The win checks only look at the lives that are left. Both teams are empty optionals until their
 * Init call, and the queries here answer 0 or false until then.
 */
#include "game/battle/rules/FightingManager.h"

#include "game/battle/rules/EngineFightingRandom.h"
#include "game/data/rules/ExactMath.h"

#include <algorithm>
#include <cmath>

namespace {

// Level growth of an enemy stat: base + (base x pct / 100) x (level - 1), whole numbers with the
// division truncated. Saturated so absurd tuning never wraps a stat negative.
std::int32_t GrowEnemyStat(std::int32_t base, std::int32_t percentage, std::int32_t level) {
    // The division comes before the multiplication, so the fraction is lost per level: base 50 at
    // 5 percent grows by 2 a level and reaches 68 at level 10, not 72.
    std::int64_t perLevel = static_cast<std::int64_t>(base) * percentage / 100;
    return ExactMath::SaturateToInt32(base + perLevel * (static_cast<std::int64_t>(level) - 1));
}

// R of the enemy hit points: the fourth root of the level, halves to even (1 for levels 1 .. 5,
// 2 for 6 .. 39, 3 for 40 .. 150).
float EnemyLevelRoot(std::int32_t level) {
    // A negative level is raised to 0 first, since the fourth root of a negative number is not a
    // number and would end up in the hit points.
    float root = std::pow(static_cast<float>(std::max(level, 0)), 0.25f);
    return std::nearbyint(root);
}

float HpFraction(const TeamHero& hero) {
    return hero.Hp > 0.0f ? hero.CurrentHp / hero.Hp : 0.0f;
}

} // namespace

FightingManager::FightingManager(FightingRandom* random) {
    SetRandom(random);
}

void FightingManager::SetRandom(FightingRandom* newRandom) {
    // The pointer is never null after this, which is why the drawing methods use it unchecked. It
    // is not owned.
    random = newRandom != nullptr ? newRandom : &EngineFightingRandom::Shared();
}

TeamHero FightingManager::MapTeamHeroElementToTeamHero(const TeamHeroElement& teamHeroElement,
                                                       bool isPlayerTeam) const {
    const ::Stats stats = teamHeroElement.Stats ? *teamHeroElement.Stats : ::Stats{};
    const std::int32_t percentage = heroStatsVariants.IncreaseHeroStatsPerLevelPercentage;
    const std::int32_t level = stats.Level;

    TeamHero hero;
    if (isPlayerTeam) {
        hero.Atk = stats.Atk;
        hero.Def = stats.Def;
        // The record's hit points brought back to level 1. A tuning that makes the divisor 0 or
        // negative cannot be undone; the record's value then stands rather than an infinite one.
        std::int64_t divisor =
            static_cast<std::int64_t>(percentage) * (static_cast<std::int64_t>(level) - 1) + 100;
        // With 10 percent per level, a level 11 record has the divisor 200, so 300 hit points come
        // back as 150 before the player factor.
        float levelOneHp = divisor > 0 ? stats.Hp * 100.0f / static_cast<float>(divisor) : stats.Hp;
        hero.Hp = heroStatsVariants.PlayerHpMultiplier * levelOneHp;
    } else {
        hero.Atk = GrowEnemyStat(stats.Atk, percentage, level);
        hero.Def = GrowEnemyStat(stats.Def, percentage, level);
        // The factor rises in steps, not with each level: levels 6 to 39 add 30 to the enemy
        // multiplier, levels 40 to 150 add 45.
        hero.Hp = stats.Hp * (heroStatsVariants.EnemyHpMultiplier +
                              static_cast<float>(MULTIPLIER_PER_ENEMY_LEVEL) * EnemyLevelRoot(level));
    }
    hero.CurrentHp = hero.Hp;
    hero.Level = level;
    hero.Id = teamHeroElement.Id;
    hero.TeamHeroIndex = teamHeroElement.TeamIndex;
    return hero;
}

Team FightingManager::MakeTeam(const std::vector<const TeamHeroElement*>& teamHeroElements,
                               bool isPlayerTeam) const {
    Team team;
    team.Lives = TEAM_LIVES_PER_MATCH;
    team.Mana = 0.0f;
    for (const TeamHeroElement* element : teamHeroElements) {
        if (element != nullptr) {
            team.Heroes.push_back(MapTeamHeroElementToTeamHero(*element, isPlayerTeam));
        }
    }
    return team;
}

namespace {
// The pointers borrow from the given vector and are good only while it lives unchanged; the
// callers here use them up within the same call.
std::vector<const TeamHeroElement*> Pointers(const std::vector<TeamHeroElement>& elements) {
    std::vector<const TeamHeroElement*> pointers;
    pointers.reserve(elements.size());
    for (const auto& element : elements) {
        pointers.push_back(&element);
    }
    return pointers;
}
} // namespace

void FightingManager::InitPlayerTeam(const std::vector<TeamHeroElement>& teamHeroElements) {
    InitPlayerTeam(Pointers(teamHeroElements));
}

void FightingManager::InitPlayerTeam(const std::vector<const TeamHeroElement*>& teamHeroElements) {
    playerTeam = MakeTeam(teamHeroElements, true);
}

void FightingManager::InitEnemyTeam(const std::vector<TeamHeroElement>& teamHeroElements) {
    InitEnemyTeam(Pointers(teamHeroElements));
}

void FightingManager::InitEnemyTeam(const std::vector<const TeamHeroElement*>& teamHeroElements) {
    enemyTeam = MakeTeam(teamHeroElements, false);
    endlessModeScore = 0;
    // Counted from the finished team, so skipped null entries do not shift it: three fighters give
    // 2, an empty team gives -1.
    enemiesIndex = static_cast<std::int32_t>(enemyTeam->Heroes.size()) - 1;
}

float FightingManager::CalculateHeroNormalAttackDamage(std::int32_t ownHeroAtk, std::int32_t ownOpponentDef) {
    // A defence below 1 (or a negative attack) from broken content would make the damage infinite
    // or not a number, which would then spread into hit points and the shown damage.
    const float atk = static_cast<float>(std::max(ownHeroAtk, 0));
    const float def = static_cast<float>(std::max(ownOpponentDef, 1));
    // Attack 100 against defence 100 gives a ratio of 151.5 and about 878 damage per dot. Because
    // of the exponent, doubling the attack multiplies the damage by about 2.55.
    const float ratio = atk * 0.606f / def * 250.0f;
    // Raised the way the engine's single-precision power does it: in double, rounded to float once.
    return static_cast<float>(std::pow(static_cast<double>(ratio), static_cast<double>(1.35f)));
}

float FightingManager::CalculateHeroCriticalAttackDamage(float damage) {
    const float roll = random->Range(0.0f, 100.0f);
    if (roll <= heroStatsVariants.HeroCriticalChancePercentage) {
        // Only the extra part is returned and the caller adds it to the normal damage: at 50
        // percent, 800 damage yields 400 here and 1200 in total.
        return heroStatsVariants.HeroCriticalDamagePercentage / 100.0f * damage;
    }
    return 0.0f;
}

void FightingManager::ExecuteHeroNormalAttack(
    std::string_view attackingHeroTeamIndex, std::string_view defendingHeroTeamIndex,
    std::int32_t heroRemovedDotsCount, bool isPlayerHeroTeam, float& attackingDamage,
    float& defendingStartingHpPercentageBeforeAttack, float& defendingRemainingHpPercentage,
    float& totalGeneratedManaPercentageBeforeAttack, float& totalGeneratedManaPercentage,
    std::int32_t& defendingTeamRemainingLives) {
    attackingDamage = 0.0f;
    defendingStartingHpPercentageBeforeAttack = 0.0f;
    defendingRemainingHpPercentage = 0.0f;
    totalGeneratedManaPercentageBeforeAttack = 0.0f;
    totalGeneratedManaPercentage = 0.0f;
    defendingTeamRemainingLives = 0;

    // References, not copies, so the changes below land in the stored teams.
    std::optional<Team>& attackingTeam = isPlayerHeroTeam ? playerTeam : enemyTeam;
    std::optional<Team>& defendingTeam = isPlayerHeroTeam ? enemyTeam : playerTeam;
    if (!attackingTeam || !defendingTeam) {
        return;
    }
    const TeamHero* attacker = attackingTeam->GetHeroByTeamIndex(attackingHeroTeamIndex);
    TeamHero* defender = defendingTeam->GetHeroByTeamIndex(defendingHeroTeamIndex);
    if (attacker == nullptr || defender == nullptr) {
        return;
    }

    // Mana is the player team's whichever side attacks; the check above has already made sure both
    // teams exist.
    totalGeneratedManaPercentageBeforeAttack = playerTeam->Mana;
    defendingStartingHpPercentageBeforeAttack = HpFraction(*defender);

    const float damagePerDot = CalculateHeroNormalAttackDamage(attacker->Atk, defender->Def);
    // One roll decides for the whole attack, so either all removed dots are critical or none is.
    // The roll is drawn even for 0 dots, which matters to a generator that plays back a fixed
    // sequence.
    const float extra = CalculateHeroCriticalAttackDamage(damagePerDot);
    attackingDamage = (damagePerDot + extra) * static_cast<float>(heroRemovedDotsCount);

    defender->CurrentHp -= attackingDamage;
    if (defender->CurrentHp > 0.0f) {
        defendingRemainingHpPercentage = HpFraction(*defender);
    } else {
        defendingTeam->Lives -= 1;
        // The fighter stands up again at full hit points and surplus damage is dropped: with 100
        // of 500 left, a hit of 900 costs one life and leaves 500. The reported remainder is still
        // 0, so the caller sees the bar run empty, while the next attack starts from 1.
        defender->CurrentHp = defender->Hp;
        defendingRemainingHpPercentage = 0.0f;
    }

    // Ten dots add 0.08, and 0.95 then stops at 1. For an enemy attack the mana result keeps the 0
    // set at the top.
    if (isPlayerHeroTeam) {
        playerTeam->Mana = std::min(
            playerTeam->Mana + MANA_GENERATED_PER_DOT * static_cast<float>(heroRemovedDotsCount), 1.0f);
        totalGeneratedManaPercentage = playerTeam->Mana;
    }
    // The stored lives may drop below 0; only the reported number is held at 0.
    defendingTeamRemainingLives = std::max(defendingTeam->Lives, 0);
}

float FightingManager::GetPlayerTeamSpellLoaded() const {
    return playerTeam ? playerTeam->Mana : 0.0f;
}

// Prices are shares of a full mana load. At 0.008 per dot, the cheapest takes 32 removed dots from
// empty, as 31 give only 0.248. A value outside the four cases costs nothing.
float FightingManager::GetSpecialAttackManaPrice(CustomEnums::GameSpecialAttack gameSpecialAttack) {
    switch (gameSpecialAttack) {
    case CustomEnums::GameSpecialAttack::Horizontal:
        return 0.25f;
    case CustomEnums::GameSpecialAttack::Vertical:
        return 0.5f;
    case CustomEnums::GameSpecialAttack::Bomb:
        return 0.75f;
    case CustomEnums::GameSpecialAttack::SameType:
        return 1.0f;
    }
    return 0.0f;
}

void FightingManager::InstantiateSpecialDotsConsumingMana(CustomEnums::GameSpecialAttack gameSpecialAttack) {
    if (playerTeam) {
        playerTeam->Mana -= GetSpecialAttackManaPrice(gameSpecialAttack);
    }
}

std::int32_t FightingManager::GetPlayerTeamRemainingLives() const {
    return playerTeam ? std::max(playerTeam->Lives, 0) : 0;
}

void FightingManager::AddTwoPlayerLives() {
    if (playerTeam) {
        // Set, not added, so the result is two even if the count had gone below 0; HasEnemyWonGame
        // turns false again with it.
        playerTeam->Lives = 2;
    }
}

bool FightingManager::HasPlayerWonGame() const {
    // Judged by the other side's lives, and false while that team has not been set up, so no match
    // is won before it starts.
    return enemyTeam && enemyTeam->Lives <= 0;
}

bool FightingManager::HasEnemyWonGame() const {
    return playerTeam && playerTeam->Lives <= 0;
}

std::int32_t FightingManager::GetRandomExplodedDotsCount() {
    // The upper bound is exclusive, so this draws 0 or 1. A call uses one draw when the enemy
    // misses and two when it hits.
    if (random->Range(0, 2) == 0) {
        return 0;
    }
    return random->Range(2, 6);
}
