/*
 * Covers highlighting, buying and equipping on the portrait screen. Tapping a portrait highlights
 * it and decides which button shows; the purchase or equip answer then has to change the session's
 * catalog flags and the stored selected id together. Answers are canned before the tap and need
 * frames to arrive. A reply that grants nothing must leave both records as they were.
 */
#include "tests/game/screens/customize/HeroScreensFixture.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using testing_backend::FunctionAnswers;

class PortraitScreenTest : public HeroScreensTest {};

TEST_F(PortraitScreenTest, TheEquippedPortraitIsHighlightedOnEntryOrTheFirstWhenTheStoredOneIsGone) {
    OpenPortraits();
    EXPECT_EQ(GameManager::PortraitSelection()->HighlightedId(), "corvo");
    EXPECT_TRUE(Shown("lblCurrentSelectedPortrait"));
    EXPECT_FALSE(Shown("btnBuyPortrait"));
    EXPECT_FALSE(Shown("btnEquipPortrait"));

    // Owned but not equipped, so it offers equipping; the next one is not owned and offers its
    // price.
    Tap("Portrait_lupa/btnSelectPortrait");
    EXPECT_TRUE(Shown("btnEquipPortrait"));
    Tap("Portrait_corvo_frost/btnSelectPortrait");
    EXPECT_TRUE(Clickable("btnBuyPortrait"));
    EXPECT_EQ(TextOf("lblBuyPortraitPrice"), "5");

    // The highlight is chosen on entry, so the screen is left and entered again after the stored
    // id changes. The unknown id falls back to the first portrait.
    Enter(State::Home);
    session().SetSelectedPortraitId("retired_portrait");
    Enter(State::PortraitSelection);
    Frame();
    EXPECT_EQ(GameManager::PortraitSelection()->HighlightedId(), "corvo");
}

TEST_F(PortraitScreenTest, ABoughtPortraitIsPaidOnceAndEquippedInPlaceOfTheOld) {
    // No equip answer is set up, so the new portrait has to be equipped by the purchase itself.
    backend.OnFunction("buyPortrait", {{"Paid", 5}, {"Currency", "GE"}});
    OpenPortraits();
    Tap("Portrait_corvo_frost/btnSelectPortrait");
    Tap("btnBuyPortrait");
    // Calls the manager a second time while the first purchase is open, bypassing the button;
    // still one request may go out.
    GameManager::PortraitSelection()->BuyPortrait();
    Frames(2);
    EXPECT_EQ(Sent("buyPortrait"), 1);
    // 20 gems less the 5 paid.
    EXPECT_EQ(session().GetUserGems(), 15);
    const auto& portraits = session().GetPortraitsCatalog();
    EXPECT_FALSE(portraits[0].IsEquipped);
    EXPECT_TRUE(portraits[1].IsBought);
    EXPECT_TRUE(portraits[1].IsEquipped);
    EXPECT_EQ(session().GetSelectedPortraitId(), "corvo_frost");
    EXPECT_TRUE(Shown("lblCurrentSelectedPortrait"));
    EXPECT_FALSE(Shown("btnBuyPortrait"));
}

TEST_F(PortraitScreenTest, AnAnswerNotGrantingAnythingChangesNoPortrait) {
    backend.OnFunction("equipPortrait", {{"ValidPortrait", false}});
    // A currency without a paid amount is no proof of purchase, so neither gems nor ownership may
    // change.
    backend.OnFunction("buyPortrait", {{"Currency", "GE"}});
    OpenPortraits();
    Tap("Portrait_lupa/btnSelectPortrait");
    Tap("btnEquipPortrait");
    Frames(2);
    EXPECT_EQ(session().GetSelectedPortraitId(), "corvo");
    EXPECT_FALSE(session().GetPortraitsCatalog()[2].IsEquipped);
    EXPECT_EQ(TextOf("lblPortraitMessage"), "Not equipped.");
    EXPECT_TRUE(Clickable("btnEquipPortrait"));

    Tap("Portrait_corvo_frost/btnSelectPortrait");
    Tap("btnBuyPortrait");
    Frames(2);
    EXPECT_EQ(session().GetUserGems(), 20);
    EXPECT_FALSE(session().GetPortraitsCatalog()[1].IsBought);
    EXPECT_EQ(TextOf("lblPortraitMessage"), "The purchase did not go through.");
}

TEST_F(PortraitScreenTest, EquippingAnOwnedPortraitMovesTheMark) {
    backend.OnFunction("equipPortrait", {{"ValidPortrait", true}});
    OpenPortraits();
    Tap("Portrait_lupa/btnSelectPortrait");
    Tap("btnEquipPortrait");
    Frames(2);
    EXPECT_EQ(session().GetSelectedPortraitId(), "lupa");
    // The old mark has to go as the new one is set, or two portraits would count as equipped.
    EXPECT_FALSE(session().GetPortraitsCatalog()[0].IsEquipped);
    EXPECT_TRUE(session().GetPortraitsCatalog()[2].IsEquipped);
    EXPECT_TRUE(Shown("lblCurrentSelectedPortrait"));
}

} // namespace
