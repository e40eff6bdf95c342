#include "engine/sdl/FramePacer.h"

#include <SDL.h>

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
    // Sleep in whole milliseconds, then spin out the rest: SDL_Delay may oversleep by one.
    while (true) {
        double left = next - Now();
        if (left <= 0)
            break;
        if (left > 0.002)
            SDL_Delay(Uint32((left - 0.001) * 1000));
    }
}

} // namespace engine
