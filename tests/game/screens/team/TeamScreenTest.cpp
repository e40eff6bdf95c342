/*
 * Walks through the team screen and its bench: a slot is highlighted, the change button opens the
 * bench for that slot, and a picked hero takes it, is stored and closes the bench. Some helpers
 * read the widgets and TeamIds reads the session, so a test can compare what is drawn with what is
 * kept. OpenTeam has to come before OpenBench, because the bench is opened with a button of the
 * team screen. At the start corvo, brina, tobbe and ferro hold slots 1 to 4 and vesk is free.
 */
#include "tests/game/screens/cards/HeroCardsFixture.h"

#include "game/screens/team/TeamBenchManager.h"
#include "game/screens/team/TeamManager.h"
#include "game/screens/team/UITeamBenchPanel.h"
#include "game/screens/team/UITeamPanel.h"

#include <gtest/gtest.h>

namespace {

class TeamScreenTest : public HeroCardsTest {
protected:
    void OpenTeam() {
        OpenHome();
        Tap("btnTeam");
        Frame();
        ASSERT_EQ(Current(), State::Team);
    }
    // Reads the container again at each call, so the list is current after a pick has changed the
    // cards.
    std::vector<TeamHeroPrefab*> Members() {
        return WidgetsIn<TeamHeroPrefab>(scene.panels->TeamPanel->Fields.Containers.TeamMembers);
    }
    // Collects the names of all highlighted cards, so a comparison with a list of one name also
    // proves that no second card is highlighted.
    std::vector<std::string> Highlighted() {
        std::vector<std::string> names;
        for (TeamHeroPrefab* card : Members()) {
            if (CardsManager::IsTeamMemberCardHighlighted(card)) {
                names.push_back(card->object()->name());
            }
        }
        return names;
    }
    // Bench cards are named by hero id, while the cards of the team are named by slot.
    HeroCardPrefab* BenchCard(const std::string& id) { return Widget<HeroCardPrefab>("heroesBenchContainer/" + id); }
    void OpenBench() {
        Tap("btnChangeHero");
        Frame();
        // Checked by its panel and not by Current(), because the bench lies over the team screen.
        ASSERT_TRUE(Shown(scene.panels->TeamBenchPanel));
    }
    // Joins hero and slot, as in "corvo@TeamMember1", so one comparison covers who is in the team,
    // in which slot and in what order.
    std::vector<std::string> TeamIds() {
        std::vector<std::string> ids;
        for (const TeamHeroElement& member : session().GetTeamMembers()) {
            ids.push_back(member.Id + "@" + member.TeamIndex);
        }
        return ids;
    }
};

TEST_F(TeamScreenTest, OnEntryTheFirstSlotIsHighlightedAndChangeOpensTheBenchForIt) {
    OpenTeam();
    std::vector<std::string> names;
    for (TeamHeroPrefab* card : Members()) {
        names.push_back(card->object()->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"TeamMember1", "TeamMember2", "TeamMember3", "TeamMember4"}));
    EXPECT_EQ(Highlighted(), (std::vector<std::string>{"TeamMember1"}));
    EXPECT_EQ(TextOf("TeamMember1/LblHeroName"), "Hero corvo");
    EXPECT_EQ(TextOf("lblChangeHero"), "Change");
    OpenBench();
    // No card has been touched yet, so the bench must take its slot from the highlight set on
    // entry.
    EXPECT_EQ(GameManager::TeamBench()->TeamMemberIndexToChange(), "TeamMember1");
    EXPECT_TRUE(Shown(scene.panels->TeamPanel)) << "the team stays visible under the bench";
    EXPECT_EQ(TextOf("UITeamBenchPanel/modalArea/lblTitle"), "Hero");
}

TEST_F(TeamScreenTest, TouchingTheThirdCardMovesTheHighlightAndTheBenchFillsThatSlot) {
    OpenTeam();
    Tap("TeamMember3/BtnSelectTeamHero");
    EXPECT_EQ(Highlighted(), (std::vector<std::string>{"TeamMember3"}));
    OpenBench();
    EXPECT_EQ(GameManager::TeamBench()->TeamMemberIndexToChange(), "TeamMember3");
}

TEST_F(TeamScreenTest, AMemberCardShowsItsRarityLevelAndExperience) {
    OpenTeam();
    TeamHeroPrefab* ferro = Widget<TeamHeroPrefab>("TeamMember4");
    ASSERT_NE(ferro, nullptr);
    std::vector<bool> badges;
    for (engine::Image* badge : ferro->RarityBadges()) {
        badges.push_back(Shown(badge));
    }
    // The badges come in order of rarity and one is lit: Epic is the fourth, and the same hero
    // shows four stars.
    EXPECT_EQ(badges, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(TextOf("TeamMember4/LblRarity"), "Epic");
    EXPECT_EQ(StarsShown(ferro->ImgStarsActive), 4);
    EXPECT_EQ(TextOf("TeamMember4/LblCurrentExp"), "0%");
    // The opposite case to ferro: brina is at the highest level, so both marks for it appear and
    // the experience reads 100% where ferro has 0%.
    TeamHeroPrefab* brina = Widget<TeamHeroPrefab>("TeamMember2");
    EXPECT_TRUE(Shown(brina->imgMaxLevel));
    EXPECT_TRUE(Shown(brina->ImgMaxExp));
    EXPECT_EQ(TextOf("TeamMember2/LblCurrentExp"), "100%");
    EXPECT_FALSE(Shown(ferro->imgMaxLevel));
}

TEST_F(TeamScreenTest, OnTheBenchHeroesInTheTeamAreMarkedAndCannotBePicked) {
    OpenTeam();
    OpenBench();
    std::vector<std::string> bench;
    for (HeroCardPrefab* card : WidgetsIn<HeroCardPrefab>(scene.panels->TeamBenchPanel->Fields.Containers.HeroesBenchContainer)) {
        bench.push_back(card->object()->name());
    }
    // Heroes already in the team stay listed; they are marked and made untouchable instead of
    // being left out.
    EXPECT_EQ(bench, (std::vector<std::string>{"corvo", "brina", "tobbe", "ferro", "vesk"}));
    for (const char* id : {"corvo", "brina", "tobbe", "ferro"}) {
        EXPECT_TRUE(Shown(BenchCard(id)->imgAlreadyInTeam)) << id;
        EXPECT_FALSE(BenchCard(id)->BtnSelectHero->IsInteractable()) << id;
    }
    HeroCardPrefab* vesk = BenchCard("vesk");
    EXPECT_FALSE(Shown(vesk->imgAlreadyInTeam));
    EXPECT_FALSE(Shown(vesk->imgLocked));
    EXPECT_TRUE(Shown(vesk->SliderExp));
    EXPECT_TRUE(vesk->BtnSelectHero->IsInteractable());
    // A tap on a hero of the team changes nothing.
    Tap("heroesBenchContainer/corvo/BtnSelectHero");
    // A pick would have closed the bench, so its being open shows that the tap was ignored.
    EXPECT_TRUE(Shown(scene.panels->TeamBenchPanel));
    EXPECT_EQ(TeamIds().front(), "corvo@TeamMember1");
}

TEST_F(TeamScreenTest, PickingABenchHeroReplacesThatSlotOnlyStoresItAndClosesTheBench) {
    OpenTeam();
    Tap("TeamMember2/BtnSelectTeamHero");
    OpenBench();
    Tap("heroesBenchContainer/vesk/BtnSelectHero");
    Frame();
    EXPECT_FALSE(Shown(scene.panels->TeamBenchPanel));
    // Brina held slot 2 and drops out of the team; the other three keep their slots.
    EXPECT_EQ(TeamIds(), (std::vector<std::string>{"corvo@TeamMember1", "vesk@TeamMember2", "tobbe@TeamMember3",
                                                   "ferro@TeamMember4"}));
    // The preference is stored under the slot's name and holds the hero's id.
    EXPECT_EQ(prefs->GetString("TeamMember2"), "vesk");
    EXPECT_EQ(Members().size(), 4u);
    EXPECT_EQ(TextOf("TeamMember2/LblHeroName"), "Hero vesk");
    // Slot 2 was the one chosen, but after the pick the highlight is back on the first slot.
    EXPECT_EQ(Highlighted(), (std::vector<std::string>{"TeamMember1"}));
    EXPECT_EQ(Current(), State::Team);
}

TEST_F(TeamScreenTest, ASlotNobodyHoldsShowsAnEmptyCardTheBenchFills) {
    // Removed from the session before the screen opens, so the team is drawn with a gap between
    // slots 2 and 4.
    auto& members = sessionData->TeamMembers.GetTeamMembers();
    members.erase(members.begin() + 2);  // tobbe's slot 3
    OpenTeam();
    // The card keeps its slot name without a hero, which is what lets the player touch it and fill
    // it.
    TeamHeroPrefab* empty = Widget<TeamHeroPrefab>("TeamMember3");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(StarsShown(empty->ImgStarsActive), 0);
    EXPECT_FALSE(Shown(empty->SliderExp));
    EXPECT_FALSE(Shown(empty->imgLevel));
    for (engine::Image* badge : empty->RarityBadges()) {
        EXPECT_FALSE(Shown(badge));
    }
    Tap("TeamMember3/BtnSelectTeamHero");
    OpenBench();
    EXPECT_FALSE(Shown(BenchCard("tobbe")->imgAlreadyInTeam)) << "tobbe left the team with the slot";
    Tap("heroesBenchContainer/tobbe/BtnSelectHero");
    Frame();
    // Tobbe was added last but stands third: the list stays in slot order and the new member is
    // not simply appended.
    EXPECT_EQ(TeamIds(), (std::vector<std::string>{"corvo@TeamMember1", "brina@TeamMember2", "tobbe@TeamMember3",
                                                   "ferro@TeamMember4"}));
    EXPECT_EQ(prefs->GetString("TeamMember3"), "tobbe");
    EXPECT_EQ(TextOf("TeamMember3/LblHeroName"), "Hero tobbe");
}

TEST_F(TeamScreenTest, AfterAnyChangesOneBackPressGoesHomeOnce) {
    OpenTeam();
    // The second round depends on the first: vesk taking slot 2 frees brina, who can then be
    // picked for slot 4 in place of ferro.
    for (const auto& [slot, hero] : std::vector<std::pair<std::string, std::string>>{{"TeamMember2", "vesk"},
                                                                                      {"TeamMember4", "brina"}}) {
        Tap(slot + "/BtnSelectTeamHero");
        OpenBench();
        Tap("heroesBenchContainer/" + hero + "/BtnSelectHero");
        Frame();
    }
    // The bench opened and closed with its back button too.
    OpenBench();
    // Given by its full path because the team panel has a btnBack as well.
    Tap("UITeamBenchPanel/modalArea/Content/btnBack");
    Frame();
    EXPECT_FALSE(Shown(scene.panels->TeamBenchPanel));
    const auto& fields = scene.panels->TeamPanel->Fields;
    // The bench has been opened three times by now. If closing it added the team screen's handlers
    // again, the count would have grown and one press would go back more than once.
    EXPECT_EQ(fields.BtnBack->onClick.listenerCount(), 1u);
    EXPECT_EQ(fields.BtnChangeHero->onClick.listenerCount(), 1u);
    EXPECT_EQ(scene.panels->TeamBenchPanel->Fields.BtnBack->onClick.listenerCount(), 0u);
    EXPECT_EQ(TeamIds(), (std::vector<std::string>{"corvo@TeamMember1", "vesk@TeamMember2", "tobbe@TeamMember3",
                                                   "brina@TeamMember4"}));
    Tap("UITeamPanel/Content/btnBack");
    Frame();
    EXPECT_EQ(Current(), State::Home);
    EXPECT_EQ(fields.BtnBack->onClick.listenerCount(), 0u);
}

} // namespace
