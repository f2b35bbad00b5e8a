/*
 * Reads SDL's performance counter as seconds, meaningful only as differences, and sleeps in whole
 * milliseconds, dropping any fraction.
 */
#include "engine/platform/Clock.h"

#include <SDL.h>

namespace eng {

double WallSeconds() {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void SleepSeconds(double seconds) {
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

}  // namespace eng
