#pragma once
// Draws the screen-space canvases after the world, in hierarchy order, and takes the pointer
// before the world does: a press on a raycast-target element belongs to the UI, the topmost
// element wins, and a button clicks when the pointer comes up on the button it went down on.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Canvas;
class Engine;
class GameObject;
class Graphic;
class GraphicsDevice;
class Selectable;

class UiSystem {
public:
    explicit UiSystem(Engine& engine) : m_engine(engine) {}
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Pointer events in screen pixels; PointerDown is true when the UI takes the pointer.
    bool PointerDown(Vec2 screen);
    void PointerHeld(Vec2 screen);
    void PointerUp(Vec2 screen);
    // The screen point at the centre of a UI element, when the object is one on an active canvas.
    std::optional<Vec2> ScreenCenterOf(const GameObject& object) const;
    // The topmost raycast target under the point, or null.
    Graphic* Raycast(Vec2 screen) const;

    void Draw(GraphicsDevice& device);

    std::string defaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // A control going away lets go of the pointer.
    void Forget(const Selectable& control);

private:
    // Every active, enabled graphic in drawing order, with its canvas.
    template <class Visitor>
    void Visit(Visitor& visit) const;
    template <class Visitor>
    void VisitObject(GameObject& object, const Canvas& canvas, Visitor& visit) const;
    void SortCanvases() const;
    Selectable* ControlOf(Graphic* graphic) const;
    bool OverPressed(Vec2 screen) const;

    Engine& m_engine;
    std::vector<Canvas*> m_canvases;
    mutable std::vector<Canvas*> m_sorted;  // kept between frames so drawing allocates nothing
    Selectable* m_pressed = nullptr;
    Rect m_pressArea;  // the pressed control's rectangle when the finger went down
};

}  // namespace eng
