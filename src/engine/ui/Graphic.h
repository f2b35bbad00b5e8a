#pragma once
// The base of UI elements that draw: a colour, whether pointers stop on it, and the tint a
// button lays on it for its pressed and disabled looks.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class GraphicsDevice;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Set by a button or slider that uses this graphic: multiplied on `color`.
    Color stateTint = Color::White();
    float stateScale = 1;  // about the rectangle's centre

    RectTransform* rectTransform() const;
    Color DrawColor() const;
    // The rectangle drawn this frame, state scale included; empty without a RectTransform.
    Rect DrawRect() const;
    // Draws into its rectangle; `canvasScale` is pixels per canvas unit.
    virtual void DrawUi(GraphicsDevice& device, float canvasScale) = 0;
    // Readies what it will draw at this scale (its picture's texture, its text's font), so that
    // a window's frame that first shows it reads no file and takes no memory.
    virtual void Prepare(GraphicsDevice& /*device*/, float /*canvasScale*/) {}
};

}  // namespace eng
