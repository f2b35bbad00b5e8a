#pragma once
// Placeholder: the user interface is built in its own change. Only what the frame loop calls.

#include <optional>

#include "engine/core/Math.h"

namespace eng {

class Engine;
class GameObject;
class GraphicsDevice;

class UiSystem {
public:
    explicit UiSystem(Engine& engine) : m_engine(engine) {}
    // Pointer events in screen pixels; PointerDown is true when the UI takes the pointer.
    bool PointerDown(Vec2 /*screen*/) { return false; }
    void PointerHeld(Vec2 /*screen*/) {}
    void PointerUp(Vec2 /*screen*/) {}
    // The screen point at the centre of a UI element, when the object is one.
    std::optional<Vec2> ScreenCenterOf(const GameObject& /*object*/) const { return std::nullopt; }
    void Draw(GraphicsDevice& /*device*/) {}

private:
    Engine& m_engine;
};

}  // namespace eng
