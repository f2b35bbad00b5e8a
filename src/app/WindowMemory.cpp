/*
 * Carries the window's size and fullscreen state from one run to the next: RememberedWindow merges
 * the stored values with the options, and RememberWindow writes the present state back.
 */
#include "app/WindowMemory.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace app {

namespace {
// The window opens as the player left it last time, unless the command line says otherwise.
constexpr const char* kWindowWidth = "VentanaAncho";
constexpr const char* kWindowHeight = "VentanaAlto";
constexpr const char* kWindowFullscreen = "VentanaPantallaCompleta";

}  // namespace

eng::WindowOptions RememberedWindow(eng::Engine& engine, const Options& o) {
    eng::WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    int w = engine.settings.GetInt(kWindowWidth), h = engine.settings.GetInt(kWindowHeight);
    // Both sides must be in range for the stored size to count: 1920 x 200 leaves the options'
    // size in place.
    if (!o.sizeGiven && w >= 320 && h >= 240 && w <= 8192 && h <= 8192) {
        wo.width = w;
        wo.height = h;
    }
    wo.fullscreen = o.fullscreen || engine.settings.GetInt(kWindowFullscreen) == 1;
    return wo;
}

void RememberWindow(eng::Engine& engine) {
    bool full = engine.renderer->fullscreen();
    engine.settings.SetInt(kWindowFullscreen, full ? 1 : 0);
    // The fullscreen size is not stored, so the last windowed size survives.
    if (!full) {
        eng::Vec2 size = engine.renderer->screenSize();
        engine.settings.SetInt(kWindowWidth, static_cast<int>(size.x));
        engine.settings.SetInt(kWindowHeight, static_cast<int>(size.y));
    }
    engine.settings.Flush();
}


}  // namespace app
