#pragma once
// Tweens of a UI rectangle's anchored position, the way the game slides its panels and buttons.
// Each takes the rectangle's object as its target, so it ends with the object.

#include "engine/tween/Tween.h"

namespace eng {

class RectTransform;
class TweenEngine;

Tween AnchoredMoveX(TweenEngine& tweens, RectTransform& rect, float x, float duration);
Tween AnchoredMoveY(TweenEngine& tweens, RectTransform& rect, float y, float duration);

}  // namespace eng
