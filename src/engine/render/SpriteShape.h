#pragma once
// A ground shape: a closed spline of points drawn as a filled body with an edge picture along
// its top edges. Points are local to the object; each has a tangent mode (0 linear, 1
// continuous, 2 broken) and left and right tangents relative to the point. A segment between
// two linear points is straight; any other is a cubic Bézier through the tangents.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderable.h"
#include "engine/render/ShapeMesh.h"

namespace eng {

struct Sprite;
struct SpriteShapeProfile;

enum class TangentMode { Linear = 0, Continuous = 1, Broken = 2 };

struct SplinePoint {
    Vec3 position;
    TangentMode mode = TangentMode::Linear;
    Vec3 leftTangent;
    Vec3 rightTangent;
};

class SpriteShape : public Renderable {
public:
    const char* TypeName() const override { return "SpriteShape"; }

    void Clear();
    // Room for this many spline points, so that building a shape later allocates nothing.
    void ReservePoints(size_t n) { m_points.reserve(n); }
    // Inserts before index k (k == count appends).
    void InsertPointAt(int k, Vec3 position);
    void SetPosition(int k, Vec3 position);
    void SetTangentMode(int k, int mode);
    void SetLeftTangent(int k, Vec3 tangent);
    void SetRightTangent(int k, Vec3 tangent);
    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    const SplinePoint& GetPoint(int k) const { return m_points[static_cast<size_t>(k)]; }

    void SetProfile(const SpriteShapeProfile* profile);
    const SpriteShapeProfile* profile() const { return m_profile; }
    Color color = Color::White();
    int samplesPerCurve = 10;

    // The sampled closed outline in local units.
    const std::vector<Vec2>& Outline();
    void Draw(DrawContext& context) override;
    void ForEachSprite(const std::function<void(const Sprite*)>& visit) const override;

private:
    void Rebuild();
    void BuildEdges();
    void DrawMesh(DrawContext& context, const Sprite* sprite, const std::vector<MeshVertex>& mesh,
                  const std::vector<int>& indices, Color tint);

    std::vector<SplinePoint> m_points;
    const SpriteShapeProfile* m_profile = nullptr;
    bool m_dirty = true;
    std::vector<Vec2> m_outline;
    ShapeMesh m_fill;
    ShapeMesh m_edges;
    MeshScratch m_meshScratch;
    std::vector<Vertex> m_scratch;
};

}  // namespace eng
