#pragma once
// A closed outline. Convex outlines of up to eight points are one shape; others are split into
// a fan of triangles from the first point, which is exact when every point can see it.

#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();
    const char* TypeName() const override { return "PolygonCollider2D"; }
    const std::vector<Vec2>& points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildGeometry(ColliderGeometry& out) const override;

private:
    std::vector<Vec2> m_points;
};

}  // namespace eng
