// levels.json: the three stages of story levels.

#include "server/content/ContentLoaders.h"

namespace server {

namespace {

// An enemy may be named by a seasonal skin id; the game finds the hero by dropping the suffix.
void CheckEnemy(const ContentField& field, const Content& content) {
    std::string id = field.Text();
    for (const HeroContent& hero : content.heroes) {
        if (hero.id == id || hero.FindSkin(id)) {
            bool seasonal = id.size() > 5 && (id.ends_with("_xmas") || id.ends_with("_2020"));
            if (hero.id == id || seasonal) {
                return;
            }
            field.Fail("\"" + id +
                       "\" is a skin without a seasonal suffix, which the game cannot show as an enemy");
        }
    }
    field.Fail("names no hero or seasonal skin of heroes.json: \"" + id + "\"");
}

LevelContent ReadLevel(const ContentField& item, const Content& content) {
    LevelContent level;
    level.levelName = item["LevelName"].Text();
    ContentField enemies = item["Enemies"];
    enemies.Size(4, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        CheckEnemy(enemies.At(i), content);
        level.enemies.push_back(enemies.At(i).Text());
    }
    level.enemyLevel = item["EnemyLevel"].Int(1, 150);
    level.coins = item["Coins"].Int(0, 1'000'000);
    level.exp = item["Exp"].Int(0, 1'000'000);
    level.bonusCoins = item["BonusCoins"].Int(0, 1'000'000);
    return level;
}

} // namespace

void LoadLevels(const ContentField& root, Content& content) {
    // The story grows harder as it goes: an enemy level never drops from one level to the next,
    // across the stages too, so the boss stage is the hardest.
    std::int32_t previousEnemyLevel = 1;
    for (const char* stage : Content::STAGE_NAMES) {
        ContentField list = root[stage];
        std::vector<LevelContent> levels;
        for (std::size_t i = 0, n = list.Size(1, 100); i < n; ++i) {
            levels.push_back(ReadLevel(list.At(i), content));
            if (levels.back().enemyLevel < previousEnemyLevel) {
                list.At(i)["EnemyLevel"].Fail("must not be below the enemy level of the level before it (" +
                                              std::to_string(previousEnemyLevel) + ")");
            }
            previousEnemyLevel = levels.back().enemyLevel;
        }
        content.stages.push_back(std::move(levels));
    }
}

} // namespace server
