/*
 * Gives the renderer and its callers a camera's current view, and keeps the camera listed with the
 * renderer while it is enabled.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace eng {

CameraView Camera::View() const {
    CameraView v;
    v.position = transform().position().xy();
    v.orthographicSize = orthographicSize;
    v.viewport = rect;
    v.screen = engine().renderer->screenSize();
    return v;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    // The screen z counts as distance from the camera: at z -10, a screen z of 10 gives world z 0.
    return Vec3(View().ScreenToWorld(screen.xy()), transform().position().z + screen.z);
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return Vec3(View().ScreenToViewport(screen.xy()), screen.z);
}

void Camera::OnEnable() { engine().renderer->AddCamera(*this); }
void Camera::OnDisable() { engine().renderer->RemoveCamera(*this); }

}  // namespace eng
