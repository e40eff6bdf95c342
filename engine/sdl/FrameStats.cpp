/*
 * Adds up wall and CPU time between BeginWork and EndWork and turns the sums into a line of text
 * once a period is over. The two calls must alternate on the same thread, because the default
 * thread clock reads the CPU time of whichever thread calls it. A negative periodStart means that
 * no period is open.
 */
#include "engine/sdl/FrameStats.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

} // namespace

FrameStats::FrameStats(double periodSeconds, Clock wallClock, Clock threadCpuClock, Clock processCpuClock)
    : period(periodSeconds), wall(std::move(wallClock)), threadCpu(std::move(threadCpuClock)),
      processCpu(std::move(processCpuClock)) {
    if (!wall)
        wall = [] { return Seconds(CLOCK_MONOTONIC); };
    if (!threadCpu)
        threadCpu = [] { return Seconds(CLOCK_THREAD_CPUTIME_ID); };
    if (!processCpu)
        processCpu = [] { return Seconds(CLOCK_PROCESS_CPUTIME_ID); };
}

void FrameStats::BeginWork() {
    if (period <= 0)
        return;
    workStartWall = wall();
    workStartCpu = threadCpu();
    // The first frame of a period opens it and notes the process CPU time, which is reported as a
    // difference.
    if (periodStart < 0) {
        periodStart = workStartWall;
        processAtStart = processCpu();
    }
}

std::string FrameStats::EndWork() {
    if (period <= 0 || periodStart < 0)
        return {};
    double now = wall();
    work += now - workStartWall;
    cpu += threadCpu() - workStartCpu;
    ++frames;
    double elapsed = now - periodStart;
    if (elapsed < period)
        return {};
    std::string line = Line(frames, elapsed, work, cpu, processCpu() - processAtStart);
    // The next BeginWork opens the new period, so time spent between the two calls is not counted
    // in it.
    periodStart = -1;
    work = cpu = 0;
    frames = 0;
    return line;
}

std::string FrameStats::Line(int frames, double seconds, double workSeconds, double threadCpuSeconds,
                             double processCpuSeconds) {
    // Guards the divisions below. With 300 frames and 0.93 s of work, the line shows 0.93 * 1000 /
    // 300 = 3.1 ms per frame.
    if (frames <= 0 || seconds <= 0)
        return {};
    char text[200];
    std::snprintf(text, sizeof text,
                  "frames: %d in %.1f s (%.1f fps), work %.1f ms/frame, main thread CPU %.1f ms/frame, "
                  "process CPU %.1f ms/frame",
                  frames, seconds, frames / seconds, workSeconds * 1000 / frames,
                  threadCpuSeconds * 1000 / frames, processCpuSeconds * 1000 / frames);
    return text;
}

} // namespace engine
