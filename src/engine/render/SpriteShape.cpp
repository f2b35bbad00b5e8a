/*
 * Turns a closed spline into a filled body with a picture strip along its upward-facing edges. The
 * setters only mark the shape dirty; Outline and Draw rebuild it when needed, so a run of edits
 * costs one rebuild. Rebuild samples the curves into the outline first, because both the fill mesh
 * and BuildEdges read it. The meshes stay in the object's own space and are transformed at each
 * draw, so moving the object needs no rebuild.
 */
#include "engine/render/SpriteShape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteShapeProfile.h"

namespace eng {

namespace {

// Cubic curve from p0 (t = 0) to p3 (t = 1), pulled toward p1 and p2; at t = 0.5 the weights are
// 1/8, 3/8, 3/8 and 1/8.
Vec2 Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace

void SpriteShape::Clear() {
    m_points.clear();
    m_dirty = true;
}

// An index out of range is clamped, so a large k appends; the other setters ignore such an index.
// Points from k on move up by one.
void SpriteShape::InsertPointAt(int k, Vec3 position) {
    k = Clamp(k, 0, GetPointCount());
    m_points.insert(m_points.begin() + k, SplinePoint{position, TangentMode::Linear, {}, {}});
    m_dirty = true;
}

void SpriteShape::SetPosition(int k, Vec3 position) {
    if (k < 0 || k >= GetPointCount()) return;
    m_points[static_cast<size_t>(k)].position = position;
    m_dirty = true;
}

void SpriteShape::SetTangentMode(int k, int mode) {
    if (k < 0 || k >= GetPointCount()) return;
    // Clamped before the cast, so a mode of 5 is stored as 2.
    m_points[static_cast<size_t>(k)].mode = static_cast<TangentMode>(Clamp(mode, 0, 2));
    m_dirty = true;
}

// Tangents are offsets from their point, not positions, so they follow when the point moves.
void SpriteShape::SetLeftTangent(int k, Vec3 tangent) {
    if (k < 0 || k >= GetPointCount()) return;
    m_points[static_cast<size_t>(k)].leftTangent = tangent;
    m_dirty = true;
}

void SpriteShape::SetRightTangent(int k, Vec3 tangent) {
    if (k < 0 || k >= GetPointCount()) return;
    m_points[static_cast<size_t>(k)].rightTangent = tangent;
    m_dirty = true;
}

void SpriteShape::SetProfile(const SpriteShapeProfile* profile) {
    m_profile = profile;
    m_dirty = true;
}

const std::vector<Vec2>& SpriteShape::Outline() {
    if (m_dirty) Rebuild();
    return m_outline;
}

void SpriteShape::Rebuild() {
    m_dirty = false;
    m_outline.clear();
    size_t n = m_points.size();
    for (size_t i = 0; i < n; ++i) {
        const SplinePoint& a = m_points[i];
        // The last point joins the first, which closes the outline. Only the start of a span is
        // added here; its end comes with the next span, so no point is doubled.
        const SplinePoint& b = m_points[(i + 1) % n];
        Vec2 p0 = a.position.xy(), p3 = b.position.xy();
        m_outline.push_back(p0);
        bool straight = a.mode == TangentMode::Linear && b.mode == TangentMode::Linear;
        if (straight || n < 2) continue;
        // A linear end has no tangent: its control point is the point itself.
        Vec2 p1 = a.mode == TangentMode::Linear ? p0 : p0 + a.rightTangent.xy();
        Vec2 p2 = b.mode == TangentMode::Linear ? p3 : p3 + b.leftTangent.xy();
        // Both ends are left out: with samplesPerCurve at 4 this adds the points at t = 0.25, 0.5
        // and 0.75.
        for (int s = 1; s < samplesPerCurve; ++s) {
            m_outline.push_back(Bezier(p0, p1, p2, p3, static_cast<float>(s) / samplesPerCurve));
        }
    }
    Vec2 tile{1, 1};
    if (m_profile && m_profile->fill) tile = m_profile->fill->worldSize();
    BuildFillMesh(m_outline, tile, m_fill, m_meshScratch);
    BuildEdges();
}

// Quads along every top edge, cut where the edge picture repeats so each maps inside one copy.
void SpriteShape::BuildEdges() {
    m_edges.vertices.clear();
    m_edges.indices.clear();
    if (!m_profile || m_outline.size() < 3) return;
    // Makes the normals below point outward for either winding. The top of a counter-clockwise
    // shape runs left, d = (-1, 0), which gives the normal (0, 1).
    float sign = SignedArea2(m_outline) >= 0 ? 1.0f : -1.0f;
    float half = m_profile->edgeHeight / 2;
    // The world length of one copy when the picture is scaled to edgeHeight with its proportions
    // kept: a 4 by 2 picture at height 1 repeats every 2 units.
    float repeat = m_profile->edge ? m_profile->edge->worldSize().x *
                                         (m_profile->edgeHeight / m_profile->edge->worldSize().y)
                                   : 1.0f;
    if (repeat <= 0) repeat = 1;
    // A unit normal's y is the cosine of its tilt from straight up, so a limit of 60 degrees keeps
    // edges whose normal.y is at least 0.5.
    float minUp = std::cos(m_profile->topEdgeDegrees * kDegToRad);
    float phase = 0;  // distance into the current copy of the edge picture
    for (size_t i = 0; i < m_outline.size(); ++i) {
        Vec2 a = m_outline[i], b = m_outline[(i + 1) % m_outline.size()];
        Vec2 d = b - a;
        float len = d.Magnitude();
        if (len < 1e-5f) continue;
        Vec2 normal = Vec2{d.y, -d.x} * (sign / len);
        if (normal.y < minUp) {
            // A skipped edge ends the strip, so the next one starts at the picture's left side.
            // Between kept edges the phase carries over and the pattern runs on round the bend.
            phase = 0;
            continue;
        }
        float done = 0;
        while (done < len - 1e-5f) {
            // Stops at the end of the edge or of the copy, whichever is nearer. With repeat 2, an
            // edge 3 long gives pieces of 2 and 1, and the next edge starts at u = 0.5.
            float step = std::min(len - done, repeat - phase);
            Vec2 p = a + d * (done / len), q = a + d * ((done + step) / len);
            float u0 = phase / repeat, u1 = (phase + step) / repeat;
            int base = static_cast<int>(m_edges.vertices.size());
            m_edges.vertices.push_back({p + normal * half, {u0, 0}});
            m_edges.vertices.push_back({q + normal * half, {u1, 0}});
            m_edges.vertices.push_back({q - normal * half, {u1, 1}});
            m_edges.vertices.push_back({p - normal * half, {u0, 1}});
            m_edges.indices.insert(m_edges.indices.end(),
                                   {base, base + 1, base + 2, base, base + 2, base + 3});
            done += step;
            phase += step;
            // Snaps to a new copy, since rounding could otherwise leave a sliver as the next
            // piece.
            if (phase >= repeat - 1e-4f) phase = 0;
        }
    }
}

void SpriteShape::DrawMesh(DrawContext& context, const Sprite* sprite,
                           const std::vector<MeshVertex>& mesh, const std::vector<int>& indices,
                           Color tint) {
    if (mesh.empty() || tint.a <= 0.002f) return;
    // One buffer serves the fill, edge and snow draws, and each call overwrites it.
    m_scratch.resize(mesh.size());
    const Transform& t = transform();
    for (size_t i = 0; i < mesh.size(); ++i) {
        m_scratch[i] = {t.TransformPoint(mesh[i].position), tint, mesh[i].uv};
    }
    context.DrawTriangles(sprite, m_scratch.data(), static_cast<int>(m_scratch.size()),
                          indices.data(), static_cast<int>(indices.size()));
}

void SpriteShape::ForEachSprite(const std::function<void(const Sprite*)>& visit) const {
    Renderable::ForEachSprite(visit);
    if (m_profile) {
        // The profile may lack either picture, so `visit` must accept null.
        visit(m_profile->fill);
        visit(m_profile->edge);
    }
}

void SpriteShape::Draw(DrawContext& context) {
    if (m_dirty) Rebuild();
    if (m_outline.size() < 3) return;
    auto mul = [](Color a, Color b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; };
    Color fill = m_profile ? mul(color, m_profile->fillColor) : color;
    Color edge = m_profile ? mul(color, m_profile->edgeColor) : color;
    float snow = 0;
    if (material) {
        fill = material->Modulate(fill);
        edge = material->Modulate(edge);
        if (material->pass == MaterialPass::Ground) snow = material->Amount(material->snowProperty);
    }
    // Snow whitens the edge picture and lays the snow edge over it.
    edge = Lerp(edge, Color{1, 1, 1, edge.a}, snow * 0.7f);
    // The fill goes first so that the edge strip, which reaches half its height into the body,
    // covers its rim.
    DrawMesh(context, m_profile ? m_profile->fill : nullptr, m_fill.vertices, m_fill.indices, fill);
    if (!m_profile) return;
    DrawMesh(context, m_profile->edge, m_edges.vertices, m_edges.indices, edge);
    // Snow rises above 0 only inside the material check above, so `material` is not null here.
    // With edge alpha 0.8 and snow 0.5 the overlay is drawn at alpha 0.4.
    if (snow > 0 && material->overlay) {
        Color white{1, 1, 1, edge.a * snow};
        DrawMesh(context, material->overlay, m_edges.vertices, m_edges.indices, white);
    }
}

}  // namespace eng
