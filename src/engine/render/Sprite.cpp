#include "engine/render/Sprite.h"

#include "engine/render/GraphicsDevice.h"

namespace eng {

void* SpriteTexture(GraphicsDevice& device, const Sprite* sprite) {
    if (!sprite || !sprite->pixels()) return nullptr;
    if (sprite->textureDevice != device.id()) {
        sprite->texture = device.CreateTexture(*sprite->image);
        sprite->textureDevice = device.id();
    }
    return sprite->texture;
}

}  // namespace eng
