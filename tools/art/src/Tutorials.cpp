// The tutorial pictures shown beside the slingshot: how a shot starts (tap a character in the
// bar, pull the pouch back, let go) and, for each character, its ability (tap it in flight).
// Drawn at the game's own scale, 100 pixels to the world unit, so that the slingshot, the
// characters and the blocks in them are as big as the real ones next to them; the game's own
// pictures of those are put in as they are.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "Characters.h"
#include "Sections.h"
#include "UiStyle.h"

namespace art {

namespace {

constexpr int kWidth = 500, kHeight = 350;
constexpr float kUnit = 100;                 // pixels per world unit
constexpr float kBodyRadius = 0.45f * kUnit;  // a character's collider
const Rgba kLine = kUiLook.line;
const Rgba kGold = hex(0xFFD23A);

Vec2 unit(Vec2 v) { return v / length(v); }

// A picture the generator made earlier in this run, or else the committed file.
Image picture(const Output& out, const std::string& path) {
  for (const auto& [name, img] : out.saved()) {
    if (name == path) return img;
  }
  Image img;
  SDL_Surface* loaded = IMG_Load((out.root() + "/" + path).c_str());
  if (!loaded) {
    std::fprintf(stderr, "tutorials: cannot read %s\n", path.c_str());
    return img;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  img = Image(s->w, s->h);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    std::copy(row, row + s->w * 4, img.px.begin() + y * s->w * 4);
  }
  SDL_FreeSurface(s);
  return img;
}

// `img` drawn `size` world units wide (or its own size when 0), centred on `c`.
void put(Canvas& cv, const Image& img, Vec2 c, float widthUnits = 0, float opacity = 1) {
  if (img.w == 0) return;
  const float scale = widthUnits > 0 ? widthUnits * kUnit / static_cast<float>(img.w) : 1.0f;
  cv.blit(img, c - Vec2{img.w * scale / 2, img.h * scale / 2}, scale, opacity);
}

// The slingshot as the game draws it: the frame's origin at `origin` (the trunk, the head and the
// bands at their places in it) and the pouch where `pouch` says.
void slingshot(Canvas& cv, const Output& out, Vec2 origin, Vec2 pouch, bool bandsBehind) {
  auto at = [&](Vec2 local) { return origin + Vec2{local.x, -local.y} * kUnit; };
  Pen pen(cv, Frame{{0, 0}, 1});
  const Vec2 tips[2] = {at({1.6f - 0.56f, 0.92f}), at({1.6f + 0.56f, 0.92f})};
  auto band = [&](int i) { stroke(pen, {tips[i], pouch + Vec2{i == 0 ? -20.0f : 20.0f, 0}}, 5.5f, hex(0x6A2418)); };
  if (bandsBehind) band(1);
  put(cv, picture(out, "assets/sprites/slingshot/frame.png"), at({1.6f, -0.72f}), 0.62f);
  put(cv, picture(out, "assets/sprites/slingshot/head.png"), at({1.6f, 0.38f}), 1.6f);
  if (!bandsBehind) band(1);
  put(cv, picture(out, "assets/sprites/slingshot/pouch.png"), pouch, 0.62f);
  band(0);
}

// The path of a shot, drawn with the game's own trajectory dot.
void dots(Canvas& cv, const Output& out, Vec2 from, Vec2 velocity, int n, float every = 0.1f) {
  const Image dot = picture(out, "assets/sprites/fx/dot.png");
  for (int i = 1; i <= n; ++i) {
    const float t = every * static_cast<float>(i);
    const Vec2 p = from + velocity * t + Vec2{0, 0.5f * 9.81f * kUnit * t * t};
    put(cv, dot, p, 0.36f * (1.0f - 0.05f * static_cast<float>(i)));
  }
}

// A white glove pointing with its index finger at `tip`, the hand trailing away at `deg`
// (0: the hand lies to the right of the tip).
void pointer(Pen& pen, Vec2 tip, float deg, float size = 1) {
  Pen h(pen.canvas(), Frame{tip, size * 24, deg});
  auto glove = [](Vec2 q) {
    float d = sdSegment(q, {0.25f, 0}, {1.6f, 0}, 0.3f);                      // index finger
    d = opSmoothUnion(d, sdBox(q, {2.25f, 0.55f}, {0.75f, 0.62f}, 0.45f), 0.25f);  // fist
    d = opSmoothUnion(d, sdSegment(q, {1.55f, 0.95f}, {2.2f, 1.2f}, 0.28f), 0.1f);  // thumb
    return d;
  };
  h.body(glove, hex(0xFFFFFF), kLine, 0.1f, {1.4f, 0.5f}, 1.9f, 0.3f);
  for (float y : {0.55f, 0.95f}) stroke(h, {{1.75f, y}, {2.35f, y + 0.05f}}, 0.05f, hex(0xB8BCC8));
  h.body([](Vec2 q) { return sdBox(q, {3.1f, 0.55f}, {0.22f, 0.72f}, 0.12f); }, hex(0x4A90E0), kLine, 0.1f,
         {3.1f, 0.55f}, 0.8f, 0.12f);
}

void ripples(Pen& pen, Vec2 at) {
  for (float r : {14.0f, 26.0f}) {
    pen.solid([&](Vec2 q) { return sdRing(q, at, r, 3.2f) - 1.4f; }, hex(0x2A1B12, 0.5f), at, r + 8);
    pen.solid([&](Vec2 q) { return sdRing(q, at, r, 2.4f); }, kGold, at, r + 6);
  }
}

// A fat arrow from `a` to `b`, gold with a dark outline.
void arrow(Pen& pen, Vec2 a, Vec2 b, float halfWidth = 7) {
  const Vec2 d = unit(b - a), n{-d.y, d.x};
  const Vec2 neck = b - d * (halfWidth * 2.6f);
  auto shape = [&](Vec2 q) {
    const float shaft = sdSegment(q, a, neck, halfWidth);
    const float head = sdPolygon(q, {b, neck + n * (halfWidth * 2.2f), neck - n * (halfWidth * 2.2f)});
    return std::min(shaft, head - 1.0f);
  };
  const Vec2 mid = (a + b) * 0.5f;
  const float reach = length(b - a) * 0.5f + halfWidth * 3;
  pen.solid([&](Vec2 q) { return shape(q) - 3.0f; }, kLine, mid, reach + 4);
  pen.fill(shape, [&](Vec2 q, float) { return mix(hex(0xFFF0A0), hex(0xF2B418), clamp01(dot(q - a, n) / halfWidth * 0.5f + 0.5f)); },
           mid, reach);
}

// A round gold badge with the step's number.
void step(Pen& pen, Vec2 c, int n) {
  glossy(pen, [&](Vec2 q) { return sdCircle(q, c, 19); }, hex(0xFFE27A), hex(0xF29A18), c, {19, 19}, 3.0f);
  const Rgba ink = kLine;
  if (n == 1) {
    stroke(pen, {c + Vec2{-5, -6}, c + Vec2{1, -11}, c + Vec2{1, 11}}, 3.4f, ink);
  } else if (n == 3) {
    std::vector<Vec2> three = arcPoints(c + Vec2{0, -5.5f}, {6, 5.5f}, 200, 450, 12);
    const std::vector<Vec2> lower = arcPoints(c + Vec2{0, 5.5f}, {6.5f, 5.5f}, 270, 520, 12);
    three.insert(three.end(), lower.begin(), lower.end());
    stroke(pen, three, 3.4f, ink);
  } else {
    std::vector<Vec2> two = arcPoints(c + Vec2{0, -3.5f}, {7, 7}, 200, 380, 10);
    two.push_back(c + Vec2{-7, 11});
    two.push_back(c + Vec2{8, 11});
    stroke(pen, two, 3.4f, ink);
  }
}

// A button of the character bar: the round button with the character's icon.
void barButton(Canvas& cv, const Output& out, Vec2 c, const char* species) {
  put(cv, picture(out, "assets/sprites/ui/button_round.png"), c, 1.05f);
  put(cv, picture(out, std::string("assets/sprites/characters/") + species + "_icon.png"), c, 0.86f);
}

void character(Canvas& cv, Species s, Mood mood, Vec2 c, float deg = 0) {
  Pen p(cv, Frame{c, kBodyRadius, deg});
  drawCharacter(p, s, mood);
}

void streaks(Pen& pen, Vec2 behind, int n, float length, float gap = 14) {
  for (int i = 0; i < n; ++i) {
    const float y = behind.y + (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * gap;
    stroke(pen, {{behind.x - length, y}, {behind.x, y}}, 2.6f, hex(0xFFFFFF), 0.9f);
  }
}

// Level 1: tap a character in the bar below, then pull the pouch back and let go.
Image start(const Output& out) {
  Canvas cv(kWidth, kHeight);
  Pen pen(cv, Frame{{0, 0}, 1});
  // 1: a button of the bar, tapped; the bar is below.
  const Vec2 button{82, 222};
  barButton(cv, out, button, "aveja");
  ripples(pen, button + Vec2{10, -10});
  pointer(pen, button + Vec2{12, -12}, -40);
  arrow(pen, button + Vec2{0, 66}, button + Vec2{0, 112}, 7);
  step(pen, {30, 140}, 1);
  arrow(pen, {150, 150}, {215, 124}, 7);
  // 2: the pouch pulled back with the bee in it, the way of the pull, and the path it will fly
  // when let go.
  const Vec2 origin{250, 198};  // the frame's origin: its trunk stands on the bottom edge
  const Vec2 rest = origin + Vec2{1.6f, -0.3f} * kUnit;
  const Vec2 pouch = rest + Vec2{-122, 28};
  dots(cv, out, pouch + Vec2{0, -28}, Vec2{6.8f, -6.0f} * kUnit, 9, 0.085f);
  slingshot(cv, out, origin, pouch, true);
  character(cv, Species::Aveja, Mood::Determined, pouch + Vec2{0, -26});
  pointer(pen, pouch + Vec2{-30, 2}, 180, 0.95f);
  arrow(pen, pouch + Vec2{64, 72}, pouch + Vec2{-26, 72}, 7);
  step(pen, {262, 322}, 2);
  // 3: let go, and it flies along the dots.
  arrow(pen, {318, 74}, {372, 40}, 7);
  step(pen, {292, 44}, 3);
  return cv.resolve();
}

// A character's first level: the character flying along its path, tapped, and what its ability
// then does.
template <class Effect>
Image ability(const Output& out, Species s, Effect effect) {
  Canvas cv(kWidth, kHeight);
  Pen pen(cv, Frame{{0, 0}, 1});
  const Vec2 from{30, 320};
  const Vec2 v = Vec2{5.4f, -7.2f} * kUnit;
  dots(cv, out, from, v, 6, 0.075f);
  const Vec2 flying{175, 150};
  streaks(pen, flying + Vec2{-60, 0}, 3, 42);
  character(cv, s, Mood::Flying, flying, -12);
  ripples(pen, flying + Vec2{8, 18});
  pointer(pen, flying + Vec2{10, 22}, 100);
  effect(cv, pen, flying);
  return cv.resolve();
}

}  // namespace

void makeTutorials(Output& out) {
  const std::string d = "assets/sprites/ui/";
  out.save(d + "tutorial_inicio.png", start(out));
  // The bee doubles its speed: streaks and a burst of sparks, far ahead.
  out.save(d + "tutorial_abeja.png", ability(out, Species::Aveja, [&](Canvas& cv, Pen& pen, Vec2 at) {
    const Vec2 far{400, 92};
    arrow(pen, at + Vec2{70, -14}, far + Vec2{-78, 10}, 6);
    streaks(pen, far + Vec2{-52, 0}, 4, 70, 12);
    put(cv, picture(out, "assets/sprites/characters/aveja_burst.png"), far + Vec2{-40, 30}, 0.4f);
    put(cv, picture(out, "assets/sprites/characters/aveja_burst.png"), far + Vec2{-60, -28}, 0.3f);
    character(cv, Species::Aveja, Mood::Determined, far);
  }));
  // The blue bird drops a bomb and dives.
  out.save(d + "tutorial_pajaro.png", ability(out, Species::PajaroAzul, [&](Canvas& cv, Pen& pen, Vec2 at) {
    put(cv, picture(out, "assets/sprites/fx/bomb.png"), at + Vec2{-30, 92}, 0.48f);
    arrow(pen, at + Vec2{-30, 118}, at + Vec2{-30, 140}, 5);
    put(cv, picture(out, "assets/sprites/fx/explosion_bomb_2.png"), at + Vec2{-30, 184}, 0.9f);
    arrow(pen, at + Vec2{70, 10}, {380, 200}, 6);
    character(cv, Species::PajaroAzul, Mood::Determined, {420, 245}, 35);
  }));
  // The monkey bursts into a volley of bananas thrown straight ahead.
  out.save(d + "tutorial_mono.png", ability(out, Species::Mono, [&](Canvas& cv, Pen& pen, Vec2 at) {
    const Image banana = picture(out, "assets/sprites/fx/banana.png");
    for (int i = 0; i < 4; ++i) {
      const Vec2 b = at + Vec2{150.0f + 40.0f * static_cast<float>(i % 2), -45.0f + 30.0f * static_cast<float>(i)};
      streaks(pen, b + Vec2{-22, 0}, 1, 70);
      put(cv, banana, b, 0.4f);
    }
    put(cv, picture(out, "assets/sprites/characters/mono_burst.png"), at + Vec2{70, -6}, 0.5f);
  }));
  // The hedgehog rolls into a spinning ball that cuts through a block.
  out.save(d + "tutorial_erizo.png", ability(out, Species::Erizo, [&](Canvas& cv, Pen& pen, Vec2 at) {
    arrow(pen, at + Vec2{70, 10}, at + Vec2{118, 30}, 6);
    put(cv, picture(out, "assets/sprites/blocks/stone_square_cracked.png"), {430, 230}, 1.0f);
    put(cv, picture(out, "assets/sprites/characters/erizo_4.png"), {348, 218}, 1.3f);
    for (Vec2 bit : {Vec2{470, 150}, Vec2{485, 195}, Vec2{455, 300}}) {
      put(cv, picture(out, "assets/sprites/blocks/debris_stone.png"), bit, 0.3f);
    }
  }));
  // The pig explodes and pushes the blocks around it away.
  out.save(d + "tutorial_cerdo.png", ability(out, Species::Cerdo, [&](Canvas& cv, Pen& pen, Vec2 at) {
    arrow(pen, at + Vec2{64, 16}, at + Vec2{100, 40}, 6);
    const Vec2 boom{355, 225};
    put(cv, picture(out, "assets/sprites/fx/explosion_pig_2.png"), boom, 1.9f);
    const Image plank = picture(out, "assets/sprites/blocks/wood_square.png");
    for (Vec2 off : {Vec2{20, -112}, Vec2{108, -40}, Vec2{100, 80}}) {
      streaks(pen, boom + off * 0.7f, 1, 26);
      put(cv, plank, boom + off, 0.5f);
    }
  }));
}

}  // namespace art
