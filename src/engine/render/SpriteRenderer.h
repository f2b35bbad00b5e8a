#pragma once
// Draws a sprite at its object's transform, tinted by a colour, in a drawing order. With a
// material its pass may scroll the picture or blend it (water, clouds, sky).

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderable.h"

namespace eng {

struct Sprite;

class SpriteRenderer : public Renderable {
public:
    const char* TypeName() const override { return "SpriteRenderer"; }

    const Sprite* sprite() const { return m_sprite; }
    void SetSprite(const Sprite* sprite) { m_sprite = sprite; }
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float alpha() const { return m_color.a; }
    void SetAlpha(float a) { m_color.a = a; }
    bool flipX = false;
    bool flipY = false;
    // A size in world units before the transform's scale, stretching the picture (0: its own).
    Vec2 drawSize{};

    // The drawn size in world units, scale included (negative where the scale mirrors it).
    Vec2 WorldSize() const;
    void Draw(DrawContext& context) override;
    void ForEachSprite(const std::function<void(const Sprite*)>& visit) const override;

private:
    void DrawScrolled(DrawContext& context, Vec2 size, Color tint);
    void DrawSky(DrawContext& context, Vec2 size, Color tint);

    const Sprite* m_sprite = nullptr;
    Color m_color = Color::White();
    std::vector<Vertex> m_scrollVertices;
    std::vector<int> m_scrollIndices;
};

}  // namespace eng
