/*
 * Draws eyes, mouths and stars from distance functions handed to a Pen. The point helpers produce
 * polylines for stroke or corners for a polygon, and the drawing functions layer fills and strokes
 * from back to front, so statement order decides what covers what. Mood selects the variant, Look
 * supplies line colour and width, and sizes scale with the r or w passed in.
 */
#include "CharacterParts.h"

namespace art {

// Takes the smallest distance to any segment and paints once, so a translucent stroke does not
// darken where segments meet. Fewer than two points draw nothing.
void stroke(Pen& pen, const std::vector<Vec2>& pts, float halfWidth, Rgba color, float opacity) {
  if (pts.size() < 2) return;
  float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
  for (Vec2 p : pts) {
    minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
  }
  const Vec2 mid{(minX + maxX) / 2, (minY + maxY) / 2};
  // The factor 1.5 exceeds the square root of 2, so a circle of this reach about mid still covers
  // the corners of a square bounding box.
  const float reach = std::max(maxX - minX, maxY - minY) / 2 * 1.5f + halfWidth;
  pen.solid(
      [&](Vec2 q) {
        float d = 1e9f;
        for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, sdSegment(q, pts[i - 1], pts[i], halfWidth));
        return d;
      },
      color, mid, reach, opacity);
}

// Returns n + 1 points including both ends; n must be at least 1. With y pointing down, angles
// from 0 to 180 trace the lower half.
std::vector<Vec2> arcPoints(Vec2 c, Vec2 radii, float deg0, float deg1, int n) {
  std::vector<Vec2> out;
  for (int i = 0; i <= n; ++i) {
    const float a = (deg0 + (deg1 - deg0) * static_cast<float>(i) / static_cast<float>(n)) * kPi / 180.0f;
    out.push_back(c + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y});
  }
  return out;
}

std::vector<Vec2> spiralPoints(Vec2 c, float r, float turns, int n) {
  std::vector<Vec2> out;
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    const float a = t * turns * 2 * kPi;
    // The radius grows evenly from 0.15 r to r, so the spiral has a small open centre; halfway
    // along it is 0.575 r.
    out.push_back(c + Vec2{std::cos(a), std::sin(a)} * (r * (0.15f + 0.85f * t)));
  }
  return out;
}

// Alternates outer and inner corners, two per tip: five tips give ten points 36 degrees apart,
// beginning with a tip at rotDeg.
std::vector<Vec2> starPoints(Vec2 c, float outer, float inner, int tips, float rotDeg) {
  std::vector<Vec2> out;
  for (int i = 0; i < tips * 2; ++i) {
    const float a = rotDeg + 180.0f * static_cast<float>(i) / static_cast<float>(tips);
    out.push_back(c + polar(a, (i % 2) ? inner : outer));
  }
  return out;
}

static void pupil(Pen& pen, Vec2 c, float r) {
  pen.solid([&](Vec2 q) { return sdCircle(q, c, r); }, hex(0x16100C), c, r);
  // The highlight lies up and left in both eyes, as if from one light, and stays within the dark
  // disc.
  const Vec2 g = c + Vec2{-r * 0.35f, -r * 0.4f};
  pen.solid([&](Vec2 q) { return sdCircle(q, g, r * 0.32f); }, hex(0xFFFFFF), g, r);
}

// innerDir is the sign of the x direction towards the face centre; it mirrors the lid and brow
// between the two eyes.
void drawEye(Pen& pen, Vec2 c, float r, Mood mood, Rgba skin, Rgba brow, float innerDir, const Look& look) {
  const Vec2 radii{r * 0.86f, r};
  auto white = [&](Vec2 q) { return sdEllipse(q, c, radii); };
  pen.outlined(white, [&](Vec2 q, float) { return mix(hex(0xFFFFFF), hex(0xD8E0EA), clamp01((q.y - c.y) / r * 0.5f + 0.5f)); },
               look.line, look.lw * 0.8f, c, r);
  // The spiral replaces the pupil, and returning here also leaves out the lid and brow.
  if (mood == Mood::Dizzy) {
    stroke(pen, spiralPoints(c, r * 0.7f, 2.2f, 40), r * 0.09f, hex(0x16100C));
    return;
  }
  const float pr = mood == Mood::Flying ? r * 0.36f : r * 0.46f;
  // Both offsets are positive, so the two eyes look the same way, towards +x, instead of mirroring
  // each other.
  const Vec2 look2{innerDir > 0 ? 0.35f : 0.45f, mood == Mood::Determined ? 0.15f : 0.05f};
  pupil(pen, c + Vec2{look2.x * r, look2.y * r}, pr);
  if (mood == Mood::Determined || mood == Mood::Sleepy) {
    // An eyelid slanted down towards the face centre gives the frown.
    const float tilt = mood == Mood::Determined ? 0.45f * innerDir : 0.0f;
    const float cut = mood == Mood::Determined ? -0.25f : 0.05f;
    // The lid covers what lies above a line with unit normal n. For a determined eye with innerDir
    // 1 that line is at about +0.06 r at x = 0.75 r and -0.61 r at x = -0.75 r, so it hangs lowest
    // near the nose. Sleepy has no tilt and covers just over the upper half.
    const Vec2 n = Vec2{-tilt, 1.0f} / length(Vec2{-tilt, 1.0f});
    // The max intersects that half-plane with the eye, grown slightly so that no white shows
    // between lid and outline.
    auto lid = [&](Vec2 q) { return std::max(white(q) - look.lw * 0.2f, dot(q - c, n) - cut * r); };
    pen.fill(lid, Pen::shadedPaint(skin, c, r, r * 0.3f), c, r * 1.2f);
    const Vec2 along{n.y, -n.x};
    const Vec2 mid = c + n * (cut * r);
    stroke(pen, {mid - along * (r * 0.95f), mid + along * (r * 0.95f)}, look.lw * 0.55f, look.line);
  }
  // Brow: raised and arched when surprised, low and slanted when determined.
  const float lift = mood == Mood::Flying ? 1.55f : 1.3f;
  Vec2 outer = c + Vec2{-innerDir * r * 0.85f, -r * lift};
  Vec2 inner = c + Vec2{innerDir * r * 0.75f, -r * lift};
  // The inner end drops from -1.3 r to -0.75 r while the outer rises to -1.4 r.
  if (mood == Mood::Determined) { inner.y += r * 0.55f; outer.y -= r * 0.1f; }
  if (mood == Mood::Flying) { inner.y -= r * 0.1f; }
  // Lifting the middle point above the straight line between the ends bows the brow.
  const Vec2 midB = (outer + inner) * 0.5f + Vec2{0, -r * 0.18f};
  stroke(pen, {outer, midB, inner}, r * 0.17f, brow);
}

void drawMouth(Pen& pen, Vec2 c, float w, Mood mood, const Look& look) {
  switch (mood) {
    case Mood::Calm:
      // The arc's centre is 0.5 w above c and its radius 0.55 w, so the smile dips 0.05 w below c.
      stroke(pen, arcPoints(c + Vec2{0, -w * 0.5f}, {w * 0.55f, w * 0.55f}, 30, 150, 12), look.lw * 0.55f, look.line);
      break;
    case Mood::Flying: {
      auto m = [&](Vec2 q) { return sdEllipse(q, c, {w * 0.42f, w * 0.36f}); };
      pen.outlined(m, [](Vec2, float) { return hex(0x5A1020); }, look.line, look.lw * 0.6f, c, w);
      const Vec2 t = c + Vec2{0, w * 0.2f};
      // Intersecting with m keeps the tongue inside the mouth, though its own ellipse reaches
      // lower.
      pen.fill([&](Vec2 q) { return std::max(sdEllipse(q, t, {w * 0.28f, w * 0.18f}), m(q)); },
               [](Vec2, float) { return hex(0xF0607A); }, t, w);
      break;
    }
    case Mood::Determined: {
      auto m = [&](Vec2 q) { return sdBox(q, c, {w * 0.45f, w * 0.16f}, w * 0.12f); };
      pen.outlined(m, [](Vec2, float) { return hex(0xFFFFFF); }, look.line, look.lw * 0.6f, c, w);
      stroke(pen, {c - Vec2{w * 0.45f, 0}, c + Vec2{w * 0.45f, 0}}, look.lw * 0.3f, look.line);
      // Together with the horizontal stroke, this splits the white box into four clenched teeth.
      stroke(pen, {c - Vec2{0, w * 0.16f}, c + Vec2{0, w * 0.16f}}, look.lw * 0.3f, look.line);
      break;
    }
    case Mood::Dizzy: {
      std::vector<Vec2> pts;
      for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        // The sine runs through 4 pi, two full waves across w, with eight segments for each.
        pts.push_back(c + Vec2{(t - 0.5f) * w, std::sin(t * 4 * kPi) * w * 0.1f});
      }
      stroke(pen, pts, look.lw * 0.5f, look.line);
      break;
    }
    case Mood::Sleepy:
      stroke(pen, {c - Vec2{w * 0.3f, 0}, c + Vec2{w * 0.3f, 0}}, look.lw * 0.5f, look.line);
      break;
  }
}

void drawStar(Pen& pen, Vec2 c, float r, Rgba fill, const Look& look, float rotDeg) {
  const auto pts = starPoints(c, r, r * 0.48f, 5, rotDeg);
  // Subtracting 0.06 r rounds the star's sharp points.
  auto s = [&](Vec2 q) { return sdPolygon(q, pts) - r * 0.06f; };
  pen.body(s, fill, look.line, look.lw, c, r, r * 0.3f);
  pen.gloss(c + Vec2{-r * 0.2f, -r * 0.3f}, {r * 0.25f, r * 0.14f}, -30, 0.7f);
}

void drawDizzyStars(Pen& pen, Vec2 c, float r, const Look& look) {
  Look small = look;
  // The stars are only 0.28 r in size, so a full-width outline would crowd their fill.
  small.lw = look.lw * 0.6f;
  for (int i = 0; i < 3; ++i) {
    // Steps of 2.1 radians, close to a third of a turn, spread the stars round an ellipse
    // flattened to 0.3 in y, like a ring seen from the side.
    const Vec2 p = c + Vec2{std::cos(static_cast<float>(i) * 2.1f + 0.4f) * r, std::sin(static_cast<float>(i) * 2.1f + 0.4f) * r * 0.3f};
    drawStar(pen, p, r * 0.28f, hex(0xFFE04A), small, -90.0f + static_cast<float>(i) * 20.0f);
  }
}

}  // namespace art
