#pragma once
// The records of daily login rewards, daily quests, the wheel and the leaderboard, as the
// backend answers them. Times are whole seconds from the moment of the answer.

#include "game/data/records/JsonRead.h"

#include <cstdint>
#include <string>

struct DailyRewardsItem {
    std::int32_t Coins = 0;
    std::int32_t Gems = 0;
    // "Past", "Current" or "Future" (DailyRewardsType).
    std::string Type;
};
HALVANE_RECORD_JSON(DailyRewardsItem, Coins, Gems, Type)

// The answer of "redeemDailyLoginReward".
struct RedeemedReward {
    std::int32_t Coins = 0;
    std::int32_t Gems = 0;
    bool HasRedeemed = false;
    std::int32_t MissingTime = 0;
};
HALVANE_RECORD_JSON(RedeemedReward, Coins, Gems, HasRedeemed, MissingTime)

struct DailyQuestsItem {
    // A DailyQuestsType text.
    std::string Type;
    std::int32_t Goal = 0;
    std::int32_t CurrentProgress = 0;
    bool Claimed = false;
    std::int32_t Coins = 0;
    std::int32_t Gems = 0;
};
HALVANE_RECORD_JSON(DailyQuestsItem, Type, Goal, CurrentProgress, Claimed, Coins, Gems)

// The answer of "claimDailyQuestReward".
struct ClaimedQuest {
    std::int32_t Coins = 0;
    std::int32_t Gems = 0;
    bool HasClaimed = false;
};
HALVANE_RECORD_JSON(ClaimedQuest, Coins, Gems, HasClaimed)

struct WheelRewardsItem {
    std::int32_t Coins = 0;
    std::int32_t Gems = 0;
    // "1WheelReward" .. "8WheelReward" (WheelRewardsType).
    std::string Id;
};
HALVANE_RECORD_JSON(WheelRewardsItem, Coins, Gems, Id)

// The answer of "obtainWheelReward".
struct ObtainedReward {
    std::int32_t Coins = 0;
    std::int32_t Gems = 0;
    bool HasObtained = false;
    std::int32_t MissingTime = 0;
};
HALVANE_RECORD_JSON(ObtainedReward, Coins, Gems, HasObtained, MissingTime)

struct LeaderboardUser {
    // Counted from 0; screens show Position + 1.
    std::int32_t Position = 0;
    std::string PortraitId;
    std::string Name;
    std::int32_t Score = 0;
};
HALVANE_RECORD_JSON(LeaderboardUser, Position, PortraitId, Name, Score)

struct LeaderboardRankReward {
    std::int32_t RankMin = 0;
    std::int32_t RankMax = 0;
    std::int32_t CoinsReward = 0;
    std::int32_t GemsReward = 0;
};
HALVANE_RECORD_JSON(LeaderboardRankReward, RankMin, RankMax, CoinsReward, GemsReward)
