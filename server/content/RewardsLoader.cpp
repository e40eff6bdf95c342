// daily_rewards.json, quests.json, wheel.json and leaderboard.json.

#include "server/content/ContentLoaders.h"

#include <cstdint>

namespace server {

// A reward's position in the file is its day. The daily functions index this list with the
// player's `NextDay`, so entry 0 is the gift whose ledger reason ends in "day1".
void LoadDailyRewards(const ContentField& root, Content& content) {
    ContentField days = root["Days"];
    days.Size(7, 7); // the screen shows one week
    for (std::size_t i = 0; i < 7; ++i) {
        content.dailyRewards.push_back(ReadReward(days.At(i), true));
    }
}

void LoadQuests(const ContentField& root, Content& content) {
    ContentField list = root["Quests"];
    for (std::size_t i = 0, n = list.Size(1, 5); i < n; ++i) {
        ContentField item = list.At(i);
        QuestContent quest;
        quest.type = item["Type"].OneOf(
            {"CompleteQuests", "SpinWheel", "EndlessModeTotalScore", "WinStoryModeMatch", "GainCoins"});
        // The quest is added to the list only further down, so this lookup cannot find the entry
        // being read, only an earlier one.
        if (content.FindQuest(quest.type)) {
            item["Type"].Fail("\"" + quest.type + "\" is listed twice; the game needs one quest per type");
        }
        quest.goal = item["Goal"].Int(1, 10'000'000);
        quest.reward = ReadReward(item, true);
        content.quests.push_back(quest);
    }
    // The limit on this goal depends on how many quests there are, which is known only once the
    // whole list is read, hence a second pass. With five quests a `CompleteQuests` goal of 4
    // passes and 5 fails; as the sole quest its limit is 0, so no goal fits.
    for (std::size_t i = 0; i < content.quests.size(); ++i) {
        const QuestContent& quest = content.quests[i];
        if (quest.type == "CompleteQuests" &&
            quest.goal > static_cast<std::int32_t>(content.quests.size()) - 1) {
            list.At(i)["Goal"].Fail(
                "is more than the number of other quests, so it could never be completed");
        }
    }
}

void LoadWheel(const ContentField& root, Content& content) {
    content.wheelPeriodHours = root["PeriodHours"].Int(1, 24);
    // The range above starts at 1, so this never divides by zero. A period of 8 leaves no
    // remainder and passes; 5 leaves 4 and is refused.
    if (24 % content.wheelPeriodHours != 0) {
        root["PeriodHours"].Fail("must divide a day (1, 2, 3, 4, 6, 8, 12 or 24)");
    }
    ContentField sectors = root["Sectors"];
    sectors.Size(8, 8); // the wheel has eight sectors
    std::int64_t totalWeight = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        ContentField item = sectors.At(i);
        WheelSectorContent sector;
        std::string expectedId = std::to_string(i + 1) + "WheelReward";
        sector.id = item["Id"].Text();
        if (sector.id != expectedId) {
            item["Id"].Fail("must be \"" + expectedId + "\" (sectors in wheel order)");
        }
        sector.reward = ReadReward(item, true);
        // A single sector may weigh 0; the total after the loop only rules out all eight doing so.
        sector.weight = item["Weight"].Int(0, 1'000'000);
        totalWeight += sector.weight;
        content.wheelSectors.push_back(sector);
    }
    if (totalWeight == 0) {
        sectors.Fail("must have a sector with a weight above 0");
    }
}

void LoadLeaderboard(const ContentField& root, Content& content) {
    LeaderboardContent& board = content.leaderboard;
    board.periodDays = root["PeriodDays"].Int(1, 28);
    board.listedEntries = root["ListedEntries"].Int(1, 1000);
    ContentField ranges = root["RankRewards"];
    ranges.Size(5, 5); // the screen shows five ranges
    for (std::size_t i = 0; i < 5; ++i) {
        ContentField item = ranges.At(i);
        RankRewardContent range;
        // Ranges must climb without overlapping: if the first ends at rank 3, the second may start
        // at 4 at the earliest. The first has no range before it, so it starts from 1 and `back()`
        // is not called on an empty list.
        std::int32_t lowest = i == 0 ? 1 : board.rankRewards.back().rankMax + 1;
        range.rankMin = item["RankMin"].Int(lowest, 1'000'000);
        // Starting from `rankMin` allows a range of one rank but not a reversed one.
        range.rankMax = item["RankMax"].Int(range.rankMin, 1'000'000);
        range.reward = ReadReward(item, true);
        board.rankRewards.push_back(range);
    }
}

} // namespace server
