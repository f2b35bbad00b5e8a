/*
 * Evaluates easing curves through a table of plain functions indexed by the enum. EaseValue
 * settles both ends itself, so the curves are called only for fractions strictly between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <cstddef>

namespace eng {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
// Sets the overshoot: InBack dips to about -0.1 near t = 0.42, and OutBack mirrors it, peaking
// near 1.1.
constexpr float kBack = 1.70158f;

float Linear(float t) {
    return t;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return t * (2 - t);
}
float InOutQuad(float t) {
    // Both halves give 0.5 at t = 0.5, so they join without a jump.
    return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    float u = t - 1;
    return u * u * u + 1;
}
float InOutCubic(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    float u = 2 * t - 2;
    return 0.5f * u * u * u + 1;
}
float InSine(float t) {
    return 1 - std::cos(t * kHalfPi);
}
float OutSine(float t) {
    return std::sin(t * kHalfPi);
}
float InOutSine(float t) {
    return -0.5f * (std::cos(kPi * t) - 1);
}
float InBack(float t) {
    return t * t * ((kBack + 1) * t - kBack);
}
float OutBack(float t) {
    float u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
// Four arcs of one parabola, each later one shifted to its lowest point: the second bottoms out at
// 0.75 and meets its neighbours at 1.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

using Curve = float (*)(float);
// Must follow the enum's order; the assertion below checks only the count.
constexpr Curve kCurves[] = {Linear, InQuad,  OutQuad,   InOutQuad, InCubic, OutCubic, InOutCubic,
                             InSine, OutSine, InOutSine, InBack,    OutBack, OutBounce};
static_assert(sizeof(kCurves) / sizeof(kCurves[0]) == static_cast<std::size_t>(Ease::Count),
              "one curve per ease");

}  // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kCurves[static_cast<int>(ease)](t);
}

}  // namespace eng
