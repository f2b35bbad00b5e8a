// Calls the browser test makes into the running game, built into the test's page only
// (web/CMakeLists.txt), never the player's. It plays through them: it reads the state dump, finds
// where an object is on the screen (a button, or the slingshot's pouch through the camera) so
// that a finger can go there, reads the camera and what the engine's input made of the browser's
// touches, and reads and changes stored settings (the real store, written back to IndexedDB).
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/App.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE int tirachinas_frame_count() {
    eng::Engine* engine = app::PageEngine();
    return engine ? static_cast<int>(engine->time.frameCount) : -1;
}

EMSCRIPTEN_KEEPALIVE int tirachinas_setting(const char* key) {
    eng::Engine* engine = app::PageEngine();
    return engine ? engine->settings.GetInt(key) : 0;
}

// A change to the stored settings, written at the end of the frame as the game's own are: how
// the test makes the page write back (what it writes and whether that can fail).
EMSCRIPTEN_KEEPALIVE void tirachinas_set_setting(const char* key, int value) {
    if (eng::Engine* engine = app::PageEngine()) engine->settings.SetInt(key, value);
}

// The state dump as JSON text; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tirachinas_state() {
    static std::string text;
    eng::Engine* engine = app::PageEngine();
    text = engine ? app::MakeStateDump(*engine).dump() : "null";
    return text.c_str();
}

// This frame's pointer as JSON: {"held": bool, "x": px, "y": px, "touches": [[x, y], ...]}.
// Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tirachinas_pointer() {
    static std::string text;
    eng::Engine* engine = app::PageEngine();
    if (!engine) return "null";
    const eng::Input& input = engine->input;
    nlohmann::json touches = nlohmann::json::array();
    for (int i = 0; i < input.touchCount(); ++i) {
        eng::Vec2 p = input.GetTouch(i).position;
        touches.push_back({p.x, p.y});
    }
    eng::Vec2 p = input.pointerPosition();
    text = nlohmann::json{{"held", input.pointerHeld()}, {"x", p.x}, {"y", p.y},
                          {"touches", touches}}.dump();
    return text.c_str();
}

// The drawing backend ("opengles2" when the page got WebGL); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tirachinas_renderer() {
    static std::string text;
    eng::Engine* engine = app::PageEngine();
    text = engine ? engine->renderer->deviceName() : "";
    return text.c_str();
}

// The screen size the engine draws to, in pixels, as "WxH"; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tirachinas_screen() {
    static std::string text;
    eng::Engine* engine = app::PageEngine();
    if (!engine) return "";
    eng::Vec2 size = engine->renderer->screenSize();
    text = std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
    return text.c_str();
}

// Where the player sees an object, as JSON: {"ui": bool, "screen": [x, y], "world": [x, y]}.
// A control's screen point is the centre of its rectangle; anything else is its world position
// through the main camera. "null" when no active object has that name. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tirachinas_object(const char* name) {
    static std::string text;
    eng::Engine* engine = app::PageEngine();
    eng::GameObject* object = engine ? engine->world.Find(name) : nullptr;
    if (!object || !object->activeInHierarchy()) return "null";
    eng::Vec2 world = object->transform().position().xy();
    std::optional<eng::Vec2> control = engine->ui->ScreenCenterOf(*object);
    eng::Vec2 screen = control ? *control : engine->renderer->WorldToScreen(world);
    text = nlohmann::json{{"ui", control.has_value()},
                          {"screen", {screen.x, screen.y}},
                          {"world", {world.x, world.y}}}.dump();
    return text.c_str();
}

// A world point through the main camera, as JSON [x, y] in pixels; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tirachinas_world_to_screen(float x, float y) {
    static std::string text;
    eng::Engine* engine = app::PageEngine();
    if (!engine) return "null";
    eng::Vec2 screen = engine->renderer->WorldToScreen({x, y});
    text = nlohmann::json::array({screen.x, screen.y}).dump();
    return text.c_str();
}

// The main camera's view, as JSON {"x", "y", "size"} (size: half its height in world units);
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tirachinas_camera() {
    static std::string text;
    eng::Engine* engine = app::PageEngine();
    eng::Camera* camera = engine ? engine->renderer->mainCamera() : nullptr;
    if (!camera) return "null";
    eng::Vec3 p = camera->transform().position();
    text = nlohmann::json{{"x", p.x}, {"y", p.y}, {"size", camera->orthographicSize}}.dump();
    return text.c_str();
}

}  // extern "C"
