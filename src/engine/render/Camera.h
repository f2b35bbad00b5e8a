#pragma once
// An orthographic camera: it looks from its transform's position at the world, fills a rectangle
// of the screen and draws the renderers whose layer is in its culling mask. Cameras draw by
// depth, lowest first; the main camera is the one pointer input is converted with.

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace eng {

enum class CameraClear { SolidColor, Nothing };

class Camera : public Component {
public:
    const char* TypeName() const override { return "Camera"; }

    float orthographicSize = 5;
    Rect rect{0, 0, 1, 1};  // viewport, fractions of the screen from the bottom left
    float depth = 0;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int cullingMask = -1;  // bit i draws layer i; 0 draws nothing
    bool isMain = true;

    // The view as it stands this frame, for the renderer's current screen size.
    CameraView View() const;

    // Screen pixels (top left, y down); z is carried over as the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Viewport points run 0..1 across the camera's rectangle, y up from its bottom.
    Vec3 ScreenToViewportPoint(Vec3 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
