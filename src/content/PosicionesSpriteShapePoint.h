#pragma once
// The spline of one ground shape: per point its tangent mode (0 linear, 1 continuous,
// 2 broken), position and tangents, all four arrays of the same length.

#include <vector>

#include "engine/core/Math.h"

struct PosicionesSpriteShapePoint {
    std::vector<int> shapeTangentMode;
    std::vector<eng::Vec3> posiciones;
    std::vector<eng::Vec3> leftTangent;
    std::vector<eng::Vec3> rightTangent;
};
