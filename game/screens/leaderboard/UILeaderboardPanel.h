#pragma once
// The view of the Leaderboard screen, a full screen under the top menu: the player's own row,
// this period's best in a scrolling list, the time left in the period and the prizes of the five
// rank ranges. Its frame, title and back button come from the screen kit (MenuScreenPanel).
//
// Widgets: lblYourRank, listItemPlayerPosition (holds the player's row), lblGlobalLeaderboard,
// leaderboardContainer (the rows, "Position1", ...), lblRewardsTitle, lblRemainingTime, lblRank,
// lblReward, and RewardForInterval1 .. 5 with LblRewardInterval, RewardItem1 (coins) and
// RewardItem2 (gems), each with lblReward.

#include "game/data/records/RewardRecords.h"
#include "game/shell/ui/MenuScreenPanel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

struct LeaderboardListElement;

// One prize amount: its icon and the number.
struct RewardItemPrefab {
    engine::Object* root = nullptr;
    engine::Label* lblReward = nullptr;
    engine::Image* imgCoin = nullptr;
    engine::Image* imgGem = nullptr;
};

struct RewardForInterval {
    engine::Object* root = nullptr;
    engine::Label* LblRewardInterval = nullptr;
    RewardItemPrefab RewardItem1;
    RewardItemPrefab RewardItem2;
};

class UILeaderboardPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{
        .title = "Leaderboard", .plainTopMenu = true, .gameBackgroundOnly = true, .startsMusic = true};
    static constexpr int RANK_RANGES = 5;

    struct PublicFields {
        engine::Button* BtnBack = nullptr;
        engine::Object* LeaderboardContainer = nullptr;
        engine::Object* PlayerPosition = nullptr;
    };
    PublicFields Fields;

    UILeaderboardPanel() : MenuScreenPanel(LOOK) {}

    // The player's own row (already built into Fields.PlayerPosition) marked as the player's.
    void LoadPlayerData(const LeaderboardListElement& element);
    // The first five ranges fill the five widgets; widgets without a range are hidden.
    void LoadRewardsList(const std::vector<LeaderboardRankReward>& leaderboardRankRewards);
    // 0 or less hides the time.
    void UpdateRemainingTime(std::int64_t remainingTime);
    // Before the answer: no rows, no prizes, no time.
    void ShowEmpty();

protected:
    void BuildContent(engine::Object* content) override;
    void OnShow() override;
    MenuScreenManager* Controller() const override;

private:
    engine::Label* lblYourRank = nullptr;
    engine::Label* lblGlobalLeaderboard = nullptr;
    engine::Label* lblRewardsTitle = nullptr;
    engine::Label* lblRemainingTime = nullptr;
    engine::Label* lblRank = nullptr;
    engine::Label* lblReward = nullptr;
    std::array<RewardForInterval, RANK_RANGES> rewardsForIntervals{};
};
