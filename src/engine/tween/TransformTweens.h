#pragma once
// Ready-made tweens of a transform's pose. Each one targets the transform, so destroying its
// object ends them.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace eng {

class Transform;
class TweenEngine;

Tween LocalMove(TweenEngine& tweens, Transform& t, Vec3 end, float duration);
Tween LocalMoveX(TweenEngine& tweens, Transform& t, float end, float duration);
// World position.
Tween Move(TweenEngine& tweens, Transform& t, Vec3 end, float duration);
Tween MoveX(TweenEngine& tweens, Transform& t, float end, float duration);
Tween MoveY(TweenEngine& tweens, Transform& t, float end, float duration);
Tween LocalRotate(TweenEngine& tweens, Transform& t, float endDegrees, float duration,
                  RotateMode mode = RotateMode::Shortest);
// World rotation.
Tween Rotate(TweenEngine& tweens, Transform& t, float endDegrees, float duration,
             RotateMode mode = RotateMode::Shortest);
Tween LocalScale(TweenEngine& tweens, Transform& t, Vec3 end, float duration);
// The x and y of the local scale; z is left as it is.
Tween LocalScaleXY(TweenEngine& tweens, Transform& t, Vec2 end, float duration);

}  // namespace eng
