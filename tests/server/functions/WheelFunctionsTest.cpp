// The wheel: the prize is drawn by weight when the wheel is shown, stays the same until it is
// paid, and one spin is paid per wheel period (periods start at 00:00 UTC).

#include "FunctionHarness.h"

#include <map>

namespace server {
namespace {

using nlohmann::json;

// Finds a sector by id and returns a reference into content, which must outlive it. ADD_FAILURE
// records the failure without leaving the function, so the first sector is returned to let the
// test run to its end.
const WheelSectorContent& Sector(const Content& content, const std::string& id) {
    for (const WheelSectorContent& sector : content.wheelSectors) {
        if (sector.id == id) {
            return sector;
        }
    }
    ADD_FAILURE() << "no sector " << id;
    return content.wheelSectors[0];
}

TEST(Wheel, ListsTheSectorsAndAPrizeThatStaysUntilPaid) {
    FunctionHarness player;
    json wheel = player.Result("getWheelRewardsList");
    ASSERT_EQ(wheel["WheelRewardsList"].size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const WheelSectorContent& sector = player.content.wheelSectors[i];
        // The sectors must come in the order of the content, each with exactly these three keys.
        EXPECT_EQ(wheel["WheelRewardsList"][i],
                  json({{"Coins", sector.reward.coins}, {"Gems", sector.reward.gems}, {"Id", sector.id}}));
    }
    EXPECT_EQ(wheel["MissingTime"], 0);
    std::string prize = wheel["PrizeWonId"];
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(player.Result("getWheelRewardsList")["PrizeWonId"], prize)
            << "a new look draws nothing new";
    }

    const WheelSectorContent& sector = Sector(player.content, prize);
    // Read before the spin, so the checks at the end measure only what the prize added.
    std::int64_t coins = player.Coins(), gems = player.Gems();
    std::int64_t period = std::int64_t{player.content.wheelPeriodHours} * HOUR;
    // Time from noon, where the calculation takes the clock to stand, to the next period start
    // counted from midnight. With a period of 24 hours that is 24 - 12 = 12 hours; with 8 hours it
    // is 8 - (12 % 8) = 4.
    std::int64_t missing = period - (12 * HOUR) % period;
    EXPECT_EQ(player.Result("obtainWheelReward")["ObtainedReward"], json({{"Coins", sector.reward.coins},
                                                                          {"Gems", sector.reward.gems},
                                                                          {"HasObtained", true},
                                                                          {"MissingTime", missing}}));
    EXPECT_EQ(player.Coins(), coins + sector.reward.coins);
    EXPECT_EQ(player.Gems(), gems + sector.reward.gems);
}

TEST(Wheel, OneSpinPerPeriod) {
    FunctionHarness player;
    std::int64_t period = std::int64_t{player.content.wheelPeriodHours} * HOUR;
    std::int64_t missing = period - (12 * HOUR) % period;
    player.Result("getWheelRewardsList");
    player.Result("obtainWheelReward");
    // Stops ten seconds before the next period, where a second spin must still pay nothing and
    // report the 10 seconds left.
    player.Wait(missing - 10);
    EXPECT_EQ(player.Result("obtainWheelReward")["ObtainedReward"],
              json({{"Coins", 0}, {"Gems", 0}, {"HasObtained", false}, {"MissingTime", 10}}));
    EXPECT_EQ(player.Result("getWheelRewardsList")["MissingTime"], 10);
    // The refused spin adds no row, so the only one is that of the first prize.
    EXPECT_EQ(player.ledger.size(), 1u);

    // Lands exactly on the period start, which already belongs to the new period: MissingTime is 0
    // and the wheel can be spun.
    player.Wait(10);
    json next = player.Result("getWheelRewardsList");
    EXPECT_EQ(next["MissingTime"], 0);
    const WheelSectorContent& sector = Sector(player.content, next["PrizeWonId"]);
    EXPECT_EQ(player.Result("obtainWheelReward")["ObtainedReward"]["Coins"], sector.reward.coins)
        << "the next prize was decided before this spin";
}

TEST(Wheel, NoPrizeWithoutAWheelShownFirst) {
    FunctionHarness player;
    // MissingTime is 0 because no spin has been paid in this period. What is lacking is a drawn
    // prize, and obtainWheelReward does not draw one itself.
    EXPECT_EQ(player.Result("obtainWheelReward")["ObtainedReward"],
              json({{"Coins", 0}, {"Gems", 0}, {"HasObtained", false}, {"MissingTime", 0}}));
    EXPECT_TRUE(player.ledger.empty());
}

TEST(Wheel, PrizesFollowTheWeights) {
    // Works on a copy, so the weights set here do not reach the shipped content the other tests
    // use.
    Content content = ShippedContent();
    for (WheelSectorContent& sector : content.wheelSectors) {
        sector.weight = 0;
    }
    content.wheelSectors[0].weight = 1;
    content.wheelSectors[7].weight = 3;
    std::map<std::string, int> drawn;
    // Each seed gets its own player and one draw. The seeds are fixed, so the counts are the same
    // in each run.
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        FunctionHarness player(content);
        player.seed = seed * 7919;
        drawn[player.Result("getWheelRewardsList")["PrizeWonId"]]++;
    }
    // The map gains an entry only for an id that was drawn, so a size of two means no third sector
    // came up.
    EXPECT_EQ(drawn.size(), 2u) << "a sector of weight 0 is never drawn";
    // Weights 3 and 1 over 400 draws lead to about 300 and 100. Asking for more than double and
    // more than 50 leaves room for chance but would fail for equal weights.
    EXPECT_GT(drawn["8WheelReward"], 2 * drawn["1WheelReward"]);
    EXPECT_GT(drawn["1WheelReward"], 50);
}

} // namespace
} // namespace server
