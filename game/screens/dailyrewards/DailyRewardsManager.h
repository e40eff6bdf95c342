#pragma once
// The controller of the Daily Login Rewards screen. Every visit asks the backend for the week of
// gifts; until that answer arrives (or after it failed, then with a retry) no day shows and no
// claim button takes a tap. Taking today's gift travels under a kept idempotency key, so a retry
// after a lost answer grants it once; an answer that says the gift was already taken (on another
// device) reloads the week. Answers of an earlier visit touch no widget.

#include "game/data/records/RewardRecords.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/hub/ScreenVisit.h"

#include "engine/core/Component.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Button;
} // namespace engine

class GameManager::DailyRewardsManager : public engine::Component {
public:
    void Init();
    void InitDailyModalRewards();
    void ShowDailyLoginRewardsModal();
    void RedeemDailyReward(engine::Button* btnDailyReward);
    void Close();
    void Dispose();

private:
    enum class Retry { Load, Redeem };

    void AttachEvents(bool attach);
    void SetClaimButtonsEnabled(bool enabled);
    void SendRedeem(const std::string& idempotencyKey);
    void OnRedeemed(const RedeemedReward& reward, std::uint64_t ticket);
    void OnRetry();

    ScreenVisit visit;
    // The key of a gift whose answer was lost, sent again by the retry.
    std::optional<std::string> unconfirmedRedeemKey;
    Retry retry = Retry::Load;
};
