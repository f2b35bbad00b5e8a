#pragma once
// Geometry of a closed outline: triangles that fill it, cut into the cells of a repeating
// picture so that each piece maps inside one copy of it (the backends do not wrap textures).
// Built into lists that keep their room, a shape made again no larger than before takes no
// memory.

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

// Room the building works in, kept from one build to the next.
struct MeshScratch {
    std::vector<int> triangles;
    std::vector<int> ring;
};

// Twice the signed area: positive for a counter-clockwise outline.
float SignedArea2(const std::vector<Vec2>& outline);
// Ear-clipping triangulation of a simple polygon into `result`: indices into `outline` (`ring`
// is scratch). A self-crossing outline is filled as far as ears can be found.
void Triangulate(const std::vector<Vec2>& outline, std::vector<int>& result, std::vector<int>& ring);
std::vector<int> Triangulate(const std::vector<Vec2>& outline);
// The filled body into `mesh`, with texture coordinates repeating every `tile` world units.
void BuildFillMesh(const std::vector<Vec2>& outline, Vec2 tile, ShapeMesh& mesh,
                   MeshScratch& scratch);
ShapeMesh BuildFillMesh(const std::vector<Vec2>& outline, Vec2 tile);

}  // namespace eng
