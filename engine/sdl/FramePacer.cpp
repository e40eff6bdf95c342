#include "engine/sdl/FramePacer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace engine {

double FramePacer::Now() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

float FramePacer::Tick() {
    double now = Now();
    float delta = last < 0 ? 1.0f / 60 : float(now - last);
    last = now;
    return delta;
}

void FramePacer::Wait(int framesPerSecond) {
    if (framesPerSecond <= 0) {
        next = -1;
        return;
    }
    double period = 1.0 / framesPerSecond;
    double now = Now();
    if (next < 0 || now - next > 4 * period)
        next = now;
    next += period;
    // Sleep to within a quarter of a millisecond (the kernel wakes a sleeper that closely), then
    // spin out the rest; spinning from two milliseconds out cost a core a tenth of its time.
    while (true) {
        double left = next - Now();
        if (left <= 0)
            break;
        if (left > 0.0005)
            std::this_thread::sleep_for(std::chrono::duration<double>(left - 0.00025));
    }
}

} // namespace engine
