#pragma once
// Where a UI element sits: a rectangle anchored to its parent's rectangle (the canvas at the
// root), in canvas units with y up. The anchors are fractions of the parent; sizeDelta is what
// the size adds to the anchored span; anchoredPosition moves the pivot from its anchored place.
// The object's local scale scales the element and its children about the pivot.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas;

class RectTransform : public Component {
public:
    const char* TypeName() const override { return "RectTransform"; }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // The canvas this element belongs to (the nearest one up the hierarchy), or null.
    Canvas* canvas() const;
    // The element's rectangle in screen pixels (origin top left), scale included.
    Rect ScreenRect() const;
    // The product of the local scales from the canvas down to this element.
    Vec2 LossyScale() const;
    // The element's own rectangle in its parent's units, before scaling.
    Rect LocalRect(Rect parent) const;
    // Sets anchors, pivot, position and size in one go.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint = {0.5f, 0.5f});

private:
    struct Frame {
        Rect local;  // in the parent's units
        Vec2 origin; // canvas point of local (0, 0)
        Vec2 scale;
    };
    // `canvasRect`: the canvas's own rect in canvas units (the screen less its safe insets).
    Frame Resolve(Rect canvasRect) const;
};

}  // namespace eng
