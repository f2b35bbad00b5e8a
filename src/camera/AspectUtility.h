#pragma once
// Fits a camera's viewport to the screen's shape once, when its object is created: 16:10 and
// 5:3 screens get a viewport widened past both side edges so the view keeps a 16:9 shape.

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class AspectUtility : public eng::Behaviour {
public:
    const char* TypeName() const override { return "AspectUtility"; }

    eng::Camera* cam = nullptr;

    void OnCreate() override;
    void SetCamera();

    // The viewport rectangle for a screen of this many pixels.
    static eng::Rect ViewportFor(int width, int height);

private:
    eng::Routine DestruirFondo();
    eng::Camera* backgroundCam = nullptr;
};
