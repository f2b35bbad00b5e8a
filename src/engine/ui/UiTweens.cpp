/*
 * Builds tweens that read and write a single coordinate of the anchored position, so one along x
 * and one along y can run together on the same rectangle.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Tween AnchoredMoveX(TweenEngine& tweens, RectTransform& rect, float x, float duration) {
    // The lambdas outlive this call and copy the pointer, so the rectangle must live as long as
    // the tween.
    RectTransform* r = &rect;
    return tweens
        .To([r] { return r->anchoredPosition.x; }, [r](float v) { r->anchoredPosition.x = v; }, x,
            duration)
        .SetTarget(&rect.gameObject());
}

Tween AnchoredMoveY(TweenEngine& tweens, RectTransform& rect, float y, float duration) {
    RectTransform* r = &rect;
    return tweens
        .To([r] { return r->anchoredPosition.y; }, [r](float v) { r->anchoredPosition.y = v; }, y,
            duration)
        .SetTarget(&rect.gameObject());
}

}  // namespace eng
