#pragma once

#include <functional>
#include <string>

namespace engine {

// How fast the window really runs: frames counted over a period of the real clock, with the
// time each frame's own work took (wall clock and the main thread's CPU time, without the wait
// for the frame's turn) and the whole process's CPU time (renderer and backend threads too).
// Every `periodSeconds` it reports one line:
//
//   frames: 300 in 5.0 s (60.0 fps), work 3.1 ms/frame, main thread CPU 2.9 ms/frame,
//   process CPU 3.4 ms/frame
//
// A period of 0 or less reports nothing.
class FrameStats {
public:
    using Clock = std::function<double()>;
    // The clocks answer seconds; the defaults read the monotonic, thread CPU and process CPU
    // clocks. Tests hand in their own.
    explicit FrameStats(double periodSeconds, Clock wall = {}, Clock threadCpu = {}, Clock processCpu = {});

    // Around the frame's own work (input, update, drawing, presenting), before the pacing wait.
    void BeginWork();
    // Answers the line when a period has just ended, otherwise empty.
    std::string EndWork();

    static std::string Line(int frames, double seconds, double workSeconds, double threadCpuSeconds,
                            double processCpuSeconds);

private:
    double period;
    Clock wall, threadCpu, processCpu;
    double periodStart = -1;
    double processAtStart = 0;
    double workStartWall = 0, workStartCpu = 0;
    double work = 0, cpu = 0;
    int frames = 0;
};

} // namespace engine
