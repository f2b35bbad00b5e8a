#pragma once
// Draws the world through its cameras, then the UI, then the debug overlay. It owns the graphics
// device (a window, an offscreen picture, or nothing at all in headless runs) and the sprite
// library. Headless runs make no device until a frame is asked for as pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/AssetLibrary.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Bitmap.h"
#include "engine/render/WindowOptions.h"

namespace eng {

class Camera;
class Engine;
class GraphicsDevice;
class Input;
class Renderable;
class SdlDevice;
struct Sprite;
class World;

class Renderer {
public:
    explicit Renderer(Engine& engine);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Opens a real window; false (with a message on stderr) when no display can be had.
    bool OpenWindow(const WindowOptions& options);
    // An offscreen target of this size for screenshots, made when first needed. With `openGL`
    // it asks for SDL's OpenGL renderer (falling back to software).
    void OpenOffscreen(int width, int height, bool openGL = false);
    bool hasWindow() const;
    // The window fills the screen (F11 or Alt+Enter switch it).
    bool fullscreen() const;
    // Feeds window events to the input; false when the player closed the window.
    bool PumpEvents(Input& input);
    // The time between two refreshes of the window's display; 0 with no window.
    double refreshSeconds() const;

    // Draws and shows a frame in the window; offscreen, nobody would see it, so nothing is done.
    void Render();
    // Draws a frame and reads it back.
    bool ReadFrame(Bitmap* out, std::string* error);
    bool SaveScreenshot(const std::string& path, std::string* error);

    // The screen's size in pixels: the logical size while one is set.
    Vec2 screenSize() const;
    // Lays every frame out at this size whatever the window's, as a picture scaled to fit it
    // with black bars where the shapes differ: the screen's size, the pointer's points and every
    // conversion are this size's, so what depends on pixels plays as it would on a screen of
    // this size. (0, 0) lifts it.
    void SetLogicalSize(Vec2 size);
    // The screen's edges that notches and rounded corners may hide, in pixels; the UI keeps its
    // controls inside the rest. The platform tells it (a phone's browser page); none by default.
    struct SafeInsets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    void SetSafeInsets(SafeInsets insets) { m_safeInsets = insets; }
    // None while a logical size is set: that picture is laid out as a screen of its own size.
    SafeInsets safeInsets() const { return m_logicalSize.x > 0 ? SafeInsets{} : m_safeInsets; }
    // Through the main camera; without one, a view of 5 units half-height around the origin.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Camera* mainCamera() const;

    // Shakes the drawn picture of the world for `seconds` of game time, by up to `strength`
    // times the screen's height, dying out. Only the picture moves: the cameras, the UI and the
    // pointer's conversions stay where they are. A weaker shake does not cut a stronger one short.
    void Shake(float strength, float seconds);
    // How far the picture is moved now, in pixels (y down).
    Vec2 PictureOffset() const;
    void StopShake() { m_shake = {}; }

    AssetLibrary assets;
    bool showDebug = false;
    void AddDebugDrawer(DebugDrawer drawer) { m_debugDrawers.push_back(std::move(drawer)); }
    // Drawing commands of the last frame drawn.
    int drawCalls() const { return m_drawCalls; }
    std::string deviceName() const;
    // The device drawing now; null until one is open.
    GraphicsDevice* device() const { return m_device.get(); }

    // Where a device is open (a window, or an offscreen target that has drawn), makes the
    // picture's texture now, so that the frame that first shows it reads no file and takes no
    // memory; a headless run, which draws nothing, reads no picture.
    void Prepare(const Sprite* sprite);
    // The same for every picture the world's objects may draw, switched off or not.
    void PrepareScene(const World& world);

    // Registration, from the components' enable and disable handlers.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddRenderable(Renderable& renderable);
    void RemoveRenderable(Renderable& renderable);

private:
    SafeInsets m_safeInsets;
    bool EnsureDevice();
    void DrawFrame();
    void DrawCamera(const Camera& camera, bool cleared);
    void SortRenderables();

    Engine& m_engine;
    std::unique_ptr<GraphicsDevice> m_device;
    SdlDevice* m_sdl = nullptr;  // the same device, when it is SDL's
    bool m_offscreenWanted = false;
    bool m_offscreenOpenGL = false;
    bool m_deviceFailed = false;
    Vec2 m_size{1280, 720};
    Vec2 m_logicalSize{};  // (0, 0): none
    std::vector<Camera*> m_cameras;
    std::vector<Camera*> m_frameCameras;
    std::vector<Renderable*> m_renderables;
    std::vector<Renderable*> m_sorted;
    struct SortKey {
        int order;
        float z;
        uint64_t serial;
        Renderable* renderable;
    };
    std::vector<SortKey> m_sortKeys;
    std::vector<DebugDrawer> m_debugDrawers;
    int m_drawCalls = 0;
    struct Tremor {
        float strength = 0;
        float seconds = 0;
        double start = 0;
    };
    Tremor m_shake;
};

}  // namespace eng
