#pragma once
// Draws a sprite at its object's transform, tinted by a colour, in a drawing order.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

struct Sprite;

class SpriteRenderer : public Component {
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
    int sortingOrder = 0;

private:
    const Sprite* m_sprite = nullptr;
    Color m_color = Color::White();
};

}  // namespace eng
