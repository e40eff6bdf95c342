#pragma once
// The turn of the wheel to the sector the backend chose: a constant speed for SPIN_DURATION, and
// a final angle that is exactly the target, whatever the frames' lengths (a long first frame after
// an ad closes included), so the pointer always rests in the middle of the sector that is paid.
//
//   WheelSpin spin(WheelSpin::TargetAngle(prizeWonId));
//   every frame: spin.Advance(dt); wheel->SetLocalRotation(spin.Angle()); if (spin.Done()) ...

#include <string_view>

class WheelSpin {
public:
    static constexpr float SPIN_DURATION = 4.0f;
    static constexpr int SECTORS = 8;
    static constexpr float SECTOR_DEGREES = 360.0f / SECTORS;

    // Whole turns and the angle that brings the prize's sector under the pointer: sector n of
    // "1WheelReward" .. "8WheelReward" rests at (n - 1) x 45 degrees; any other id turns twice
    // round and stops on the first sector.
    static float TargetAngle(std::string_view prizeWonId);
    // The resting angle (0 to 360) of sector `index` (0 = the first).
    static float SectorAngle(int index) { return static_cast<float>(index) * SECTOR_DEGREES; }

    WheelSpin() = default;
    explicit WheelSpin(float targetAngle) : target(targetAngle), running(true) {}

    void Advance(float seconds);
    float Angle() const;
    bool Running() const { return running && t < SPIN_DURATION; }
    bool Done() const { return running && t >= SPIN_DURATION; }

private:
    float target = 0;
    float t = 0;
    bool running = false;
};
