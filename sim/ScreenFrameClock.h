#pragma once
// The frame clock of the game's window, for stepping a world that has none. The window's frame
// loop is paced to 60 frames per second and wakes for each frame a little after the frame is due
// (by microseconds, under load by a fraction of a millisecond); a frame's delta is the time between
// two wake-ups. A routine's wait therefore ends on the first frame whose time reaches it: a wait of
// a whole number of frames (all of the turn loop's are) ends on the frame it is due about half the
// time and one frame later otherwise, whichever wake-up was the later one.
//
// Each frame's lateness is a function of its number and the seed, not a draw from a stream, so a
// step over many frames ends on the same time as the frames stepped one by one.
//
//   sim::ScreenFrameClock clock(seed);
//   world.Step(clock.Advance(*routines.UnscaledSecondsUntilNextResume(), 60));   // to the next wait
//   world.Step(clock.Advance(0.0, 1));                                            // one frame

#include <cstdint>

namespace sim {

class ScreenFrameClock {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    // The most a frame's wake-up comes after its due time.
    static constexpr double MAX_LATENESS_SECONDS = 0.25e-3;

    explicit ScreenFrameClock(std::uint64_t seed);

    // Moves on to the first frame whose delta from the current one reaches `seconds`, at least
    // one frame and at most `maxFrames` on, and answers that delta as the world's Step takes it.
    float Advance(double seconds, int maxFrames);
    std::uint64_t frame() const { return current; }

private:
    double WakeUpSeconds(std::uint64_t frame) const;
    float DeltaTo(std::uint64_t frame) const;

    std::uint64_t seed;
    std::uint64_t current = 0;
};

} // namespace sim
