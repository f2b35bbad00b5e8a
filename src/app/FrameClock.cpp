#include "app/FrameClock.h"

#include <algorithm>
#include <cmath>

#include "app/FramePacing.h"

namespace app {

namespace {

// A display refreshing at the step's own rate measures a little more or a little less than a
// step between pictures. Counting a frame as due an eighth of a step early keeps that to one
// frame a picture, instead of none now and two next; the time owed stays the true one.
constexpr double kSlack = 0.125;

}  // namespace

FrameTimes FrameClock::Next(double wallSeconds, double fixedStep) {
    if (fixedStep <= 0) {
        m_owed = 0;
        return {1, WallFrameTime(wallSeconds)};
    }
    const double wall = std::clamp(wallSeconds, 0.0, kMaxCatchUp);
    m_owed += wall;
    const int most = static_cast<int>(std::ceil(kMaxCatchUp / fixedStep));
    const int due = std::min(most, static_cast<int>(std::floor(m_owed / fixedStep + kSlack)));
    m_owed = std::min(m_owed - due * fixedStep, fixedStep);
    return {due, static_cast<float>(fixedStep)};
}

}  // namespace app
