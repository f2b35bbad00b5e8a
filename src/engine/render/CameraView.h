#pragma once
// The arithmetic of an orthographic view: where a camera looks, how much it sees and which part
// of the screen it fills, with the conversions between screen pixels (origin top left, y down),
// viewport fractions (origin bottom left, y up) and world units.

#include "engine/core/Math.h"

namespace eng {

struct CameraView {
    Vec2 position{};          // world point at the centre of the view
    float orthographicSize = 5;  // half the visible height, world units
    Rect viewport{0, 0, 1, 1};   // fractions of the screen from the bottom left
    Vec2 screen{1280, 720};      // pixels

    // The viewport in screen pixels, top-left origin; it may reach past the screen's edges.
    Rect PixelRect() const {
        return {viewport.x * screen.x, (1 - viewport.y - viewport.height) * screen.y,
                viewport.width * screen.x, viewport.height * screen.y};
    }
    float PixelsPerUnit() const {
        float h = viewport.height * screen.y;
        return orthographicSize > 0 ? h / (2 * orthographicSize) : 1;
    }
    Vec2 WorldToScreen(Vec2 w) const {
        Rect r = PixelRect();
        float k = PixelsPerUnit();
        return {r.x + r.width / 2 + (w.x - position.x) * k,
                r.y + r.height / 2 - (w.y - position.y) * k};
    }
    Vec2 ScreenToWorld(Vec2 s) const {
        Rect r = PixelRect();
        float k = PixelsPerUnit();
        return {position.x + (s.x - r.x - r.width / 2) / k,
                position.y - (s.y - r.y - r.height / 2) / k};
    }
    Vec2 ScreenToViewport(Vec2 s) const {
        Rect r = PixelRect();
        return {(s.x - r.x) / r.width, 1 - (s.y - r.y) / r.height};
    }
    Vec2 ViewportToWorld(Vec2 v) const {
        Rect r = PixelRect();
        return ScreenToWorld({r.x + v.x * r.width, r.y + (1 - v.y) * r.height});
    }
    // Half the visible width and height, world units.
    Vec2 HalfExtents() const {
        Rect r = PixelRect();
        float k = PixelsPerUnit();
        return {r.width / 2 / k, r.height / 2 / k};
    }
};

}  // namespace eng
