#pragma once
// Small types shared by tweens, sequences and the engine that runs them.

#include <climits>
#include <cstdint>

#include "engine/tween/InplaceFunction.h"

namespace eng {

// How a tween or sequence plays its next loop: again from the start, or back the way it came.
enum class LoopType : uint8_t { Restart, Yoyo };

// Shortest takes the smaller turn between two angles (350 to 10 passes through 0); Raw runs the
// numbers as given, so that -360 from 0 is a full clockwise turn.
enum class RotateMode : uint8_t { Shortest, Raw };

inline constexpr int kNoTweenId = INT_MIN;
inline constexpr int kEndless = -1;

using TweenAction = InplaceFunction<void()>;

}  // namespace eng
