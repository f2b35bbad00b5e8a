/*
 * Combines a graphic's own colour and rectangle with the state look laid on it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Color Graphic::DrawColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
            color.a * stateTint.a};
}

Rect Graphic::DrawRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->ScreenRect();
    // Half the lost size goes to each side: 100 wide at 0.94 draws 94 wide, 3 further right.
    if (stateScale != 1) {
        float w = r.width * stateScale, h = r.height * stateScale;
        r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    }
    return r;
}

}  // namespace eng
