#pragma once
// A picture that sprite renderers and UI images show: a texture with its size in pixels, a pivot
// and the pixels per world unit that give its size in the world.

#include <cstdint>
#include <functional>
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
    // Owned by the renderer, made from the pixels the first time the sprite is drawn; null in
    // runs that draw nothing.
    mutable void* texture = nullptr;
    mutable uint64_t textureDevice = 0;  // the device `texture` belongs to
    // The pixels, owned by whoever made the sprite. A sprite read from a file has none until they
    // are first asked for: `decode` brings them in then, so a run that draws nothing decodes no
    // picture.
    mutable const Bitmap* image = nullptr;
    std::function<const Bitmap*()> decode;
    // Frees what `decode` brought in; null for pixels made in code, which stay.
    std::function<void()> release;

    const Bitmap* pixels() const {
        if (!image && decode) image = decode();
        return image;
    }
    // Lets go of pixels read from a file once a texture holds them: they are read again only if
    // another device asks for them.
    void ReleasePixels() const {
        if (!release || !image) return;
        release();
        image = nullptr;
    }
    Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

class GraphicsDevice;
// The sprite's texture on `device`, made from its pixels the first time (which lets go of pixels
// read from a file); null with no sprite.
void* SpriteTexture(GraphicsDevice& device, const Sprite* sprite);

}  // namespace eng
