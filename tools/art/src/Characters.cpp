/*
 * Paints each character as a stack of distance-function shapes, back to front, so whatever is
 * drawn later covers what came before. drawCharacter picks the painter for the species, and the
 * painter passes the mood on to the shared eye and mouth helpers, which is how one drawing serves
 * every expression. In these shapes a negative distance means inside: max() of two shapes keeps
 * their overlap, and subtracting a constant grows a shape and rounds its corners. Negative y is
 * up. The body colours are repeated in speciesColor, and the name and colour tables depend on the
 * order of Species.
 */
#include "Characters.h"

namespace art {

namespace {

const Look kLook{};

// Captures by value because the returned shape outlives this call's parameters.
auto circleAt(Vec2 c, float r) {
  return [c, r](Vec2 q) { return sdCircle(q, c, r); };
}

void bee(Pen& pen, Mood mood) {
  const Rgba yellow = hex(0xFFCC2E), black = hex(0x2B2320);
  // Wings behind the body, translucent.
  for (auto [c, rot] : {std::pair{Vec2{-0.35f, -0.95f}, -35.0f}, std::pair{Vec2{0.1f, -1.05f}, 15.0f}}) {
    auto w = [c, rot](Vec2 q) { return sdEllipse(q, c, {0.42f, 0.27f}, rot); };
    pen.outlined(w, [&](Vec2 q, float) { return mix(hex(0xFFFFFF, 0.9f), hex(0xA8DBFF, 0.7f), clamp01(q.y - c.y + 0.5f)); },
                 kLook.line, kLook.lw * 0.7f, c, 0.5f);
  }
  // Stinger and antennae.
  const std::vector<Vec2> sting{{-0.85f, -0.05f}, {-1.32f, 0.18f}, {-0.85f, 0.35f}};
  pen.body([&](Vec2 q) { return sdPolygon(q, sting); }, black, kLook.line, kLook.lw, {-1.0f, 0.15f}, 0.45f);
  for (Vec2 tip : {Vec2{0.5f, -1.24f}, Vec2{0.9f, -1.08f}}) {
    // The root at y = -0.75 lies inside the body ellipse, which is painted afterwards and hides
    // it. A tip at (0.5, -1.24) gives the path (0.2, -0.75), (0.38, -1.02), (0.5, -1.24).
    stroke(pen, {Vec2{tip.x - 0.3f, -0.75f}, Vec2{tip.x - 0.12f, tip.y + 0.22f}, tip}, 0.05f, black);
    pen.body(circleAt(tip, 0.11f), black, kLook.line, kLook.lw * 0.5f, tip, 0.12f);
  }
  auto bodyS = [](Vec2 q) { return sdEllipse(q, {0, 0}, {1.05f, 0.95f}); };
  pen.body(bodyS, yellow, kLook.line, kLook.lw, {0, 0}, 1.05f);
  // Stripes follow the body's curve and are cut to it.
  for (float x : {-0.72f, -0.2f}) {
    // A band 0.3 wide whose centre moves right with the square of y: the stripe at -0.72 is
    // centred on -0.64 at y = 0.8 or -0.8. The max with bodyS stops it at the body's edge.
    auto stripe = [&](Vec2 q) { return std::max(bodyS(q), std::fabs(q.x - x - 0.12f * q.y * q.y) - 0.15f); };
    pen.fill(stripe, Pen::shadedPaint(black, {0, 0}, 1.05f, 0.2f), {x, 0}, 1.0f);
  }
  pen.gloss({-0.3f, -0.55f}, {0.38f, 0.16f}, -20, 0.55f);
  pen.solid(circleAt({0.95f, 0.28f}, 0.14f), hex(0xFF7A7A, 0.55f), {0.95f, 0.28f}, 0.2f);
  drawEye(pen, {0.28f, -0.22f}, 0.26f, mood, yellow, black, 1, kLook);
  drawEye(pen, {0.75f, -0.2f}, 0.24f, mood, yellow, black, -1, kLook);
  drawMouth(pen, {0.6f, 0.38f}, 0.36f, mood, kLook);
}

void bird(Pen& pen, Mood mood) {
  const Rgba blue = hex(0x3B8EEA), dark = hex(0x1F5FB0);
  for (int i = 0; i < 2; ++i) {  // tail feathers
    // The feathers are centred about one unit out, at 168 and 194 degrees, so the body painted
    // next hides their inner halves.
    const float rot = 168.0f + static_cast<float>(i) * 26.0f;
    const Vec2 c = polar(rot, 1.0f) + Vec2{0.05f, 0.15f};
    pen.body([&](Vec2 q) { return sdEllipse(q, c, {0.42f, 0.2f}, rot); }, dark, kLook.line, kLook.lw, c, 0.45f);
  }
  for (int i = 0; i < 2; ++i) {  // head tuft curling forward
    const float rot = -100.0f + static_cast<float>(i) * 28.0f;
    const Vec2 c = polar(rot, 1.02f);
    pen.body([&](Vec2 q) { return sdEllipse(q, c, {0.36f, 0.15f}, rot + 15.0f); }, dark, kLook.line, kLook.lw, c, 0.4f);
  }
  auto bodyS = circleAt({0, 0}, 1.0f);
  pen.body(bodyS, blue, kLook.line, kLook.lw, {0, 0}, 1.0f);
  // The ellipse reaches down to y = 1.12, past the body's edge at 1, so it is cut to the body.
  auto belly = [&](Vec2 q) { return std::max(bodyS(q), sdEllipse(q, {0.2f, 0.62f}, {0.75f, 0.5f})); };
  pen.fill(belly, Pen::shadedPaint(hex(0xCDEBFF), {0.2f, 0.6f}, 0.7f, 0.15f), {0.2f, 0.6f}, 0.8f);
  // Wing on the side.
  const Vec2 wc{-0.35f, 0.2f};
  pen.body([&](Vec2 q) { return sdEllipse(q, wc, {0.42f, 0.26f}, 25); }, dark, kLook.line, kLook.lw * 0.8f, wc, 0.45f);
  pen.gloss({-0.3f, -0.55f}, {0.35f, 0.16f}, -25, 0.5f);
  drawEye(pen, {0.22f, -0.25f}, 0.27f, mood, blue, hex(0x15325E), 1, kLook);
  drawEye(pen, {0.68f, -0.22f}, 0.25f, mood, blue, hex(0x15325E), -1, kLook);
  // The beak takes the place of drawMouth here, and Flying is the one mood that opens it: the tips
  // move from 0.16 and 0.3 to 0.08 and 0.46. The dark inside is painted first so that both halves
  // overlap its edges.
  const bool open = mood == Mood::Flying;
  const Rgba orange = hex(0xFFA726);
  const std::vector<Vec2> upper{{0.62f, 0.02f}, {1.32f, open ? 0.08f : 0.16f}, {0.66f, 0.26f}};
  const std::vector<Vec2> lower{{0.64f, 0.24f}, {1.12f, open ? 0.46f : 0.3f}, {0.6f, 0.42f}};
  if (open) pen.solid([&](Vec2 q) { return sdEllipse(q, {0.78f, 0.28f}, {0.16f, 0.14f}); }, hex(0x5A1020), {0.78f, 0.28f}, 0.2f);
  pen.body([&](Vec2 q) { return sdPolygon(q, lower) - 0.03f; }, shade(orange, 0.85f), kLook.line, kLook.lw, {0.85f, 0.32f}, 0.4f);
  pen.body([&](Vec2 q) { return sdPolygon(q, upper) - 0.03f; }, orange, kLook.line, kLook.lw, {0.9f, 0.15f}, 0.45f);
  if (mood == Mood::Dizzy) drawDizzyStars(pen, {0.1f, -1.0f}, 0.6f, kLook);
}

void monkey(Pen& pen, Mood mood) {
  const Rgba fur = hex(0x8E5A2E), skin = hex(0xF3CB98);
  for (auto [c, r] : {std::pair{Vec2{-0.95f, -0.05f}, 0.34f}, std::pair{Vec2{0.98f, -0.12f}, 0.26f}}) {
    pen.body(circleAt(c, r), fur, kLook.line, kLook.lw, c, r);
    pen.fill(circleAt(c, r * 0.58f), Pen::shadedPaint(skin, c, r * 0.6f, r * 0.2f), c, r);
  }
  auto head = [](Vec2 q) { return sdCircle(q, {0, 0}, 1.0f); };
  pen.body(head, fur, kLook.line, kLook.lw, {0, 0}, 1.0f);
  const std::vector<Vec2> tuft{{-0.25f, -0.9f}, {-0.05f, -1.32f}, {0.05f, -0.95f}, {0.3f, -1.2f}, {0.28f, -0.88f}};
  pen.body([&](Vec2 q) { return sdPolygon(q, tuft) - 0.03f; }, fur, kLook.line, kLook.lw, {0.0f, -1.05f}, 0.4f);
  // Two lobes behind the eyes and a muzzle behind the mouth, with the 0.15 blend smoothing the
  // joins. The lobes are placed to match the drawEye centres below, so move them together.
  auto mask = [](Vec2 q) {
    float d = opSmoothUnion(sdCircle(q, {0.12f, -0.18f}, 0.36f), sdCircle(q, {0.58f, -0.18f}, 0.34f), 0.15f);
    return opSmoothUnion(d, sdEllipse(q, {0.38f, 0.32f}, {0.56f, 0.38f}), 0.15f);
  };
  pen.outlined(mask, Pen::shadedPaint(skin, {0.35f, 0.0f}, 0.7f, 0.15f), shade(fur, 0.55f), kLook.lw * 0.5f, {0.35f, 0.05f}, 0.8f);
  pen.gloss({-0.45f, -0.5f}, {0.28f, 0.14f}, -35, 0.45f);
  for (float x : {0.36f, 0.5f})
    pen.solid([&](Vec2 q) { return sdEllipse(q, {x, 0.12f}, {0.04f, 0.06f}); }, hex(0x5A3A20), {x, 0.12f}, 0.1f);
  drawEye(pen, {0.12f, -0.2f}, 0.24f, mood, skin, hex(0x4A2A12), 1, kLook);
  drawEye(pen, {0.58f, -0.2f}, 0.23f, mood, skin, hex(0x4A2A12), -1, kLook);
  drawMouth(pen, {0.43f, 0.38f}, 0.42f, mood, kLook);
  if (mood == Mood::Dizzy) drawDizzyStars(pen, {0.0f, -1.0f}, 0.6f, kLook);
}

// Builds a wedge of n spikes between two angles; n must be above zero. Each spike adds a valley at
// r0 and, half a step later, a tip at r1, with every even-numbered tip 0.08 longer for an uneven
// look. A last valley and the centre close the outline. With 95 to 300 degrees and n = 11, the
// step is 18.6, the first tip stands at 104.3 degrees and the list has 24 points.
std::vector<Vec2> spikeRing(float deg0, float deg1, int n, float r0, float r1) {
  std::vector<Vec2> pts;
  const float step = (deg1 - deg0) / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    const float a = deg0 + step * static_cast<float>(i);
    pts.push_back(polar(a, r0));
    pts.push_back(polar(a + step * 0.5f, r1 + ((i % 2) ? 0.0f : 0.08f)));
  }
  pts.push_back(polar(deg1, r0));
  pts.push_back({0, 0});
  return pts;
}

void hedgehog(Pen& pen, Mood mood) {
  const Rgba quill = hex(0x5B3F2E), skin = hex(0xE9C79B);
  // The range runs from just past straight down, round the back and over the top, leaving the
  // front free for the face.
  const auto spikes = spikeRing(95, 300, 11, 0.85f, 1.38f);
  pen.body([&](Vec2 q) { return sdPolygon(q, spikes); }, quill, kLook.line, kLook.lw, {0, 0}, 1.4f, 0.35f);
  // Starts 15 degrees later, ends 15 degrees sooner and has a wider step, so these tips do not
  // line up with the outer ones.
  const auto inner = spikeRing(110, 285, 9, 0.7f, 1.08f);
  pen.fill([&](Vec2 q) { return sdPolygon(q, inner); }, Pen::shadedPaint(hex(0x7A5842), {0, 0}, 1.1f, 0.2f), {0, 0}, 1.2f);
  auto face = [](Vec2 q) { return opSmoothUnion(sdEllipse(q, {0.3f, 0.12f}, {0.72f, 0.72f}), sdEllipse(q, {0.92f, 0.3f}, {0.38f, 0.24f}, 10), 0.2f); };
  pen.body(face, skin, kLook.line, kLook.lw, {0.4f, 0.15f}, 0.95f, 0.25f);
  pen.gloss({0.1f, -0.3f}, {0.25f, 0.12f}, -30, 0.5f);
  pen.body(circleAt({1.24f, 0.26f}, 0.13f), hex(0x221815), kLook.line, kLook.lw * 0.6f, {1.24f, 0.26f}, 0.14f);
  pen.gloss({1.2f, 0.21f}, {0.05f, 0.035f}, 0, 0.8f);
  pen.solid(circleAt({0.55f, 0.42f}, 0.12f), hex(0xFF8A8A, 0.5f), {0.55f, 0.42f}, 0.15f);
  drawEye(pen, {0.25f, -0.18f}, 0.22f, mood, skin, hex(0x3A2618), 1, kLook);
  drawEye(pen, {0.66f, -0.14f}, 0.2f, mood, skin, hex(0x3A2618), -1, kLook);
  drawMouth(pen, {0.82f, 0.52f}, 0.3f, mood, kLook);
  if (mood == Mood::Dizzy) drawDizzyStars(pen, {0.2f, -1.0f}, 0.55f, kLook);
}

void pig(Pen& pen, Mood mood) {
  const Rgba pink = hex(0xF5A0B4), deep = hex(0xD9708C);
  // The same spiral is stroked twice, dark and wide and then pink at half the width, which leaves
  // a dark rim of 0.035 on each side. Both calls need the same points.
  stroke(pen, spiralPoints({-1.08f, 0.18f}, 0.2f, 1.4f, 24), 0.07f, kLook.line);
  stroke(pen, spiralPoints({-1.08f, 0.18f}, 0.2f, 1.4f, 24), 0.035f, deep);
  for (auto [c, rot] : {std::pair{Vec2{-0.45f, -0.88f}, -20.0f}, std::pair{Vec2{0.3f, -0.98f}, 15.0f}}) {
    // Corners are turned about the origin and then moved to c, so the outer and inner ear tilt
    // together.
    const std::vector<Vec2> ear{c + rotate({-0.26f, 0.12f}, rot), c + rotate({0.02f, -0.34f}, rot), c + rotate({0.26f, 0.12f}, rot)};
    pen.body([&](Vec2 q) { return sdPolygon(q, ear) - 0.05f; }, pink, kLook.line, kLook.lw, c, 0.42f);
    const std::vector<Vec2> in{c + rotate({-0.12f, 0.06f}, rot), c + rotate({0.02f, -0.18f}, rot), c + rotate({0.12f, 0.06f}, rot)};
    pen.solid([&](Vec2 q) { return sdPolygon(q, in) - 0.03f; }, deep, c, 0.3f);
  }
  pen.body(circleAt({0, 0}, 1.0f), pink, kLook.line, kLook.lw, {0, 0}, 1.0f);
  pen.gloss({-0.35f, -0.5f}, {0.36f, 0.17f}, -30, 0.55f);
  const Vec2 sn{0.72f, 0.2f};
  pen.body([&](Vec2 q) { return sdEllipse(q, sn, {0.34f, 0.28f}); }, shade(pink, 1.08f), kLook.line, kLook.lw, sn, 0.36f, 0.1f);
  for (float dx : {-0.11f, 0.11f})
    pen.solid([&](Vec2 q) { return sdEllipse(q, sn + Vec2{dx, 0.0f}, {0.055f, 0.1f}); }, hex(0x7A2E44), sn, 0.3f);
  pen.solid(circleAt({0.2f, 0.38f}, 0.13f), hex(0xFF6F8F, 0.45f), {0.2f, 0.38f}, 0.15f);
  drawEye(pen, {0.02f, -0.28f}, 0.24f, mood, pink, hex(0x6A2A3C), 1, kLook);
  drawEye(pen, {0.48f, -0.3f}, 0.23f, mood, pink, hex(0x6A2A3C), -1, kLook);
  drawMouth(pen, {0.55f, 0.62f}, 0.32f, mood, kLook);
  if (mood == Mood::Dizzy) drawDizzyStars(pen, {-0.1f, -1.0f}, 0.6f, kLook);
}

}  // namespace

// Indexed by the Species value, so the order must follow the enum. The names become part of the
// file names in makeCharacters.
const char* speciesName(Species s) {
  static const char* names[] = {"aveja", "pajaro_azul", "mono", "erizo", "cerdo"};
  return names[static_cast<int>(s)];
}

Rgba speciesColor(Species s) {
  // Same order as Species, and the same values as the main colours in the painters above; the icon
  // badge takes its background from here, so change both places together.
  static const uint32_t c[] = {0xFFCC2E, 0x3B8EEA, 0x8E5A2E, 0x5B3F2E, 0xF5A0B4};
  return hex(c[static_cast<int>(s)]);
}

void drawCharacter(Pen& pen, Species s, Mood mood) {
  switch (s) {
    // bee adds no dizzy stars of its own, unlike the other four painters, so they are added here.
    case Species::Aveja: bee(pen, mood); if (mood == Mood::Dizzy) drawDizzyStars(pen, {-0.2f, -1.0f}, 0.6f, kLook); break;
    case Species::PajaroAzul: bird(pen, mood); break;
    case Species::Mono: monkey(pen, mood); break;
    case Species::Erizo: hedgehog(pen, mood); break;
    case Species::Cerdo: pig(pen, mood); break;
  }
}

void drawSpikyBall(Pen& pen) {
  const auto outer = spikeRing(0, 360, 16, 0.8f, 1.3f);
  pen.body([&](Vec2 q) { return sdPolygon(q, outer); }, hex(0x5B3F2E), kLook.line, kLook.lw, {0, 0}, 1.35f, 0.35f);
  // Steps are 22.5 degrees, so starting at 11 puts the inner tips at about 22 degrees, in the
  // valleys between the outer spikes.
  const auto inner = spikeRing(11, 371, 16, 0.62f, 1.0f);
  pen.fill([&](Vec2 q) { return sdPolygon(q, inner); }, Pen::shadedPaint(hex(0x86624A), {0, 0}, 1.0f, 0.2f), {0, 0}, 1.1f);
  pen.body(circleAt({0, 0}, 0.5f), hex(0xE9C79B), kLook.line, kLook.lw, {0, 0}, 0.5f, 0.2f);
  stroke(pen, spiralPoints({0, 0}, 0.4f, 1.5f, 30), 0.05f, hex(0xB08A62));
  pen.gloss({-0.35f, -0.55f}, {0.3f, 0.12f}, -35, 0.5f);
}

}  // namespace art
