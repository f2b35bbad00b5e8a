/*
 * Turns nested anchored rectangles into a pixel rectangle on the screen. ScreenRect expresses the
 * screen less its insets in canvas units, Resolve climbs to the canvas and composes rectangle,
 * origin and scale on the way back down, and ScreenRect converts the result to pixels. Nothing is
 * cached, so a call walks the hierarchy again and sees the current anchors and scales.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace eng {

Canvas* RectTransform::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

// With anchors 0 and 1 across a parent 200 wide, sizeDelta.x -20 and a centred pivot, the width is
// 180, the pivot lands at 100 and x is 10: a margin of 10 on both sides.
Rect RectTransform::LocalRect(Rect parent) const {
    float ax0 = parent.x + anchorMin.x * parent.width, ax1 = parent.x + anchorMax.x * parent.width;
    float ay0 = parent.y + anchorMin.y * parent.height, ay1 = parent.y + anchorMax.y * parent.height;
    Vec2 size{ax1 - ax0 + sizeDelta.x, ay1 - ay0 + sizeDelta.y};
    Vec2 at{ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x,
            ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y};
    return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotPoint;
}

RectTransform::Frame RectTransform::Resolve(Rect canvasRect) const {
    Frame parent{canvasRect, {0, 0}, {1, 1}};
    const Transform* up = transform().parent();
    bool isCanvas = gameObject().GetComponent<Canvas>() != nullptr;
    // A canvas, or an element whose parent has no RectTransform, ends the climb and is resolved
    // against canvasRect at scale 1.
    if (!isCanvas && up) {
        if (auto* rt = up->gameObject().GetComponent<RectTransform>()) parent = rt->Resolve(canvasRect);
    }
    Frame f;
    f.local = isCanvas ? canvasRect : LocalRect(parent.local);
    Vec3 s = transform().localScale();
    Vec2 pivotLocal{f.local.x + f.local.width * pivot.x, f.local.y + f.local.height * pivot.y};
    // Local point p maps to parent.origin + parent.scale * (pivot + (p - pivot) * s).
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    // For x from 0 to 100, pivot 0.5 and scale 0.5 under an unscaled parent, the origin is 50 - 25
    // = 25, so the element covers 25 to 75 and its centre stays put.
    f.origin = {parent.origin.x + parent.scale.x * (pivotLocal.x - pivotLocal.x * s.x),
                parent.origin.y + parent.scale.y * (pivotLocal.y - pivotLocal.y * s.y)};
    return f;
}

Vec2 RectTransform::LossyScale() const {
    Vec2 s{1, 1};
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (!t->gameObject().GetComponent<RectTransform>()) break;
        const Vec3 local = t->localScale();
        s = {s.x * local.x, s.y * local.y};
        // The break comes after the multiplication, so the canvas's own scale counts too.
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return s;
}

Rect RectTransform::ScreenRect() const {
    Canvas* c = canvas();
    Vec2 screen = engine().renderer->screenSize();
    float k = c ? c->ScaleFactor(screen) : 1;
    // The controls keep out of the edges a notch or a rounded corner may hide.
    const Renderer::SafeInsets in = engine().renderer->safeInsets();
    Frame f = Resolve({in.left / k, in.bottom / k, (screen.x - in.left - in.right) / k,
                       (screen.y - in.top - in.bottom) / k});
    float x0 = f.origin.x + f.scale.x * f.local.x;
    float y0 = f.origin.y + f.scale.y * f.local.y;
    float x1 = f.origin.x + f.scale.x * (f.local.x + f.local.width);
    float y1 = f.origin.y + f.scale.y * (f.local.y + f.local.height);
    // A negative scale mirrors the corners; swapping them keeps width and height from going
    // negative.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    // Canvas y runs up and pixel y down, so the upper edge y1 gives the top: y1 = 100 at k = 1.5
    // on a screen 720 high is 720 - 150 = 570.
    return {x0 * k, screen.y - y1 * k, (x1 - x0) * k, (y1 - y0) * k};
}

}  // namespace eng
