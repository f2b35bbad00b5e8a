#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace eng {

Vec2 SpriteRenderer::WorldSize() const {
    Vec2 base = drawSize;
    if (base.x == 0 && base.y == 0) base = m_sprite ? m_sprite->worldSize() : Vec2{1, 1};
    Vec3 s = transform().lossyScale();
    return {base.x * s.x, base.y * s.y};
}

void SpriteRenderer::ForEachSprite(const std::function<void(const Sprite*)>& visit) const {
    Renderable::ForEachSprite(visit);
    visit(m_sprite);
}

void SpriteRenderer::Draw(DrawContext& context) {
    Color tint = material ? material->Modulate(m_color) : m_color;
    if (tint.a <= 0.002f) return;
    Vec2 size = WorldSize();
    // Whatever the pivot and the turn, the picture lies within its diagonal of the pivot.
    if (!context.Visible(transform().position().xy(), std::fabs(size.x) + std::fabs(size.y)))
        return;
    if (material && material->pass == MaterialPass::Scroll && m_sprite) {
        DrawScrolled(context, size, tint);
    } else if (material && material->pass == MaterialPass::Sky) {
        DrawSky(context, size, tint);
    } else {
        context.DrawSprite(m_sprite, transform().position().xy(), size, transform().rotation(),
                           tint, flipX, flipY);
    }
}

// The picture repeats across the drawn area at its own size, shifted by the texture offset, so
// a scrolling offset moves water and clouds without seams. The pieces are cut on the CPU
// because the backends clamp texture coordinates; they share their edges exactly.
void SpriteRenderer::DrawScrolled(DrawContext& context, Vec2 size, Color tint) {
    Vec3 scale = transform().lossyScale();
    float tileW = std::fabs(m_sprite->worldSize().x * scale.x);
    float tileH = std::fabs(m_sprite->worldSize().y * scale.y);
    Vec2 area{std::fabs(size.x), std::fabs(size.y)};
    if (tileW <= 0 || tileH <= 0) return;
    Vec2 pivot = transform().position().xy();
    float left = pivot.x - m_sprite->pivot.x * area.x;
    float bottom = pivot.y - m_sprite->pivot.y * area.y;
    Vec2 offset = material->GetTextureOffset(material->scrollProperty);
    float fx = offset.x - std::floor(offset.x), fy = offset.y - std::floor(offset.y);
    m_scrollVertices.clear();
    m_scrollIndices.clear();
    for (float x0 = left - fx * tileW; x0 < left + area.x; x0 += tileW) {
        float a = std::max(x0, left), b = std::min(x0 + tileW, left + area.x);
        if (b - a <= 1e-4f) continue;
        for (float y0 = bottom - fy * tileH; y0 < bottom + area.y; y0 += tileH) {
            float c = std::max(y0, bottom), d = std::min(y0 + tileH, bottom + area.y);
            if (d - c <= 1e-4f) continue;
            float u0 = (a - x0) / tileW, u1 = (b - x0) / tileW;
            float v0 = 1 - (d - y0) / tileH, v1 = 1 - (c - y0) / tileH;  // rows run downward
            int base = static_cast<int>(m_scrollVertices.size());
            m_scrollVertices.push_back({{a, d}, tint, {u0, v0}});
            m_scrollVertices.push_back({{b, d}, tint, {u1, v0}});
            m_scrollVertices.push_back({{b, c}, tint, {u1, v1}});
            m_scrollVertices.push_back({{a, c}, tint, {u0, v1}});
            m_scrollIndices.insert(m_scrollIndices.end(),
                                   {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    context.DrawTriangles(m_sprite, m_scrollVertices.data(),
                          static_cast<int>(m_scrollVertices.size()), m_scrollIndices.data(),
                          static_cast<int>(m_scrollIndices.size()));
}

// Clear to cloudy: the picture darkens toward the overcast tone and the cloudy picture fades in.
void SpriteRenderer::DrawSky(DrawContext& context, Vec2 size, Color tint) {
    float cloudy = material->Amount(material->blendProperty);
    Color overcast{tint.r * material->blendColor.r, tint.g * material->blendColor.g,
                   tint.b * material->blendColor.b, tint.a};
    Vec2 at = transform().position().xy();
    float turn = transform().rotation();
    context.DrawSprite(m_sprite, at, size, turn, Lerp(tint, overcast, cloudy), flipX, flipY);
    if (material->overlay && cloudy > 0) {
        Color over = tint;
        over.a *= cloudy;
        context.DrawSprite(material->overlay, at, size, turn, over, flipX, flipY);
    }
}

}  // namespace eng
