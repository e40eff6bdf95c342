#include "game/screens/wheelrewards/WheelSpin.h"

#include "game/data/records/CustomEnums.h"

#include <algorithm>
#include <array>

namespace {

// Two full turns before the last one, so every spin lasts about as long to the eye.
constexpr float LEAD_TURNS = 720;

} // namespace

float WheelSpin::TargetAngle(std::string_view prizeWonId) {
    static constexpr std::array<std::string_view, SECTORS> IDS = {
        WheelRewardsType::Reward1, WheelRewardsType::Reward2, WheelRewardsType::Reward3, WheelRewardsType::Reward4,
        WheelRewardsType::Reward5, WheelRewardsType::Reward6, WheelRewardsType::Reward7, WheelRewardsType::Reward8};
    for (int i = 0; i < SECTORS; ++i) {
        if (IDS[i] == prizeWonId) {
            // The first sector rests at 0 after a third full turn.
            return LEAD_TURNS + (i == 0 ? 360.0f : SectorAngle(i));
        }
    }
    return LEAD_TURNS;
}

void WheelSpin::Advance(float seconds) {
    if (running) {
        t = std::min(SPIN_DURATION, t + std::max(0.0f, seconds));
    }
}

float WheelSpin::Angle() const {
    return t / SPIN_DURATION * target;
}
