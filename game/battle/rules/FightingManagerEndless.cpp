// The endless mode's rules: defeated enemies are replaced by stronger newcomers.
#include "game/battle/rules/FightingManager.h"

#include <algorithm>
#include <limits>

std::int32_t FightingManager::GetEnemyTeamHeroLevel(std::string_view heroId) const {
    if (!enemyTeam) {
        return 0;
    }
    for (const TeamHero& hero : enemyTeam->Heroes) {
        if (hero.Id == heroId) {
            return hero.Level;
        }
    }
    return 0;
}

void FightingManager::IncreaseEnemiesHeroIndex(std::int32_t enemiesCount) {
    ++enemiesIndex;
    // At or past the end: a list that shrank since the last call must not leave the index outside it.
    if (enemiesIndex >= enemiesCount) {
        enemiesIndex = 0;
    }
}

void FightingManager::LoadNextEnemyHero(const TeamHeroElement& enemyTeamHeroElement) {
    if (!enemyTeam || enemyTeam->Heroes.empty()) {
        return;
    }
    std::int32_t highestLevel = std::numeric_limits<std::int32_t>::min();
    for (const TeamHero& hero : enemyTeam->Heroes) {
        highestLevel = std::max(highestLevel, hero.Level);
    }
    auto defeated =
        std::find_if(enemyTeam->Heroes.begin(), enemyTeam->Heroes.end(), [&](const TeamHero& hero) {
            return hero.TeamHeroIndex == enemyTeamHeroElement.TeamIndex;
        });
    if (defeated == enemyTeam->Heroes.end()) {
        return;
    }

    const std::int32_t defeatedLevel = defeated->Level;
    const std::int32_t newLevel =
        defeatedLevel < highestLevel ? highestLevel : GetNextPrimeNumber(highestLevel);
    endlessModeScore += defeatedLevel;

    const ::Stats newcomerStats = enemyTeamHeroElement.Stats ? *enemyTeamHeroElement.Stats : ::Stats{};
    TeamHeroElement newcomer;
    newcomer.Id = enemyTeamHeroElement.Id;
    newcomer.Name = enemyTeamHeroElement.Name;
    newcomer.Settings = std::make_shared<::Settings>(
        enemyTeamHeroElement.Settings ? *enemyTeamHeroElement.Settings : ::Settings{});
    newcomer.EquippedSkin = enemyTeamHeroElement.EquippedSkin;
    newcomer.TeamIndex = enemyTeamHeroElement.TeamIndex;
    newcomer.Stats = std::make_shared<::Stats>();
    newcomer.Stats->Level = newLevel;
    newcomer.Stats->Atk = newcomerStats.Atk;
    newcomer.Stats->Def = newcomerStats.Def;
    newcomer.Stats->Hp = newcomerStats.Hp;
    newcomer.Stats->Exp = newcomerStats.Exp;

    enemyTeam->Heroes.erase(defeated);
    enemyTeam->Heroes.push_back(MapTeamHeroElementToTeamHero(newcomer, false));
}

std::int32_t FightingManager::GetNextPrimeNumber(std::int32_t startingNumber) {
    // Trial division up to the square root finds the same primes as trying every divisor up to
    // half the candidate, without the quadratic cost at high endless levels.
    auto isPrime = [](std::int64_t candidate) {
        for (std::int64_t divisor = 2; divisor * divisor <= candidate; ++divisor) {
            if (candidate % divisor == 0) {
                return false;
            }
        }
        return true;
    };
    std::int64_t candidate = std::max<std::int64_t>(static_cast<std::int64_t>(startingNumber) + 1, 2);
    while (!isPrime(candidate)) {
        ++candidate;
    }
    // No prime above the largest 32-bit one fits; the level then stays at the top.
    return candidate > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                                : static_cast<std::int32_t>(candidate);
}
