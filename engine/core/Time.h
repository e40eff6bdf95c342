#pragma once

#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
    int targetFrameRate = 60;
    int vSyncCount = 0;
};
} // namespace detail

// The frame clock. The frame loop (World::BeginFrame) advances it; everything else reads it.
// Game time is real time multiplied by timeScale; waits and tweens of the battle use game time,
// so raising the battle speed shortens them.
class Time {
public:
    static float deltaTime() { return static_cast<float>(s.deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(s.unscaledDeltaTime); }
    static double time() { return s.time; }
    static double unscaledTime() { return s.unscaledTime; }
    static std::int64_t frameCount() { return s.frameCount; }

    static float timeScale() { return s.timeScale; }
    // Negative or non-finite scales are refused (logged); 0 freezes game time.
    static void SetTimeScale(float scale);

    // Frame pacing wishes for the front end: frames per second (<= 0 means as fast as possible)
    // and vertical blanks per frame (0 = no v-sync).
    static int targetFrameRate() { return s.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s.targetFrameRate = fps; }
    static int vSyncCount() { return s.vSyncCount; }
    static void SetVSyncCount(int count) { s.vSyncCount = count < 0 ? 0 : count; }

    // Called by the frame loop only. A negative or non-finite delta counts as 0.
    static void Advance(double unscaledDeltaSeconds);
    // Back to frame 0 with scale 1; a new World does this.
    static void Reset();

private:
    static inline detail::TimeState s{};
};

} // namespace engine
