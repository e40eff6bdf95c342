#pragma once
// The battle rules of the match in progress: the two teams, how a hero record becomes a fighter,
// the damage of an attack with its critical hits, lives, the player's mana, the enemy's random
// strength and, in endless mode, the succession of ever stronger enemies and the score.
//
// One instance lives in the session data, which hands it the hero stat variants when the game
// settings arrive (SetHeroStatsVariants); the match controller calls it through the session data
// facade under the same names:
//
//   fighting.InitPlayerTeam(teamMembers);          // mapped as player heroes, 5 lives, no mana
//   fighting.InitEnemyTeam(enemyLineUp);           // mapped as enemy heroes, score 0
//   float damage, before, after, manaBefore, mana; int lives;
//   fighting.ExecuteHeroNormalAttack("TeamMember1", "TeamMember3", removedDots, true,
//                                    damage, before, after, manaBefore, mana, lives);
//
// Random draws go through a FightingRandom, the engine's generator unless one is given.

#include "game/battle/rules/FightingRandom.h"
#include "game/battle/rules/Team.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/records/HeroRecords.h"
#include "game/data/records/HeroStatsVariants.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class FightingManager {
public:
    static constexpr std::int32_t TEAM_LIVES_PER_MATCH = 5;
    static constexpr float MANA_GENERATED_PER_DOT = 0.008f;
    static constexpr std::int32_t MULTIPLIER_PER_ENEMY_LEVEL = 15;

    // `random` must outlive the manager; nullptr means the engine's generator.
    explicit FightingManager(FightingRandom* random = nullptr);

    void SetHeroStatsVariants(const HeroStatsVariants& variants) { heroStatsVariants = variants; }
    const HeroStatsVariants& GetHeroStatsVariants() const { return heroStatsVariants; }
    void SetRandom(FightingRandom* random);

    // --- Team set-up: a new team from the records in order; a null entry is skipped.
    void InitPlayerTeam(const std::vector<TeamHeroElement>& teamHeroElements);
    void InitPlayerTeam(const std::vector<const TeamHeroElement*>& teamHeroElements);
    // Also resets the endless score and puts the endless index on the last enemy brought in.
    void InitEnemyTeam(const std::vector<TeamHeroElement>& teamHeroElements);
    void InitEnemyTeam(const std::vector<const TeamHeroElement*>& teamHeroElements);

    // Player heroes keep Atk and Def and get their level-1 hit points times the player factor;
    // enemy heroes grow Atk and Def with their level and get hit points by the fourth root of it.
    TeamHero MapTeamHeroElementToTeamHero(const TeamHeroElement& teamHeroElement, bool isPlayerTeam) const;

    // --- Attacks and state.
    // One attack of the fighter in slot `attackingHeroTeamIndex` on the one in
    // `defendingHeroTeamIndex` with `heroRemovedDotsCount` dots. Every result starts at 0 and stays
    // 0, with nothing changed, when either fighter is missing. Percentages are 0 .. 1.
    void ExecuteHeroNormalAttack(std::string_view attackingHeroTeamIndex,
                                 std::string_view defendingHeroTeamIndex, std::int32_t heroRemovedDotsCount,
                                 bool isPlayerHeroTeam, float& attackingDamage,
                                 float& defendingStartingHpPercentageBeforeAttack,
                                 float& defendingRemainingHpPercentage,
                                 float& totalGeneratedManaPercentageBeforeAttack,
                                 float& totalGeneratedManaPercentage,
                                 std::int32_t& defendingTeamRemainingLives);

    // Damage per removed dot: (atk x 0.606 / def x 250) ^ 1.35 in single precision.
    static float CalculateHeroNormalAttackDamage(std::int32_t ownHeroAtk, std::int32_t ownOpponentDef);
    // The extra of a critical hit on top of `damage` per dot, 0 when the roll misses. One roll per call.
    float CalculateHeroCriticalAttackDamage(float damage);

    float GetPlayerTeamSpellLoaded() const;
    // Pays a special attack from the mana: 0.25, 0.5, 0.75 or 1.0. The buttons are enabled only
    // when enough is loaded, so this does not check.
    void InstantiateSpecialDotsConsumingMana(CustomEnums::GameSpecialAttack gameSpecialAttack);
    static float GetSpecialAttackManaPrice(CustomEnums::GameSpecialAttack gameSpecialAttack);

    std::int32_t GetPlayerTeamRemainingLives() const;
    // The extra life: the same match goes on with two lives, hit points and mana as they were.
    void AddTwoPlayerLives();
    bool HasPlayerWonGame() const;
    bool HasEnemyWonGame() const;

    // The strength of one enemy fighter's attack in dots: 0 half of the time, else 2 .. 5.
    std::int32_t GetRandomExplodedDotsCount();

    // --- Endless mode.
    std::int32_t GetEnemyTeamHeroLevel(std::string_view heroId) const;
    void IncreaseEnemiesHeroIndex(std::int32_t enemiesCount);
    std::int32_t GetEnemiesHeroIndex() const { return enemiesIndex; }
    std::int32_t GetEndlessModeScore() const { return endlessModeScore; }
    // Replaces the fighter in the newcomer's slot: the newcomer comes at the highest enemy level,
    // or at the next prime above it when the defeated fighter was the highest; the score grows by
    // the defeated fighter's level.
    void LoadNextEnemyHero(const TeamHeroElement& enemyTeamHeroElement);
    static std::int32_t GetNextPrimeNumber(std::int32_t startingNumber);

    // The teams of the match in progress, nullptr before the first match.
    const Team* GetPlayerTeam() const { return playerTeam ? &*playerTeam : nullptr; }
    const Team* GetEnemyTeam() const { return enemyTeam ? &*enemyTeam : nullptr; }

private:
    Team MakeTeam(const std::vector<const TeamHeroElement*>& teamHeroElements, bool isPlayerTeam) const;

    std::optional<Team> playerTeam;
    std::optional<Team> enemyTeam;
    std::int32_t enemiesIndex = 0;
    std::int32_t endlessModeScore = 0;
    HeroStatsVariants heroStatsVariants;
    FightingRandom* random;
};
