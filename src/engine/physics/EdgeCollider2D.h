#pragma once
// An open polyline that collides from both sides, as ground outlines must.

#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();
    const char* TypeName() const override { return "EdgeCollider2D"; }
    const std::vector<Vec2>& points() const { return m_points; }
    // Fewer than two points keep the current line.
    bool SetPoints(const std::vector<Vec2>& points);
    // Room for a line of this many points, so that setting one later allocates nothing.
    void Reserve(size_t points);
    // Back to the default line from (-0.5, 0) to (0.5, 0).
    void Reset();

protected:
    void BuildGeometry(ColliderGeometry& out) const override;

private:
    std::vector<Vec2> m_points;
};

}  // namespace eng
