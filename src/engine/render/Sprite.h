#pragma once
// A picture that sprite renderers and UI images show: a texture region with its size in pixels,
// a pivot and the pixels per world unit that give its size in the world.

#include <string>

#include "engine/core/Math.h"

namespace eng {

struct Sprite {
    std::string name;          // path below assets/sprites without ".png", e.g. "blocks/wood_square"
    int width = 0;             // pixels
    int height = 0;
    Vec2 pivot{0.5f, 0.5f};    // fraction of the size, from the bottom left
    float pixelsPerUnit = 100;
    void* texture = nullptr;   // owned by the renderer; null in runs that draw nothing

    Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

}  // namespace eng
