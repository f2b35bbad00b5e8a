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

void TrailRenderer::Draw(DrawContext& context) {
    if (m_count < 1 || time <= 0) return;
    double now = engine().time.time;
    Vec2 head = transform().position().xy();
    // Newest first: the live position, then the recorded points back to the oldest.
    int n = 0;
    auto pointAt = [&](int i, Vec2* p, float* age) {
        if (i == 0) {
            *p = head;
            *age = 0;
        } else {
            const Point& q = At(m_count - i);
            *p = q.position;
            *age = Clamp01(static_cast<float>(now - q.time) / time);
        }
    };
    int total = m_count + 1;
    for (int i = 0; i < total; ++i) {
        Vec2 p, prev, next;
        float age, unused;
        pointAt(i, &p, &age);
        pointAt(i > 0 ? i - 1 : i, &prev, &unused);
        pointAt(i + 1 < total ? i + 1 : i, &next, &unused);
        Vec2 dir = (prev - next).Normalized();
        if (dir.SqrMagnitude() == 0) dir = {1, 0};
        Vec2 side{-dir.y, dir.x};
        float half = Lerp(startWidth, endWidth, age) * 0.5f;
        Color c = Lerp(startColor, endColor, age);
        if (material) c = material->Modulate(c);
        m_vertices[static_cast<size_t>(n++)] = {p + side * half, c, {0, 0}};
        m_vertices[static_cast<size_t>(n++)] = {p - side * half, c, {0, 1}};
    }
    int k = 0;
    for (int i = 0; i + 1 < total; ++i) {
        int a = i * 2;
        const int quad[6] = {a, a + 1, a + 2, a + 1, a + 3, a + 2};
        for (int q : quad) m_indices[static_cast<size_t>(k++)] = q;
    }
    context.DrawTriangles(nullptr, m_vertices.data(), n, m_indices.data(), k);
}

}  // namespace eng
