#pragma once
// A picture that sprite renderers and UI images show: a texture with its size in pixels, a pivot
// and the pixels per world unit that give its size in the world.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace eng {

struct Sprite {
    std::string name;          // path below assets/sprites without ".png", e.g. "blocks/wood_square"
    int width = 0;             // pixels
    int height = 0;
    Vec2 pivot{0.5f, 0.5f};    // fraction of the size, from the bottom left
    float pixelsPerUnit = 100;
    // Owned by the renderer, made from `image` the first time the sprite is drawn; null in runs
    // that draw nothing.
    mutable void* texture = nullptr;
    mutable uint64_t textureDevice = 0;  // the device `texture` belongs to
    const Bitmap* image = nullptr;  // the pixels, owned by whoever made the sprite

    Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

}  // namespace eng
