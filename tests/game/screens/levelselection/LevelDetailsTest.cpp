/*
 * Checks the enemy cards shown in the details of a level, and the rule that turns a rarity into
 * stars. The tests write enemies and their level into the session's first stage, then reach the
 * details by tapping through the stage and its map as a player would. The cards are read back from
 * their container in the order of the enemies. The last test needs no scene and calls the star
 * rule directly on loose images.
 */
#include "LevelSelectionFixture.h"

#include "engine/ui/Label.h"
#include "game/screens/levelselection/EnemyLevelDetailCardPrefab.h"
#include "game/shell/visual/VisualAssetPaths.h"

#include <vector>

namespace {

// An enemy id with the name, star count and card template expected for it. The template's name is
// not looked up in the scene; it only tells which rows should share a frame colour.
struct EnemyCase {
    const char* id;
    const char* name;
    int stars;
    const char* frame;
};

class LevelDetailsTest : public LevelSelectionTest {
protected:
    // Stage 1's first level with these enemies at this level, chosen on its map.
    void ChooseLevelWith(std::vector<std::string> enemies, int enemyLevel) {
        // The session data is changed before the screen opens, so that the map and the cards are
        // built from it.
        sessionData->Levels.Stage1Levels[0].Enemies = std::move(enemies);
        sessionData->Levels.Stage1Levels[0].EnemyLevel = enemyLevel;
        OpenLevelSelection();
        Tap("Stage1/StageButton");
        Tap("Level1/btnPlayLevel");
    }
    // Cards of an earlier choice can still hang under the container while they wait to be
    // destroyed, so those are skipped, as are inactive children. Without a container the list is
    // empty.
    std::vector<EnemyLevelDetailCardPrefab*> Cards() {
        std::vector<EnemyLevelDetailCardPrefab*> cards;
        engine::Object* content = world.FindUnique("levelDetailsEnemiesContainer");
        for (std::size_t i = 0; content != nullptr && i < content->childCount(); ++i) {
            engine::Object* child = content->GetChild(i);
            if (child->activeSelf() && !child->isBeingDestroyed()) {
                cards.push_back(child->GetComponent<EnemyLevelDetailCardPrefab>());
            }
        }
        return cards;
    }
    // Counts the lit stars wherever they stand; that they are the leading ones has to be checked
    // separately.
    static int StarsShown(const EnemyLevelDetailCardPrefab& card) {
        int shown = 0;
        for (engine::Image* star : card.ImgStarsActive) {
            shown += star->object()->activeSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(LevelDetailsTest, OneCardPerEnemyWithItsNameStarsAndFrame) {
    const std::vector<EnemyCase> cases = {
        {"corvo", "Hero corvo", 1, "commonEnemyLevelDetailCardPrefab"},
        {"brina_xmas", "Hero brina", 2, "uncommonEnemyLevelDetailCardPrefab"},
        {"tobbe", "Hero tobbe", 3, "rareEnemyLevelDetailCardPrefab"},
        {"ferro", "Hero ferro", 4, "epicEnemyLevelDetailCardPrefab"},
        {"lumi", "Hero lumi", 5, "legendaryEnemyLevelDetailCardPrefab"},
        // Not in the catalog: its card still shows, under its id, without stars.
        {"stranger", "stranger", 0, "commonEnemyLevelDetailCardPrefab"},
    };
    std::vector<std::string> ids;
    for (const EnemyCase& c : cases) {
        ids.push_back(c.id);
    }
    ChooseLevelWith(ids, 7);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].id);
        // Cards are numbered from 1 in the order of the enemies, so corvo, at index 0, is
        // EnemyCard1.
        EXPECT_EQ(cards[i]->object()->name(), "EnemyCard" + std::to_string(i + 1));
        EXPECT_EQ(cards[i]->LblHeroName->text, cases[i].name);
        EXPECT_EQ(StarsShown(*cards[i]), cases[i].stars);
        for (int s = 0; s < cases[i].stars; ++s) {
            EXPECT_TRUE(cards[i]->ImgStarsActive[s]->object()->activeSelf()) << "the first stars come first";
        }
        EXPECT_EQ(cards[i]->LblHeroLevel->text, "7");
        EXPECT_FALSE(cards[i]->ImgMaxLevel->object()->activeSelf());
    }
    // The frame tells the rarity: each card is a copy of its rarity's template.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const engine::Image* frame = cards[i]->object()->Find("imgFrame")->GetComponent<engine::Image>();
        const engine::Image* first = cards[0]->object()->Find("imgFrame")->GetComponent<engine::Image>();
        // Each frame is compared with the first card's, which is common: only corvo and stranger
        // may match it. Two other rarities sharing a colour would go unnoticed here.
        EXPECT_EQ(frame->color == first->color, std::string(cases[i].frame) == cases[0].frame) << cases[i].id;
    }
}

TEST_F(LevelDetailsTest, TheMaximumLevelMarkShowsAtLevel99Only) {
    // 98 is the nearest level without the mark, and 1 comes after 99 so that a mark left on from
    // the pass before would be caught.
    for (int level : {98, 99, 1}) {
        SCOPED_TRACE(level);
        ChooseLevelWith({"corvo", "lumi"}, level);
        for (EnemyLevelDetailCardPrefab* card : Cards()) {
            EXPECT_EQ(card->ImgMaxLevel->object()->activeSelf(), level == 99);
            EXPECT_EQ(card->LblHeroLevel->text, std::to_string(level));
        }
        // Back to home, since ChooseLevelWith opens the level selection anew on each pass.
        LeaveToHome();
    }
}

TEST_F(LevelDetailsTest, ChoosingAgainReplacesTheCards) {
    ChooseLevelWith({"corvo", "brina", "tobbe", "ferro"}, 1);
    Tap("btnCloseLevelDetail");
    sessionData->Levels.Stage1Levels[1].Enemies = {"lumi", "corvo"};
    // The win is recorded before going back and opening the stage again, so the map is entered
    // with it when Level2 is tapped.
    SetWon(1);
    Tap("btnLevelBack");
    Tap("Stage1/StageButton");
    Tap("Level2/btnPlayLevel");
    Frame();
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->LblHeroName->text, "Hero lumi");
    // Unlike Cards(), this counts every child, also those on their way out. After the frame above
    // the four old cards must really be gone: 2 children, not 6.
    EXPECT_EQ(world.FindUnique("levelDetailsEnemiesContainer")->childCount(), 2u);
}

TEST_F(LevelDetailsTest, PicturesComeFromTheHeroVisualsTable) {
    if (!VisualAssetPaths::Resolve("twemoji/1f426-200d-2b1b")) {
        GTEST_SKIP() << "the art package is not installed";
    }
    ChooseLevelWith({"corvo", "stranger"}, 1);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_NE(cards[0]->ImgHero->overrideSprite.path.find("1f426-200d-2b1b"), std::string::npos);
    // No picture in the table: the template's own picture shows, the override is cleared.
    EXPECT_TRUE(cards[1]->ImgHero->overrideSprite.Empty());
    EXPECT_FALSE(cards[1]->ImgHero->sprite.Empty());
}

// The match is exact: lower case, an unknown rarity and an empty one all give no stars.
TEST(LevelSelectionStars, StarsFollowTheRarity) {
    const std::vector<std::pair<std::string, int>> table = {{"Common", 1},    {"Uncommon", 2},  {"Rare", 3},
                                                            {"Epic", 4},      {"Legendary", 5}, {"", 0},
                                                            {"legendary", 0}, {"Mythic", 0}};
    // This list owns the objects; the image pointers in stars are valid only as long as it lives.
    std::vector<std::unique_ptr<engine::Object>> objects;
    std::vector<engine::Image*> stars;
    // Six images, one more than the highest rarity lights, so even Legendary must switch one off.
    for (int i = 0; i < 6; ++i) {
        objects.push_back(std::make_unique<engine::Object>("star"));
        stars.push_back(objects.back()->AddComponent<engine::Image>());
    }
    for (const auto& [rarity, count] : table) {
        for (engine::Image* star : stars) {
            // Every star is lit before each row, so the call has to switch the surplus off itself:
            // for Common, star 0 stays on and stars 1 to 5 go dark.
            star->object()->SetActive(true);
        }
        UILevelSelectionPanel::UpdateCardStars(stars, rarity);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(stars[i]->object()->activeSelf(), i < count) << rarity << " star " << i;
        }
    }
}

} // namespace
