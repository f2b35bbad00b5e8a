/*
 * Sets a camera's viewport from the screen size and puts a plain white camera behind it for two
 * seconds of game time. OnCreate runs SetCamera, so cam must be wired before the object is
 * created. The backgroundCam pointer is shared by SetCamera and the removal routine and is null
 * whenever no such camera is up.
 */
#include "camera/AspectUtility.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {
constexpr float kAspectoDeseado = 1.777778f;
// The background camera only has to clear the screen while the first frames settle.
constexpr float kVidaFondo = 2;
}  // namespace

void AspectUtility::OnCreate() { SetCamera(); }

eng::Rect AspectUtility::ViewportFor(int width, int height) {
    float a = static_cast<float>(width) / static_cast<float>(height);
    // Cutting to two decimals lets the equality tests work: 1280x768 is 1.6667 and becomes 1.66.
    float a2 = std::trunc(a * 100) / 100;
    if (a2 == 1.66f || a2 == 1.6f) {
        // At 1.6 the inset is about -0.111, so the rectangle starts at -0.056 and is 1.111 wide.
        float inset = 1.0f - kAspectoDeseado / a;
        return {inset / 2, 0, 1.0f - inset, 1};
    }
    return {0, 0, 1, 1};
}

void AspectUtility::SetCamera() {
    eng::Vec2 screen = engine().renderer->screenSize();
    cam->rect = ViewportFor(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // A second call while the background is up removes it instead of making another.
    if (backgroundCam) {
        world().Destroy(backgroundCam->gameObject());
        backgroundCam = nullptr;
        return;
    }
    eng::GameObject& fondo = world().CreateObject("BackgroundCam");
    backgroundCam = &fondo.AddComponent<eng::Camera>();
    backgroundCam->isMain = false;
    backgroundCam->depth = -2147483648.0f;
    backgroundCam->clearFlags = eng::CameraClear::SolidColor;
    backgroundCam->backgroundColor = {1, 1, 1, 1};
    backgroundCam->cullingMask = 0;
    // Destroyed after a while of game time, as a timed destruction of the object would be.
    StartRoutine(DestruirFondo());
}

eng::Routine AspectUtility::DestruirFondo() {
    co_await eng::WaitSeconds{kVidaFondo};
    if (backgroundCam) world().Destroy(backgroundCam->gameObject());
    backgroundCam = nullptr;
}
