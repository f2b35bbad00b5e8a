/*
 * Turns the screen size into one scale, and joins the UI system's canvas list only while enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

namespace eng {

float Canvas::ScaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    // Blending logarithms treats ratios evenly: 2 and 0.5 at one half give 1, not 1.25.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Lerp(w, h, Clamp01(matchWidthOrHeight)));
}

Vec2 Canvas::Size(Vec2 screen) const { return screen / ScaleFactor(screen); }

void Canvas::OnEnable() { engine().ui->AddCanvas(*this); }
void Canvas::OnDisable() { engine().ui->RemoveCanvas(*this); }

}  // namespace eng
