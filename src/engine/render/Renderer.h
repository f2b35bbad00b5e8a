#pragma once
// Placeholder: drawing is built in its own change. Only what the frame loop and app call.

#include <string>

#include "engine/core/Math.h"

namespace eng {

class Engine;
class Input;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string title = "Tirachinas";
};

class Renderer {
public:
    explicit Renderer(Engine& engine) : m_engine(engine) {}
    // Opens a real window; false (with a message) when no display can be had.
    bool OpenWindow(const WindowOptions& options) {
        m_size = {static_cast<float>(options.width), static_cast<float>(options.height)};
        return false;
    }
    // Prepares an offscreen target of this size for headless screenshots.
    void OpenOffscreen(int width, int height) {
        m_size = {static_cast<float>(width), static_cast<float>(height)};
    }
    bool hasWindow() const { return false; }
    // Feeds window events to the input; false when the player closed the window.
    bool PumpEvents(Input& /*input*/) { return true; }
    void Render() {}
    bool SaveScreenshot(const std::string& /*path*/, std::string* error) {
        if (error) *error = "drawing is not available in this build";
        return false;
    }
    Vec2 screenSize() const { return m_size; }
    Vec2 ScreenToWorld(Vec2 screen) const { return screen; }
    Vec2 WorldToScreen(Vec2 world) const { return world; }

private:
    Engine& m_engine;
    Vec2 m_size{1280, 720};
};

}  // namespace eng
