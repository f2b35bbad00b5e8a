/*
 * Owns the graphics device and draws the frames: cameras by depth, then the interface, then the
 * debug overlay. Cameras and renderables add and remove themselves, and the lists hold plain
 * pointers to them. A window is drawn by Render; an offscreen target is opened by the first
 * ReadFrame, which draws a frame of its own before reading it. Both paths go through DrawFrame,
 * which needs a device and sorts the renderables once for all cameras. A shake shifts only the
 * view the renderables are drawn through, so coordinate conversions stay steady.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/StableSortInPlace.h"
#include "engine/core/World.h"
#include "engine/platform/ImageFile.h"
#include "engine/platform/SdlDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// Room for the renderables of a full game scene, so that switching objects on in play does not
// grow the lists.
Renderer::Renderer(Engine& engine) : m_engine(engine) {
    m_renderables.reserve(4096);
    m_sorted.reserve(4096);
    m_sortKeys.reserve(4096);
}

Renderer::~Renderer() = default;

bool Renderer::OpenWindow(const WindowOptions& asked) {
    m_size = {static_cast<float>(asked.width), static_cast<float>(asked.height)};
    WindowOptions options = asked;
    if (options.title.empty()) options.title = m_engine.product().title;
    std::string error;
    auto device = SdlDevice::OpenWindow(options, &error);
    if (!device) {
        m_engine.Report(error);
        return false;
    }
    // A second, non-owning pointer for the calls only the SDL device has; it is taken before the
    // move empties the local one.
    m_sdl = device.get();
    m_device = std::move(device);
    m_offscreenWanted = false;
    return true;
}

void Renderer::OpenOffscreen(int width, int height, bool openGL) {
    m_size = {static_cast<float>(width), static_cast<float>(height)};
    m_device.reset();
    m_sdl = nullptr;
    // Only the wish is noted here; EnsureDevice opens the target when a frame is first read.
    // Clearing m_deviceFailed gives the new request a fresh try.
    m_offscreenWanted = true;
    m_offscreenOpenGL = openGL;
    m_deviceFailed = false;
}

bool Renderer::EnsureDevice() {
    if (m_device) return true;
    // A failed opening is remembered, so the error is reported once and not at each frame read.
    if (!m_offscreenWanted || m_deviceFailed) return false;
    std::string error;
    auto device = SdlDevice::OpenOffscreen(static_cast<int>(m_size.x), static_cast<int>(m_size.y),
                                           m_offscreenOpenGL, &error);
    if (!device) {
        m_engine.Report(error);
        m_deviceFailed = true;
        return false;
    }
    m_sdl = device.get();
    m_device = std::move(device);
    // A logical size set while there was no device is handed on now.
    if (m_logicalSize.x > 0) SetLogicalSize(m_logicalSize);
    return true;
}

void Renderer::SetLogicalSize(Vec2 size) {
    // Unless both sides are positive the size becomes zero, which stands for no logical size in
    // screenSize.
    m_logicalSize = size.x > 0 && size.y > 0 ? size : Vec2{};
    if (m_sdl) {
        m_sdl->SetLogicalSize(static_cast<int>(m_logicalSize.x), static_cast<int>(m_logicalSize.y));
    }
}

bool Renderer::hasWindow() const { return m_sdl && m_sdl->hasWindow(); }

bool Renderer::fullscreen() const { return m_sdl && m_sdl->fullscreen(); }

bool Renderer::PumpEvents(Input& input) { return m_sdl ? m_sdl->PumpEvents(input) : true; }

double Renderer::refreshSeconds() const { return m_sdl ? m_sdl->refreshSeconds() : 0; }

void Renderer::Prepare(const Sprite* sprite) {
    // The handle is not needed: the call is made so that the texture exists before the sprite is
    // first drawn.
    if (m_device) SpriteTexture(*m_device, sprite);
}

namespace {

// The canvas an interface element lies on: its own object's or the nearest above it.
const Canvas* CanvasOf(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (const auto* c = t->gameObject().GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

}  // namespace

void Renderer::PrepareScene(const World& world) {
    if (!m_device) return;
    const auto prepare = [this](const Sprite* sprite) { Prepare(sprite); };
    // The active state is not checked, so the pictures of switched-off objects are readied too.
    for (const auto& object : world.objects()) {
        for (const auto& component : object->components()) {
            if (const auto* r = dynamic_cast<const Renderable*>(component.get())) {
                r->ForEachSprite(prepare);
            } else if (auto* g = dynamic_cast<Graphic*>(component.get())) {
                // A graphic with no canvas above it has no scale to be prepared at and is skipped.
                if (const Canvas* canvas = CanvasOf(*object)) {
                    g->Prepare(*m_device, canvas->ScaleFactor(screenSize()));
                }
            }
        }
    }
}

std::string Renderer::deviceName() const { return m_device ? m_device->name() : "none"; }

// The logical size wins over the device's real output; with neither, the size asked for at opening
// stands in.
Vec2 Renderer::screenSize() const {
    if (m_logicalSize.x > 0) return m_logicalSize;
    return m_device ? m_device->outputSize() : m_size;
}

void Renderer::Render() {
    if (!hasWindow()) return;
    DrawFrame();
    m_device->EndFrame();
}

// Draws a new frame and reads it before any EndFrame, so the result shows the current state of the
// world and not the last presented picture.
bool Renderer::ReadFrame(Bitmap* out, std::string* error) {
    if (!EnsureDevice()) {
        if (error) *error = "no window or offscreen target is open";
        return false;
    }
    DrawFrame();
    return m_device->ReadPixels(out, error);
}

bool Renderer::SaveScreenshot(const std::string& path, std::string* error) {
    // A pipe would block the write until something reads it; a link would be written through.
    if (std::string problem = OutputFileProblem(path); !problem.empty()) {
        if (error) *error = "not written over " + path + ": " + problem;
        return false;
    }
    Bitmap frame;
    // The file is written only when the frame could be read.
    return ReadFrame(&frame, error) && SavePngFile(path, frame, error);
}

void Renderer::SortRenderables() {
    // The keys are read once: a transform's world position walks its parents.
    m_sortKeys.clear();
    for (Renderable* r : m_renderables) {
        m_sortKeys.push_back({r->sortingOrder, r->transform().position().z, r->serial(), r});
    }
    // Serials differ, so no two keys tie and the unstable sort still gives the same order each
    // frame. For example (order 0, z 5) is drawn first, then (order 0, z 1), then (order 1, z 9):
    // z counts only within one order.
    std::sort(m_sortKeys.begin(), m_sortKeys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.order != b.order) return a.order < b.order;
        // Larger z lies farther from a camera that looks toward +z, so it goes first.
        if (a.z != b.z) return a.z > b.z;
        return a.serial < b.serial;
    });
    m_sorted.clear();
    for (const SortKey& k : m_sortKeys) m_sorted.push_back(k.renderable);
}

void Renderer::DrawFrame() {
    m_device->BeginFrame();
    SortRenderables();
    // Sorted in a copy, because mainCamera depends on the order in which cameras were added. The
    // stable sort keeps that order for cameras of equal depth.
    m_frameCameras.assign(m_cameras.begin(), m_cameras.end());
    StableSortInPlace(m_frameCameras.begin(), m_frameCameras.end(),
                      [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // A first camera that clears the whole screen saves a pass over every pixel.
    bool cleared = false;
    // Only the lowest camera may do this: a clear wipes the whole target, so a later one would
    // erase the cameras already drawn.
    if (!m_frameCameras.empty() && m_frameCameras[0]->clearFlags == CameraClear::SolidColor) {
        Rect r = m_frameCameras[0]->View().PixelRect();
        Vec2 size = m_device->outputSize();
        if (r.x <= 0 && r.y <= 0 && r.x + r.width >= size.x && r.y + r.height >= size.y) {
            Color c = m_frameCameras[0]->backgroundColor;
            m_device->Clear({c.r, c.g, c.b, 1});
            cleared = true;
        }
    }
    if (!cleared) m_device->Clear({0, 0, 0, 1});
    for (size_t i = 0; i < m_frameCameras.size(); ++i) DrawCamera(*m_frameCameras[i], i == 0 && cleared);
    m_device->SetClip(nullptr);
    // The interface comes after the clip is lifted, so it can cover the whole screen and lies over
    // every camera's picture.
    m_engine.ui->Draw(*m_device);
    if (showDebug && !m_debugDrawers.empty()) {
        if (const Camera* main = mainCamera()) {
            // Uses the camera's own view without the shake, so the overlay holds still while the
            // picture jolts.
            DrawContext context(*m_device, main->View());
            Rect clip = main->View().PixelRect();
            m_device->SetClip(&clip);
            DebugDraw debug(context);
            for (const auto& drawer : m_debugDrawers) drawer(debug);
            m_device->SetClip(nullptr);
        }
    }
    // Read last, so that the count takes in the interface and the overlay.
    m_drawCalls = m_device->drawCalls();
}

void Renderer::Shake(float strength, float seconds) {
    if (seconds <= 0) return;
    const double now = m_engine.time.time;
    const float left = m_shake.seconds > 0 ? 1 - static_cast<float>(now - m_shake.start) / m_shake.seconds : 0;
    // A weaker shake does not cut short a stronger one. Strength is compared after the same
    // squared fall-off PictureOffset uses: a shake of 0.02 halfway through counts as 0.005, so a
    // new one of 0.01 replaces it and one of 0.004 is ignored.
    if (left > 0 && m_shake.strength * left * left > strength) return;
    m_shake = {strength, seconds, now};
}

// Two sines of unrelated frequencies, so the picture jolts about rather than swinging on a
// line, under a fall-off that ends the shake smoothly. No random numbers: a replay shakes the
// same way and the game's own random sequence is left alone.
Vec2 Renderer::PictureOffset() const {
    const float t = static_cast<float>(m_engine.time.time - m_shake.start);
    if (m_shake.seconds <= 0 || t < 0 || t >= m_shake.seconds) return {};
    const float fade = 1 - t / m_shake.seconds;
    // Strength is a fraction of the screen's height: 0.01 on 720 pixels starts at up to 7.2
    // pixels, and halfway through the squared fade leaves 1.8.
    const float amount = m_shake.strength * screenSize().y * fade * fade;
    constexpr float kTurn = 6.2831853f;
    return {amount * std::sin(kTurn * 13 * t), amount * std::sin(kTurn * 17 * t + 1.3f)};
}

void Renderer::DrawCamera(const Camera& camera, bool cleared) {
    CameraView view = camera.View();
    Rect clip = view.PixelRect();
    Vec2 size = m_device->outputSize();
    bool whole = clip.x <= 0 && clip.y <= 0 && clip.x + clip.width >= size.x &&
                 clip.y + clip.height >= size.y;
    m_device->SetClip(whole ? nullptr : &clip);
    if (camera.clearFlags == CameraClear::SolidColor && !cleared) {
        // A clear ignores the clip rectangle, so a partial viewport is filled instead.
        m_device->DrawQuad(nullptr, {}, clip, 0, false, false,
                           {camera.backgroundColor.r, camera.backgroundColor.g,
                            camera.backgroundColor.b, 1});
    }
    // Comes after the fill, so a camera that draws no layers still paints its background.
    if (camera.cullingMask == 0) return;
    // The picture is drawn through a view moved against the shake; the camera is not moved.
    const Vec2 shake = PictureOffset();
    // Moving the view left moves the picture right, hence the minus on x; y keeps its sign because
    // pixels run down and world units up. With 100 pixels per unit, an offset of (10, 10) moves
    // the view by (-0.1, 0.1) and the picture by 10 pixels right and down.
    view.position += Vec2{-shake.x, shake.y} / view.PixelsPerUnit();
    DrawContext context(*m_device, view);
    // A Draw must not destroy renderables, as m_sorted keeps its plain pointers until the next
    // sort.
    for (Renderable* r : m_sorted) {
        // A shift by a negative count or by 32 and more is undefined, so such layers are left out
        // before the mask test. The unsigned types keep layer 31 valid.
        if (r->layer < 0 || r->layer > 31) continue;
        if ((static_cast<unsigned>(camera.cullingMask) & (1u << r->layer)) == 0) continue;
        r->Draw(context);
    }
}

// Among several main cameras the one added first wins; depth plays no part.
Camera* Renderer::mainCamera() const {
    for (Camera* c : m_cameras) {
        if (c->isMain) return c;
    }
    return nullptr;
}

Vec2 Renderer::ScreenToWorld(Vec2 screen) const {
    if (const Camera* c = mainCamera()) return c->View().ScreenToWorld(screen);
    // With no main camera a default view stands in, centred on the world's origin and 10 units
    // high. On a 1280 by 720 screen that is 72 pixels per unit, so the top right corner maps to
    // about (8.89, 5).
    CameraView v;
    v.screen = screenSize();
    return v.ScreenToWorld(screen);
}

Vec2 Renderer::WorldToScreen(Vec2 world) const {
    if (const Camera* c = mainCamera()) return c->View().WorldToScreen(world);
    CameraView v;
    v.screen = screenSize();
    return v.WorldToScreen(world);
}

void Renderer::AddCamera(Camera& camera) { m_cameras.push_back(&camera); }

void Renderer::RemoveCamera(Camera& camera) {
    // Keeps the order of the remaining cameras, on which mainCamera and equal depths rely.
    m_cameras.erase(std::remove(m_cameras.begin(), m_cameras.end(), &camera), m_cameras.end());
}

void Renderer::AddRenderable(Renderable& renderable) { m_renderables.push_back(&renderable); }

void Renderer::RemoveRenderable(Renderable& renderable) {
    m_renderables.erase(std::remove(m_renderables.begin(), m_renderables.end(), &renderable),
                        m_renderables.end());
}

}  // namespace eng
