#pragma once
// What a renderer draws with: the device, the camera's view and world-to-pixel helpers.

#include "engine/render/CameraView.h"
#include "engine/render/GraphicsDevice.h"

namespace eng {

struct Sprite;

class DrawContext {
public:
    DrawContext(GraphicsDevice& device, const CameraView& view) : m_device(device), m_view(view) {}

    GraphicsDevice& device() { return m_device; }
    const CameraView& view() const { return m_view; }
    Vec2 ToScreen(Vec2 world) const { return m_view.WorldToScreen(world); }
    float pixelsPerUnit() const { return m_view.PixelsPerUnit(); }

    // Whether a circle of world units reaches into the camera's view.
    bool Visible(Vec2 centre, float radius) const;
    // The sprite's texture, made on first use; null for a sprite with no pixels.
    TextureHandle Texture(const Sprite* sprite);

    // A sprite with its pivot at `position`, `size` world units (a negative size mirrors it),
    // turned `degrees` counter-clockwise about the pivot. `src` picks texels (width 0: all).
    void DrawSprite(const Sprite* sprite, Vec2 position, Vec2 size, float degrees, Color tint,
                    bool flipX = false, bool flipY = false, Rect src = {});
    // A rectangle of `size` world units centred on `centre`; a null sprite gives a flat colour.
    void DrawRect(const Sprite* sprite, Vec2 centre, Vec2 size, float degrees, Color tint,
                  Rect src = {});
    // Triangles with world positions; the vertices' positions are turned to pixels in place.
    void DrawTriangles(const Sprite* sprite, Vertex* vertices, int count, const int* indices,
                       int indexCount);
    // A line `pixels` wide between two world points.
    void DrawLine(Vec2 a, Vec2 b, float pixels, Color color);

private:
    GraphicsDevice& m_device;
    CameraView m_view;
};

}  // namespace eng
