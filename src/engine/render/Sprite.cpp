/*
 * Makes a sprite's texture on first use, keeps it in the sprite, and makes it again when a device
 * with another id asks.
 */
#include "engine/render/Sprite.h"

#include "engine/render/GraphicsDevice.h"

namespace eng {

void* SpriteTexture(GraphicsDevice& device, const Sprite* sprite) {
    if (!sprite) return nullptr;
    if (sprite->textureDevice != device.id()) {
        const Bitmap* pixels = sprite->pixels();
        // Without pixels the stored id stays as it was, so a later call tries again.
        if (!pixels) return nullptr;
        sprite->texture = device.CreateTexture(*pixels);
        sprite->textureDevice = device.id();
        sprite->ReleasePixels();
    }
    return sprite->texture;
}

}  // namespace eng
