/*
 * Checks that TeamMembers keeps heroes in four named slots, ordered by slot and without the same
 * hero twice after an update. The fixture loads a full team, a to d, before each test, and some
 * tests load another one to get gaps or duplicates. Ids writes the members as "hero@slot", so a
 * single comparison covers hero, slot and order.
 */
#include "game/data/records/TeamMembers.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

TeamHeroElement Member(std::string id, std::string slot) {
    TeamHeroElement member;
    member.Id = std::move(id);
    member.TeamIndex = std::move(slot);
    return member;
}

class TeamMembersTest : public testing::Test {
protected:
    void SetUp() override {
        team.LoadMembers({Member("a", "TeamMember1"), Member("b", "TeamMember2"), Member("c", "TeamMember3"),
                          Member("d", "TeamMember4")});
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& member : team.GetTeamMembers()) {
            ids.push_back(member.Id + "@" + member.TeamIndex);
        }
        return ids;
    }
    TeamMembers team;
};

TEST_F(TeamMembersTest, NewMemberTakesTheSlotAndTheListStaysSorted) {
    // e replaces a, and its own "NotAssigned" is overwritten with the slot it takes.
    EXPECT_TRUE(team.UpdateTeamMember(Member("e", "NotAssigned"), "TeamMember1"));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"e@TeamMember1", "b@TeamMember2", "c@TeamMember3", "d@TeamMember4"}));
}

TEST_F(TeamMembersTest, HeroAlreadyInTeamIsRefusedWithAWarning) {
    // The capture has to exist before the update, or the warning would be logged outside its
    // lifetime.
    engine::LogCapture log;
    EXPECT_FALSE(team.UpdateTeamMember(Member("b", "NotAssigned"), "TeamMember3"));
    EXPECT_TRUE(log.Contains("Hero already in team: b"));
    // The refused update must leave c in the slot that b was meant to take.
    EXPECT_EQ(team.GetTeamMemberByHeroId("c")->TeamIndex, "TeamMember3");
}

TEST_F(TeamMembersTest, AnEmptySlotIsFilledInSlotOrder) {
    // This load replaces the fixture's team and leaves the two middle slots empty.
    team.LoadMembers({Member("a", "TeamMember1"), Member("d", "TeamMember4")});
    // Slot 3 is filled before slot 2, so merely appending would put e ahead of f.
    EXPECT_TRUE(team.UpdateTeamMember(Member("e", "NotAssigned"), "TeamMember3"));
    EXPECT_TRUE(team.UpdateTeamMember(Member("f", "NotAssigned"), "TeamMember2"));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a@TeamMember1", "f@TeamMember2", "e@TeamMember3", "d@TeamMember4"}));
}

TEST_F(TeamMembersTest, ASlotNameThatIsNoneOfTheFourChangesNothing) {
    for (const char* slot : {"NotAssigned", "TeamMember5", ""}) {
        EXPECT_FALSE(team.UpdateTeamMember(Member("e", "NotAssigned"), slot)) << slot;
    }
    EXPECT_EQ(team.GetTeamMembers().size(), 4u);
}

TEST_F(TeamMembersTest, LookupByHeroId) {
    EXPECT_EQ(team.GetTeamMemberByHeroId("d")->TeamIndex, "TeamMember4");
    EXPECT_EQ(team.GetTeamMemberByHeroId("z"), nullptr);
    team.LoadMembers({Member("a", "TeamMember1"), Member("a", "TeamMember2")});
    // LoadMembers accepts the duplicate, and the error appears only at the lookup. An unknown id
    // gives null instead.
    EXPECT_THROW(team.GetTeamMemberByHeroId("a"), std::runtime_error);
}

} // namespace
