#pragma once
// Internal to the physics: the Box2D shapes for one collider outline, mapped into its body's
// frame. One instance is reused for every build, so that a collider resized every frame
// allocates nothing.

#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/ColliderGeometry.h"

namespace eng {

class ColliderShapes {
public:
    // Maps each local point p to origin + ax * p.x + ay * p.y. Convex outlines of up to eight
    // points give one polygon, others a fan of triangles; degenerate pieces are left out.
    void Make(const ColliderGeometry& g, Vec2 origin, Vec2 ax, Vec2 ay);
    // Room for outlines of this many points.
    void Reserve(size_t points);
    b2Shape::Type type() const { return m_type; }
    int count() const;
    const b2Shape& at(int i) const;
    // Overwrites a live fixture's shape of the same type, keeping its contacts.
    static void Copy(const b2Shape& from, b2Shape& to);

private:
    void AddPolygon(const b2Vec2* p, int n);

    b2Shape::Type m_type = b2Shape::e_circle;
    b2CircleShape m_circle;
    std::vector<b2PolygonShape> m_polygons;
    std::vector<b2EdgeShape> m_edges;
    std::vector<b2Vec2> m_points;
};

}  // namespace eng
