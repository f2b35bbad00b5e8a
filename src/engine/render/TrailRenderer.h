#pragma once
// A ribbon through the recent positions of its object, narrowing and fading along its length
// from the object to its tail, however young it is; points older than `time` seconds of game
// time drop off, so a trail that stops moving shrinks away. With a `sprite` the picture is laid
// across the ribbon's width (a soft-edged one gives soft edges); without one it is flat.

#include <array>

#include "engine/core/Math.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderable.h"

namespace eng {

struct Sprite;

class TrailRenderer : public Renderable {
public:
    TrailRenderer() { WantUpdates(); }
    const char* TypeName() const override { return "TrailRenderer"; }

    Color startColor = Color::White();  // at the object
    Color endColor{1, 1, 1, 0};         // at the oldest point
    float startWidth = 0.25f;           // world units
    float endWidth = 0.0f;
    float time = 0.5f;                  // seconds a point lives
    float minVertexDistance = 0.1f;     // world units between recorded points
    const Sprite* sprite = nullptr;     // its rows run across the ribbon, top row on the left

    // Forgets every recorded point (the ribbon restarts at the object).
    void Clear() { m_count = 0; }
    int pointCount() const { return m_count; }

    void OnUpdate() override;
    void Draw(DrawContext& context) override;
    void ForEachSprite(const std::function<void(const Sprite*)>& visit) const override;

protected:
    void OnEnable() override;

private:
    static constexpr int kMaxPoints = 96;
    // The ribbon's points from the object back to the oldest.
    int PointCount() const { return m_count + 1; }
    Vec2 PointAt(int i) const;
    struct Point {
        Vec2 position;
        double time;
    };
    const Point& At(int i) const { return m_points[static_cast<size_t>((m_first + i) % kMaxPoints)]; }
    void Push(Vec2 p, double t);
    void DropOld(double now);

    std::array<Point, kMaxPoints> m_points{};
    int m_first = 0;
    int m_count = 0;
    std::array<Vertex, kMaxPoints * 2 + 2> m_vertices{};
    std::array<int, kMaxPoints * 6> m_indices{};
};

}  // namespace eng
