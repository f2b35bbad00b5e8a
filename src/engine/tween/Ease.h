#pragma once
// Easing curves: each maps the fraction of a tween's time (0 to 1) to the fraction of its way
// (0 at the start, 1 at the end; some curves overshoot in between).

#include <cstdint>

namespace eng {

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    Count
};

// Every tween that names no curve eases out quadratically: one feel for the whole game.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The curve's value at time fraction t, for t from 0 to 1.
float EaseValue(Ease ease, float t);

}  // namespace eng
