/*
 * Draws a UI rectangle as a single quad, stretched or fitted to the sprite's proportions, or as up
 * to nine quads whose corners don't stretch with it. DrawUi takes the colour and rectangle from
 * the Graphic base, returns early when nothing would show, and hands the sliced case to
 * DrawSliced. Prepare makes the same SpriteTexture call as DrawUi, ahead of the first draw.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Sprite.h"

namespace eng {

void Image::Prepare(GraphicsDevice& device, float /*canvasScale*/) { SpriteTexture(device, sprite); }

void Image::DrawUi(GraphicsDevice& device, float canvasScale) {
    Color c = DrawColor();
    Rect r = DrawRect();
    if (c.a <= 0.002f || r.width <= 0 || r.height <= 0) return;
    void* texture = SpriteTexture(device, sprite);
    if (sliced && sprite) {
        DrawSliced(device, texture, r, canvasScale, c);
        return;
    }
    // Takes the largest centred rectangle of the sprite's shape: a 200x100 sprite in a 100x100
    // rectangle has aspect 2, so w = min(100, 200) = 100, h = 50 and y moves by 25.
    if (preserveAspect && sprite && sprite->height > 0) {
        float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
        float w = std::min(r.width, r.height * aspect), h = w / aspect;
        r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    }
    device.DrawQuad(texture, {}, r, 0, false, false, c);
}

// Corners at their pixel size (scaled with the canvas), edges stretched one way, the middle both.
void Image::DrawSliced(GraphicsDevice& device, void* texture, Rect r, float k, Color c) {
    float sw = static_cast<float>(sprite->width), sh = static_cast<float>(sprite->height);
    float srcX[4] = {0, border[0], sw - border[2], sw};
    float srcY[4] = {0, border[3], sh - border[1], sh};  // texture rows from the top
    // Each border gets at most half the rectangle, so opposite corners can't overlap: a 20 pixel
    // border at k = 2 wants 40, but gets 30 in a rectangle 60 wide.
    float l = std::min(border[0] * k, r.width / 2), rt = std::min(border[2] * k, r.width / 2);
    float t = std::min(border[3] * k, r.height / 2), b = std::min(border[1] * k, r.height / 2);
    // Whole pixels, so the nine pieces meet without seams.
    float dstX[4] = {std::round(r.x), std::round(r.x + l), std::round(r.x + r.width - rt),
                     std::round(r.x + r.width)};
    float dstY[4] = {std::round(r.y), std::round(r.y + t), std::round(r.y + r.height - b),
                     std::round(r.y + r.height)};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            Rect src{srcX[i], srcY[j], srcX[i + 1] - srcX[i], srcY[j + 1] - srcY[j]};
            Rect dst{dstX[i], dstY[j], dstX[i + 1] - dstX[i], dstY[j + 1] - dstY[j]};
            // A border of 0 leaves an empty strip, which is skipped.
            if (src.width < 1 || src.height < 1 || dst.width <= 0 || dst.height <= 0) continue;
            device.DrawQuad(texture, src, dst, 0, false, false, c);
        }
    }
}

}  // namespace eng
