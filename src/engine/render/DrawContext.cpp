/*
 * Turns sizes and positions in world units into pixel quads and triangles for the device, through
 * the view copied at construction. Points go through ToScreen and lengths are multiplied by
 * PixelsPerUnit. World angles turn counter-clockwise and the device's turn clockwise, so they are
 * negated on the way. The draw calls do no culling; a caller asks Visible first, as
 * ParticleSystem::Draw does.
 */
#include "engine/render/DrawContext.h"

#include <cmath>

#include "engine/render/Sprite.h"

namespace eng {

// Tests against the view grown by radius on each side, so a circle just off a corner can still
// pass: it errs toward drawing.
bool DrawContext::Visible(Vec2 centre, float radius) const {
    Vec2 half = m_view.HalfExtents();
    Vec2 d = centre - m_view.position;
    return std::fabs(d.x) <= half.x + radius && std::fabs(d.y) <= half.y + radius;
}

TextureHandle DrawContext::Texture(const Sprite* sprite) { return SpriteTexture(m_device, sprite); }

void DrawContext::DrawSprite(const Sprite* sprite, Vec2 position, Vec2 size, float degrees,
                             Color tint, bool flipX, bool flipY, Rect src) {
    Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    Vec2 local{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    Vec2 centre = position;
    // Pivot (0, 0) with size (2, 1) puts the centre at (1, 0.5) from the pivot; a 90 degree turn
    // makes that (-0.5, 1).
    if (local.x != 0 || local.y != 0) {
        float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
        centre += Vec2{local.x * c - local.y * s, local.x * s + local.y * c};
    }
    if (tint.a <= 0.002f) return;
    float k = m_view.PixelsPerUnit();
    Vec2 p = ToScreen(centre);
    float w = std::fabs(size.x) * k, h = std::fabs(size.y) * k;
    // A negative size and a flip flag cancel out, as each mirrors once.
    m_device.DrawQuad(Texture(sprite), src, {p.x - w / 2, p.y - h / 2, w, h}, -degrees,
                      flipX != (size.x < 0), flipY != (size.y < 0), tint);
}

void DrawContext::DrawRect(const Sprite* sprite, Vec2 centre, Vec2 size, float degrees,
                           Color tint, Rect src) {
    if (tint.a <= 0.002f) return;
    float k = m_view.PixelsPerUnit();
    Vec2 p = ToScreen(centre);
    float w = std::fabs(size.x) * k, h = std::fabs(size.y) * k;
    m_device.DrawQuad(Texture(sprite), src, {p.x - w / 2, p.y - h / 2, w, h}, -degrees, false,
                      false, tint);
}

void DrawContext::DrawTriangles(const Sprite* sprite, Vertex* vertices, int count,
                                const int* indices, int indexCount) {
    if (count <= 0 || indexCount <= 0) return;
    // The caller's array holds pixels afterwards, so world positions must be written again before
    // it is reused.
    for (int i = 0; i < count; ++i) vertices[i].position = ToScreen(vertices[i].position);
    m_device.DrawTriangles(Texture(sprite), vertices, count, indices, indexCount);
}

void DrawContext::DrawLine(Vec2 a, Vec2 b, float pixels, Color color) {
    Vec2 pa = ToScreen(a), pb = ToScreen(b);
    Vec2 d = pb - pa;
    float len = d.Magnitude();
    if (len < 0.01f) return;
    Vec2 mid = (pa + pb) * 0.5f;
    // Measured between pixel points, where y runs down, so the angle is already clockwise and is
    // not negated.
    float degrees = std::atan2(d.y, d.x) * kRadToDeg;
    m_device.DrawQuad(nullptr, {}, {mid.x - len / 2, mid.y - pixels / 2, len, pixels}, degrees,
                      false, false, color);
}

}  // namespace eng
