#pragma once
// Geometry of a closed outline: triangles that fill it, cut into the cells of a repeating
// picture so that each piece maps inside one copy of it (the backends do not wrap textures).

#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct MeshVertex {
    Vec2 position;
    Vec2 uv;
};

struct ShapeMesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
};

// Twice the signed area: positive for a counter-clockwise outline.
float SignedArea2(const std::vector<Vec2>& outline);
// Ear-clipping triangulation of a simple polygon; indices into `outline`. A self-crossing
// outline is filled as far as ears can be found.
std::vector<int> Triangulate(const std::vector<Vec2>& outline);
// The filled body with texture coordinates repeating every `tile` world units.
ShapeMesh BuildFillMesh(const std::vector<Vec2>& outline, Vec2 tile);

}  // namespace eng
