#pragma once
// The controller of the Daily Login Rewards screen (opened and closed by the screen kit, which
// wires its close button before anything loads). Every visit asks the backend for the week of
// gifts; until that answer arrives (or after it failed, then with the error box's retry) no day
// shows and no claim button takes a tap. Taking today's gift travels under a kept idempotency key,
// so a retry after a lost answer grants it once; an answer that says the gift was already taken
// (on another device) reloads the week. Answers of an earlier visit touch no widget.

#include "game/data/records/RewardRecords.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"

#include <optional>
#include <string>

namespace engine {
class Button;
} // namespace engine

class GameManager::DailyRewardsManager : public MenuScreenManager {
public:
    void Init() override;
    void InitDailyModalRewards();
    void ShowDailyLoginRewardsModal();
    void RedeemDailyReward(engine::Button* btnDailyReward);

protected:
    MenuScreenPanel* View() const override;
    void AttachEvents(bool attach) override;

private:
    void SetClaimButtonsEnabled(bool enabled);
    void SendRedeem(const std::string& idempotencyKey);
    void ApplyRedeemed(const RedeemedReward& reward);
    void ShowUnconfirmed();

    // The key of a gift whose answer was lost, sent again by the retry.
    std::optional<std::string> unconfirmedRedeemKey;
};
