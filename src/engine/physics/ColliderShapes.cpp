/*
 * Turns a collider's outline into Box2D shapes in the carrying body's frame, reusing its lists
 * between outlines. Make maps the points, picks one shape type and fills the matching store; count
 * and at read that store, so their results hold until the next Make. Polygon pieces are checked
 * for degeneracy and moved inward before Box2D gets them. Copy writes finished shapes over those
 * of existing fixtures.
 */
#include "engine/physics/ColliderShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

static_assert(PhysicsWorld::kRestingSkin == 0.5f * b2_linearSlop,
              "outlines at rest touch when each carries half the slop Box2D lets them overlap");

// Box2D wraps a polygon in a skin of b2_polygonRadius; its core is the outline moved inward so
// that the skin reaches the resting skin beyond the outline.
constexpr float kPolygonInset = b2_polygonRadius - PhysicsWorld::kRestingSkin;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Box2D welds points closer than half a linear slop and turns what is left of a degenerate
// outline into a unit box; such pieces are left out instead.
bool UsablePolygon(const b2Vec2* p, int n) {
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % n];
        // The limit is squared: a side shorter than 0.01 rejects the piece.
        if (b2DistanceSquared(a, b) < 0.0001f) return false;
        area += a.x * b.y - a.y * b.x;
    }
    // The sum is twice the signed area, so either winding passes, while (0,0), (1,0), (2,0) sums
    // to zero and fails.
    return std::fabs(area) > 1e-5f;
}

bool Convex(const std::vector<b2Vec2>& p) {
    size_t n = p.size();
    float sign = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a{p[i].x, p[i].y}, b{p[(i + 1) % n].x, p[(i + 1) % n].y};
        Vec2 c{p[(i + 2) % n].x, p[(i + 2) % n].y};
        float z = Cross(b - a, c - b);
        // Collinear points do not bend the outline; the first real turn sets the sign that the
        // others must match.
        if (z == 0) continue;
        if (sign == 0) sign = z;
        if ((z > 0) != (sign > 0)) return false;
    }
    return true;
}

float TwiceArea(const b2Vec2* p, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) a += b2Cross(p[i], p[(i + 1) % n]);
    return a;
}

// Each side moves inward by `inset`; a corner moves along its bisector. False when the outline
// is too thin for that (it would turn inside out).
bool Inset(const b2Vec2* p, int n, float inset, b2Vec2* out) {
    const float twiceArea = TwiceArea(p, n);
    // The normal below points out of a counter-clockwise outline, so a clockwise one needs it
    // flipped.
    const float outward = twiceArea > 0 ? 1.0f : -1.0f;
    auto normal = [&](b2Vec2 a, b2Vec2 b) {
        b2Vec2 e = b - a;
        e.Normalize();
        return outward * b2Vec2(e.y, -e.x);
    };
    for (int i = 0; i < n; ++i) {
        const b2Vec2 before = normal(p[(i + n - 1) % n], p[i]), after = normal(p[i], p[(i + 1) % n]);
        const b2Vec2 bisector = before + after;
        // Dividing by the dot product moves both sides by exactly `inset`: at a square's corner
        // with normals (1,0) and (0,1) the bisector is (1,1), the dot is 1, and the corner moves
        // by `inset` on each axis.
        out[i] = p[i] - (inset / b2Dot(bisector, before)) * bisector;
    }
    // A 1 by 0.01 box inset by 0.0075 would get a height of -0.005, which flips the area's sign.
    return TwiceArea(out, n) * outward > 0 && UsablePolygon(out, n);
}

}  // namespace

int ColliderShapes::count() const {
    switch (m_type) {
        case b2Shape::e_circle: return 1;
        case b2Shape::e_polygon: return static_cast<int>(m_polygons.size());
        default: return static_cast<int>(m_edges.size());
    }
}

const b2Shape& ColliderShapes::at(int i) const {
    auto k = static_cast<size_t>(i);
    switch (m_type) {
        case b2Shape::e_circle: return m_circle;
        case b2Shape::e_polygon: return m_polygons[k];
        default: return m_edges[k];
    }
}

void ColliderShapes::AddPolygon(const b2Vec2* p, int n) {
    // Must come before Inset, which normalises each side and so needs sides with length.
    if (!UsablePolygon(p, n)) return;
    b2Vec2 core[b2_maxPolygonVertices];
    const bool inset = Inset(p, n, kPolygonInset, core);
    m_polygons.emplace_back();
    // An outline too thin to inset is used as it is, so its skin reaches further out than the
    // resting skin.
    m_polygons.back().Set(inset ? core : p, n);
}

// Enough for either kind: n points make at most n - 1 edges or n - 2 triangles.
void ColliderShapes::Reserve(size_t points) {
    m_points.reserve(points);
    m_edges.reserve(points);
    m_polygons.reserve(points);
}

void ColliderShapes::Make(const ColliderGeometry& g, Vec2 origin, Vec2 ax, Vec2 ay) {
    auto map = [&](Vec2 p) {
        // ax and ay are the images of the local unit axes: with origin (1,0), ax (2,0) and ay
        // (0,3), the point (0.5,1) maps to (2,3).
        Vec2 q = origin + ax * p.x + ay * p.y;
        return b2Vec2{q.x, q.y};
    };
    m_polygons.clear();
    m_edges.clear();
    m_points.clear();
    if (g.kind == ColliderGeometry::Kind::Circle) {
        m_type = b2Shape::e_circle;
        m_circle.m_p = map(g.center);
        // A circle stays a circle under uneven scale by taking the longer axis: radius 0.5 with
        // axes 2 and 3 gives 1.5 plus the skin.
        m_circle.m_radius = std::max(0.0f, g.radius * std::max(ax.Magnitude(), ay.Magnitude())) +
                            PhysicsWorld::kRestingSkin;
        return;
    }
    for (Vec2 p : g.points) m_points.push_back(map(p));
    int n = static_cast<int>(m_points.size());
    if (g.kind == ColliderGeometry::Kind::Polyline) {
        m_type = b2Shape::e_edge;
        for (size_t i = 0; i + 1 < m_points.size(); ++i) {
            if (b2DistanceSquared(m_points[i], m_points[i + 1]) < 1e-8f) continue;
            m_edges.emplace_back();
            m_edges.back().SetTwoSided(m_points[i], m_points[i + 1]);
            // An edge has no inside to shrink into, so its radius is cut to the resting skin
            // instead.
            m_edges.back().m_radius = PhysicsWorld::kRestingSkin;
        }
        return;
    }
    m_type = b2Shape::e_polygon;
    // The type is already set, so count() gives 0 and no fixture is made.
    if (n < 3) return;
    if (n <= b2_maxPolygonVertices && Convex(m_points)) {
        AddPolygon(m_points.data(), n);
        return;
    }
    // Exact for outlines whose every point can see the first one.
    for (size_t i = 1; i + 1 < m_points.size(); ++i) {
        // A fan about the first point: five points give (0,1,2), (0,2,3) and (0,3,4).
        b2Vec2 tri[3] = {m_points[0], m_points[i], m_points[i + 1]};
        AddPolygon(tri, 3);
    }
}

// Both shapes must be of one type, as the casts are unchecked; UpdateFixturesInPlace compares
// types first.
void ColliderShapes::Copy(const b2Shape& from, b2Shape& to) {
    switch (from.GetType()) {
        case b2Shape::e_circle: {
            auto& src = static_cast<const b2CircleShape&>(from);
            auto& dst = static_cast<b2CircleShape&>(to);
            dst.m_p = src.m_p;
            dst.m_radius = src.m_radius;
            break;
        }
        case b2Shape::e_polygon: {
            auto& src = static_cast<const b2PolygonShape&>(from);
            auto& dst = static_cast<b2PolygonShape&>(to);
            // Copying the results of Set, normals and centroid included, avoids computing the hull
            // again.
            dst.m_centroid = src.m_centroid;
            dst.m_count = src.m_count;
            std::copy_n(src.m_vertices, src.m_count, dst.m_vertices);
            std::copy_n(src.m_normals, src.m_count, dst.m_normals);
            break;
        }
        default: {
            auto& src = static_cast<const b2EdgeShape&>(from);
            static_cast<b2EdgeShape&>(to).SetTwoSided(src.m_vertex1, src.m_vertex2);
            break;
        }
    }
}

}  // namespace eng
