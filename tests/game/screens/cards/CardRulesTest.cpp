/*
 * Pins the rules by which cards are drawn: a rarity text becomes a card type, which decides the
 * stars and the caption; a level and its experience become a percentage, which feeds the bar and
 * its label; and a chosen skin becomes a picture. Most of these are static functions of
 * CardsManager and need no scene. Only the picture lookup needs an instance, because it reads a
 * table attached to the builder.
 */
#include "game/screens/cards/CardsManager.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/shell/visual/ScriptableObjectHeroes.h"
#include "game/text/Global.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The match is exact, including case: "legendary" gives a common card just as an unknown or empty
// rarity does.
TEST(CardRulesTest, RarityTextsMapToTheFiveHeroTypesAnythingElseIsCommon) {
    const std::pair<const char*, CardType> cases[] = {
        {"Common", CardType::CommonHero}, {"Uncommon", CardType::UncommonHero}, {"Rare", CardType::RareHero},
        {"Epic", CardType::EpicHero},     {"Legendary", CardType::LegendaryHero}, {"legendary", CardType::CommonHero},
        {"Mythic", CardType::CommonHero}, {"", CardType::CommonHero},
    };
    for (const auto& [rarity, type] : cases) {
        EXPECT_EQ(CardsManager::GetHeroCardType(rarity), type) << rarity;
    }
}

class StarsTest : public testing::Test {
protected:
    // Returns plain pointers to components whose objects the fixture owns, so they stay valid
    // until the test ends. Growing the owning vector moves the unique_ptrs, not the objects they
    // point to.
    std::vector<engine::Image*> Stars(int count) {
        std::vector<engine::Image*> stars;
        for (int i = 0; i < count; ++i) {
            objects.push_back(std::make_unique<engine::Object>("star"));
            stars.push_back(objects.back()->AddComponent<engine::Image>());
        }
        return stars;
    }
    // Counts each star's own active switch, which is what showing or hiding a star changes.
    static int Shown(const std::vector<engine::Image*>& stars) {
        int shown = 0;
        for (engine::Image* star : stars) {
            shown += star->object()->activeSelf() ? 1 : 0;
        }
        return shown;
    }
    std::vector<std::unique_ptr<engine::Object>> objects;
};

TEST_F(StarsTest, OneStarForCommonUpToFiveForLegendaryNoneForOtherCards) {
    const std::pair<CardType, int> cases[] = {
        {CardType::CommonHero, 1}, {CardType::UncommonHero, 2}, {CardType::RareHero, 3}, {CardType::EpicHero, 4},
        {CardType::LegendaryHero, 5}, {CardType::CoinSmall, 0}, {CardType::Portrait, 0},
    };
    for (const auto& [type, shown] : cases) {
        std::vector<engine::Image*> stars = Stars(5);
        // A rebuild over a card that showed five.
        CardsManager::UpdateCardStars(stars, CardType::LegendaryHero);
        // This second call has to switch stars off as well as on: for a common hero, four of the
        // five lit ones must go dark.
        CardsManager::UpdateCardStars(stars, type);
        EXPECT_EQ(Shown(stars), shown) << static_cast<int>(type);
    }
}

// A legendary hero asks for five stars; with three in the list, the update must stop at the end of
// the list.
TEST_F(StarsTest, ATemplateWithFewerStarsShowsWhatItHas) {
    std::vector<engine::Image*> stars = Stars(3);
    CardsManager::UpdateCardStars(stars, CardType::LegendaryHero);
    EXPECT_EQ(Shown(stars), 3);
}

TEST(CardRulesTest, ExperienceCurveBarAndLabel) {
    // These are total experience figures at which a level begins, so the span of level 2 runs from
    // 6 to 21.
    EXPECT_EQ(CardsManager::GetMinExpHeroLevel(1), 0);
    EXPECT_EQ(CardsManager::GetMinExpHeroLevel(2), 6);
    EXPECT_EQ(CardsManager::GetMinExpHeroLevel(3), 21);
    EXPECT_EQ(CardsManager::GetMinExpHeroLevel(10), 800);

    // The expected bar is the share of the current level's span, not of all experience: at level 2
    // with 12 experience it is (12 - 6) / (21 - 6) = 0.4.
    struct Case {
        int level;
        int exp;
        float slider;
        const char* label;
    };
    const Case cases[] = {
        {1, 3, 0.5f, "50%"},       // level 2 begins at 6
        {1, 0, 0.0f, "0%"},        //
        {2, 11, 1.0f / 3, "33%"},  // 5 of the 15 between 6 and 21
        {2, 12, 0.4f, "40%"},      //
        {10, 800, 0.0f, "0%"},     // a level just reached
        {99, 0, 1.0f, "100%"},     // the highest level is full whatever the experience
        {99, 941192, 1.0f, "100%"},
    };
    for (const Case& c : cases) {
        const float percentage = CardsManager::GetHeroExpPercentage(c.level, c.exp);
        // A third has no exact float value, so the bar is compared with a tolerance, while the
        // label must match to the character.
        EXPECT_NEAR(CardsManager::GetSliderExpValue(c.level, percentage), c.slider, 1e-5) << c.level << "/" << c.exp;
        EXPECT_EQ(CardsManager::GetExpLabel(c.level, percentage), c.label) << c.level << "/" << c.exp;
    }
    // Past the level's range (a level-up still on its way) the bar stays full, never overflows.
    EXPECT_EQ(CardsManager::GetSliderExpValue(2, 250.0f), 1.0f);
    // Experience below the level's start gives an empty bar, never a negative one.
    EXPECT_EQ(CardsManager::GetSliderExpValue(2, -20.0f), 0.0f);
}

TEST(CardRulesTest, RarityCaptionsComeFromTheCatalogTexts) {
    // The strings are global to the process, so the test resets them at the end; otherwise later
    // tests would see these captions.
    Global::InstallApplicationStrings({{"Catalog", {{"Common", "Comune"}, {"Legendary", "Leggendario"}}}});
    EXPECT_EQ(CardsManager::GetCardRarityText(CardType::CommonHero), "Comune");
    EXPECT_EQ(CardsManager::GetCardRarityText(CardType::LegendaryHero), "Leggendario");
    // A gem card has no rarity, so its caption is empty.
    EXPECT_EQ(CardsManager::GetCardRarityText(CardType::GemHuge), "");
    Global::ResetApplicationStrings();
}

TEST(CardRulesTest, AChosenSkinTheHeroNoLongerHasShowsTheHerosOwnPicture) {
    engine::Object holder("CardsManager");
    auto* builder = holder.AddComponent<CardsManager>();
    // The table and the hero's skin list disagree on purpose: "corvo_2020" has no picture, and
    // "gone" has one but is missing from the hero's skins below.
    const ScriptableObjectHeroes table = ScriptableObjectHeroes::FromJson({{"heroesPrefab",
                                                                            {{{"Id", "corvo"}, {"Sprite", "pic/corvo"}},
                                                                             {{"Id", "corvo_xmas"}, {"Sprite", "pic/xmas"}},
                                                                             {{"Id", "corvo_2020"}},
                                                                             {{"Id", "gone"}, {"Sprite", "pic/gone"}}}}});
    // The builder keeps a pointer to the table, so the table must live as long as pictures are
    // asked for.
    builder->scriptableObjectHeroes = &table;
    CatalogHeroElement corvo;
    corvo.Id = "corvo";
    corvo.Skins = {{"corvo", "", 0, true}, {"corvo_xmas", "GE", 40, true}, {"corvo_2020", "CO", 2500, true}};

    // A chosen skin is used only if the hero lists it and the table has a picture for it.
    // "corvo_xmas" meets both; "gone" fails the first and "corvo_2020" the second, and both fall
    // back to "pic/corvo".
    EXPECT_EQ(builder->GetHeroSprite(&corvo, "corvo", "corvo_xmas"), "pic/xmas");
    EXPECT_EQ(builder->GetHeroSprite(&corvo, "corvo", "corvo"), "pic/corvo");
    // A stored skin the content dropped, even one the table still draws, and a skin without a picture.
    EXPECT_EQ(builder->GetHeroSprite(&corvo, "corvo", "gone"), "pic/corvo");
    EXPECT_EQ(builder->GetHeroSprite(&corvo, "corvo", "corvo_2020"), "pic/corvo");
    // A hero the table does not draw at all keeps the card's own picture.
    EXPECT_EQ(builder->GetHeroSprite(nullptr, "stranger", "stranger"), "");
}

} // namespace
