/*
 * Stateless arithmetic that paces the window's loop and bounds its frame time.
 */
#include "app/FramePacing.h"

#include <algorithm>

namespace app {

double FrameWait(double elapsed, double refreshSeconds, int targetFrameRate) {
    double interval = std::max(refreshSeconds, 0.0);
    // The longer interval wins: a target of 30 lifts 1/60 to 1/30.
    if (targetFrameRate > 0) interval = std::max(interval, 1.0 / targetFrameRate);
    return std::max(0.0, interval - elapsed);
}

float WallFrameTime(double sinceLastFrame) {
    // A negative time becomes 0.
    return static_cast<float>(std::clamp(sinceLastFrame, 0.0, 0.1));
}

}  // namespace app
