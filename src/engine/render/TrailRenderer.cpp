/*
 * Keeps a ring buffer of timed positions and turns it into a strip of triangles on each draw.
 * OnUpdate first drops expired points, then records the object's position if it has moved far
 * enough, so the buffer stays in time order with the oldest at m_first. Draw walks the other way,
 * from the live position back to the oldest point.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"

namespace eng {

void TrailRenderer::OnEnable() {
    Renderable::OnEnable();
    DropOld(engine().time.time);
}

void TrailRenderer::Push(Vec2 p, double t) {
    // A full buffer gives up its oldest point, so a fast object gets a shorter trail instead of
    // overrunning the array.
    if (m_count == kMaxPoints) {
        m_first = (m_first + 1) % kMaxPoints;
        --m_count;
    }
    m_points[static_cast<size_t>((m_first + m_count) % kMaxPoints)] = {p, t};
    ++m_count;
}

void TrailRenderer::DropOld(double now) {
    while (m_count > 0 && now - At(0).time > static_cast<double>(time)) {
        m_first = (m_first + 1) % kMaxPoints;
        --m_count;
    }
}

void TrailRenderer::OnUpdate() {
    double now = engine().time.time;
    DropOld(now);
    Vec2 here = transform().position().xy();
    if (m_count == 0 || (here - At(m_count - 1).position).SqrMagnitude() >=
                            minVertexDistance * minVertexDistance) {
        Push(here, now);
    }
}

Vec2 TrailRenderer::PointAt(int i) const {
    // With 3 recorded points, i = 1 gives the newest, At(2), and i = 3 the oldest, At(0).
    return i == 0 ? transform().position().xy() : At(m_count - i).position;
}

void TrailRenderer::ForEachSprite(const std::function<void(const Sprite*)>& visit) const {
    Renderable::ForEachSprite(visit);
    visit(sprite);
}

void TrailRenderer::Draw(DrawContext& context) {
    if (m_count < 1 || time <= 0) return;
    const int total = PointCount();
    float length = 0;
    for (int i = 1; i < total; ++i) length += (PointAt(i) - PointAt(i - 1)).Magnitude();
    int n = 0;
    float along = 0;
    for (int i = 0; i < total; ++i) {
        Vec2 p = PointAt(i);
        if (i > 0) along += (p - PointAt(i - 1)).Magnitude();
        // A ribbon of no length takes t from the index, which avoids dividing by zero.
        const float t = length > 0 ? along / length : static_cast<float>(i) / static_cast<float>(total);
        // Points from the older neighbour to the newer, so `side` lies to the left of travel; an
        // end point stands in for its missing neighbour.
        Vec2 dir = (PointAt(i > 0 ? i - 1 : i) - PointAt(i + 1 < total ? i + 1 : i)).Normalized();
        if (dir.SqrMagnitude() == 0) dir = {1, 0};
        Vec2 side{-dir.y, dir.x};
        float half = Lerp(startWidth, endWidth, t) * 0.5f;
        Color c = Lerp(startColor, endColor, t);
        if (material) c = material->Modulate(c);
        m_vertices[static_cast<size_t>(n++)] = {p + side * half, c, {t, 0}};
        m_vertices[static_cast<size_t>(n++)] = {p - side * half, c, {t, 1}};
    }
    int k = 0;
    for (int i = 0; i + 1 < total; ++i) {
        int a = i * 2;
        const int quad[6] = {a, a + 1, a + 2, a + 1, a + 3, a + 2};
        for (int q : quad) m_indices[static_cast<size_t>(k++)] = q;
    }
    context.DrawTriangles(sprite, m_vertices.data(), n, m_indices.data(), k);
}

}  // namespace eng
