#pragma once
// Face parts and small shapes shared by the characters, enemies and interface pictures.
#include <vector>

#include "Pen.h"

namespace art {

enum class Mood { Calm, Flying, Determined, Dizzy, Sleepy };

struct Look {
  Rgba line = hex(0x2A1B12);
  float lw = 0.07f;
};

void stroke(Pen& pen, const std::vector<Vec2>& pts, float halfWidth, Rgba color, float opacity = 1.0f);
std::vector<Vec2> arcPoints(Vec2 c, Vec2 radii, float deg0, float deg1, int n);
std::vector<Vec2> spiralPoints(Vec2 c, float r, float turns, int n);
std::vector<Vec2> starPoints(Vec2 c, float outer, float inner, int tips, float rotDeg);
// `innerDir` is +1 when the face centre lies to the right of this eye, -1 when to the left.
void drawEye(Pen& pen, Vec2 c, float r, Mood mood, Rgba skin, Rgba brow, float innerDir, const Look& look);
void drawMouth(Pen& pen, Vec2 c, float w, Mood mood, const Look& look);
void drawStar(Pen& pen, Vec2 c, float r, Rgba fill, const Look& look, float rotDeg = -90);
void drawDizzyStars(Pen& pen, Vec2 c, float r, const Look& look);

}  // namespace art
