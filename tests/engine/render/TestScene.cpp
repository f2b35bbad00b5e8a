/*
 * Fills a world with one fixed demo scene: camera, backdrop, ground, actors and a UI canvas.
 * BuildTestScene first gathers the sprites, loading each by name or painting it in code, then
 * passes their pointers to the builders, which hang them on materials and components. Sprites,
 * materials and the shape profile come from the renderer's asset library and are held by plain
 * pointer, so the library has to outlive the scene. The painted pictures depend only on texel
 * position and fixed numbers, so they come out alike on each run.
 */
#include "TestScene.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using eng::Bitmap;
using eng::Color;
using eng::Vec2;
using eng::Vec3;

// Clamping comes first, because a value outside 0..1 would otherwise wrap in the cast to eight
// bits. Rounding is to nearest, with halves going up: 0.5 gives 127.5 and so 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(eng::Clamp01(v) * 255)); }

// Value noise in 0..1, the same on every run.
float Noise(int x, int y) {
    // Unsigned arithmetic is used because its overflow wraps by definition, where signed overflow
    // would be undefined. The cell (0, 0) hashes to 0 and so always gives 0.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    // Folds high bits down before and after the multiply, since only the low 16 bits reach the
    // result.
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Calls `shade` once per texel, row by row, with the centre as fractions and the integer position.
// At a width of 16, u runs from 0.03125 to 0.96875 and never reaches 0 or 1. Shades that need
// whole-texel patterns use x and y instead.
template <class Shade>
Bitmap Paint(int w, int h, Shade shade) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Texel centres, so that pictures that repeat meet without a doubled column.
            Color c = shade((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                            (static_cast<float>(y) + 0.5f) / static_cast<float>(h), x, y);
            b.Set(x, y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        }
    }
    return b;
}

Color Mix(Color a, Color b, float t) { return eng::Lerp(a, b, eng::Clamp01(t)); }

// A disc with a soft rim; `u`, `v` from 0 to 1 across its square.
float Disc(float u, float v, float softness = 0.04f) {
    float d = std::hypot(u - 0.5f, v - 0.5f);
    // Full strength up to a radius of 0.5 - softness, then a straight fall to 0 at 0.5; the
    // default keeps 0.46 solid. Points outside the square give 0, which lets callers pass shifted
    // and scaled coordinates. `softness` is a divisor and must not be 0.
    return eng::Clamp01((0.5f - d) / softness);
}

// The named art, or a picture made here when the file is not there.
template <class Make>
const eng::Sprite* Art(eng::AssetLibrary& assets, const std::string& name, float ppu, Make make) {
    // `make` runs only when loading returns null, so a picture found by name costs no painting.
    // `ppu` is used only for the painted one.
    if (const eng::Sprite* s = assets.LoadSprite(name, nullptr)) return s;
    return assets.AddSprite(name, make(), ppu);
}

// Borrowed pointers to sprites obtained through the asset library; nothing here frees them.
struct DemoArt {
    const eng::Sprite *sky, *overcast, *clouds, *water, *dirt, *grass, *snow, *wood, *bird, *spark,
        *panel, *knob;
};

DemoArt MakeArt(eng::AssetLibrary& a) {
    DemoArt art{};
    art.sky = Art(a, "demo/sky", 10, [] {
        return Paint(16, 64, [](float, float v, int, int) {
            return Mix({0.33f, 0.62f, 0.95f, 1}, {0.80f, 0.92f, 1, 1}, v);
        });
    });
    art.overcast = Art(a, "demo/overcast", 10, [] {
        return Paint(16, 64, [](float, float v, int, int) {
            return Mix({0.45f, 0.5f, 0.58f, 1}, {0.72f, 0.75f, 0.8f, 1}, v);
        });
    });
    art.clouds = Art(a, "demo/clouds", 40, [] {
        return Paint(256, 64, [](float u, float v, int, int) {
            float c = 0;
            for (int i = 0; i < 5; ++i) {
                // Five puffs centred at u = 0.1, 0.3, 0.5, 0.7 and 0.9, with radii alternating
                // between 0.09 and 0.12. The outer two stop at 0.01 and 0.99, so no puff is cut
                // where the picture repeats.
                float cx = 0.1f + 0.2f * static_cast<float>(i), r = 0.09f + 0.03f * static_cast<float>(i % 2);
                // The factor 4 on u matches the 256 by 64 shape, and the radius is multiplied by 4
                // below to agree. Taking the maximum merges overlapping puffs without brighter
                // seams.
                float d = std::hypot((u - cx) * 4, (v - 0.55f) * 1.2f);
                c = std::max(c, eng::Clamp01((r * 4 - d) * 6));
            }
            return Color{1, 1, 1, c * 0.9f};
        });
    });
    art.water = Art(a, "demo/water", 50, [] {
        return Paint(128, 64, [](float u, float v, int, int) {
            // Three whole waves fit across u, so the left and right edges join when the picture
            // repeats. The v term slants the crests, and the factor 1 - v below fades them out
            // towards v = 1.
            float wave = 0.5f + 0.5f * std::sin(u * 6.2831853f * 3 + v * 9);
            return Mix({0.12f, 0.42f, 0.75f, 0.9f}, {0.35f, 0.7f, 0.95f, 0.9f}, wave * (1 - v));
        });
    });
    art.dirt = Art(a, "demo/dirt", 64, [] {
        return Paint(128, 128, [](float, float, int x, int y) {
            // Integer division gives each 4 by 4 block one noise value, for coarse clumps, and the
            // second term adds single-texel grain. The weights add up to 1, so n stays in 0..1.
            float n = 0.6f * Noise(x / 4, y / 4) + 0.4f * Noise(x, y);
            Color c = Mix({0.45f, 0.29f, 0.16f, 1}, {0.62f, 0.42f, 0.24f, 1}, n);
            if (Noise(x / 9, y / 9) > 0.93f) c = {0.55f, 0.55f, 0.52f, 1};  // pebbles
            return c;
        });
    });
    art.grass = Art(a, "demo/grass", 100, [] {
        return Paint(128, 48, [](float, float v, int x, int) {
            // Depends on x alone, so each column has one grass height. `blade` lies between -0.15
            // and 0.4, which puts the transparent cut between v = 0.255 and below 0, where the
            // column is filled completely.
            float blade = 0.25f * Noise(x, 7) + 0.15f * std::sin(static_cast<float>(x) * 0.9f);
            if (v < 0.18f - blade * 0.5f) return Color{0, 0, 0, 0};
            return Mix({0.46f, 0.82f, 0.25f, 1}, {0.2f, 0.52f, 0.12f, 1}, v);
        });
    });
    art.snow = Art(a, "demo/snow", 100, [] {
        return Paint(128, 48, [](float, float v, int x, int) {
            // The lower edge of the snow waves between v = 0.43 and 0.67, opaque before it and
            // fully transparent after.
            float edge = 0.55f + 0.12f * std::sin(static_cast<float>(x) * 0.3f);
            return Color{0.96f, 0.98f, 1, v < edge ? 1.0f : 0.0f};
        });
    });
    art.wood = Art(a, "demo/wood", 64, [] {
        return Paint(64, 64, [](float u, float v, int x, int y) {
            bool rim = u < 0.06f || u > 0.94f || v < 0.06f || v > 0.94f;
            // Stripes follow y, and the noise shifts their phase by up to 3 radians in blocks of 8
            // by 3 texels, which breaks up the straight lines.
            float grain = 0.5f + 0.5f * std::sin(static_cast<float>(y) * 0.7f + Noise(x / 8, y / 3) * 3);
            Color c = Mix({0.72f, 0.5f, 0.25f, 1}, {0.85f, 0.64f, 0.36f, 1}, grain);
            return rim ? Color{0.4f, 0.25f, 0.1f, 1} : c;
        });
    });
    art.bird = Art(a, "demo/bird", 64, [] {
        return Paint(64, 64, [](float u, float v, int, int) {
            float body = Disc(u, v);
            Color c = Mix({0.85f, 0.1f, 0.1f, 1}, {1, 0.45f, 0.35f, 1}, 1 - v);
            // Scaling by 4 about (0.62, 0.38) shrinks the disc to a radius of 0.125; the 0.5
            // threshold with softness 0.2 cuts it at 0.1. The pupil below works the same way and
            // must come second, as it overwrites the white.
            if (Disc((u - 0.62f) * 4 + 0.5f, (v - 0.38f) * 4 + 0.5f, 0.2f) > 0.5f) c = {1, 1, 1, 1};
            if (Disc((u - 0.66f) * 9 + 0.5f, (v - 0.38f) * 9 + 0.5f, 0.2f) > 0.5f) c = {0, 0, 0, 1};
            // Touches only the soft rim, where body is between 0 and 1, and darkens it towards the
            // outside. Alpha is set afterwards because these colours all carry an alpha of 1.
            if (Disc(u, v, 0.04f) < 1 && body > 0) c = Mix({0.3f, 0, 0, 1}, c, body);
            c.a = body;
            return c;
        });
    });
    art.spark = Art(a, "demo/spark", 32, [] {
        return Paint(32, 32, [](float u, float v, int, int) {
            return Color{1, 0.85f, 0.4f, Disc(u, v, 0.5f)};
        });
    });
    art.panel = Art(a, "demo/panel", 100, [] {
        return Paint(48, 48, [](float u, float v, int, int) {
            // Measures how far a point lies outside a centred square of half-width 0.3. Points
            // within 0.2 of that square form a plate with rounded corners, and the band from 0.15
            // to 0.2 is its outline.
            float dx = std::max(0.0f, std::fabs(u - 0.5f) - 0.3f), dy = std::max(0.0f, std::fabs(v - 0.5f) - 0.3f);
            float d = std::hypot(dx, dy);
            if (d > 0.2f) return Color{0, 0, 0, 0};
            if (d > 0.15f) return Color{0.15f, 0.25f, 0.05f, 1};
            return Mix({0.55f, 0.85f, 0.2f, 1}, {0.3f, 0.6f, 0.1f, 1}, v);
        });
    });
    art.knob = Art(a, "demo/knob", 100, [] {
        return Paint(48, 48, [](float u, float v, int, int) {
            return Color{1, 0.9f, 0.3f * (1 - v) + 0.2f, Disc(u, v, 0.06f)};
        });
    });
    return art;
}

// Returns the new renderer so that callers can set size, material or rotation. Orders across the
// scene are sky -20, clouds -19, ground 1, trail 2, blocks and glass 3, bird 4, water 5 and burst
// 6.
eng::SpriteRenderer& Picture(eng::World& world, const std::string& name, const eng::Sprite* s,
                             Vec3 at, int order) {
    eng::GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    auto& r = o.AddComponent<eng::SpriteRenderer>();
    r.SetSprite(s);
    r.sortingOrder = order;
    return r;
}

void BuildBackdrop(eng::World& world, const DemoArt& art, eng::AssetLibrary& a) {
    eng::Material& sky = a.GetMaterial("demo/sky");
    sky.pass = eng::MaterialPass::Sky;
    // The id has to be stored before SetFloat below, which reads this field as its key. The other
    // materials follow the same order.
    sky.blendProperty = eng::Material::PropertyToId("_Nublado");
    sky.overlay = art.overcast;
    sky.SetFloat(sky.blendProperty, 0.25f);
    auto& back = Picture(world, "Sky", art.sky, {0, 0, 5}, -20);
    back.drawSize = {30, 12};
    back.material = &sky;

    eng::Material& clouds = a.GetMaterial("demo/clouds");
    clouds.pass = eng::MaterialPass::Scroll;
    clouds.scrollProperty = eng::Material::PropertyToId("_TexturaNubes");
    clouds.SetTextureOffset(clouds.scrollProperty, {0.3f, 0});
    auto& cloudRow = Picture(world, "Clouds", art.clouds, {0, 3.3f, 4}, -19);
    cloudRow.drawSize = {28, 1.6f};
    cloudRow.material = &clouds;

    eng::Material& water = a.GetMaterial("demo/water");
    water.pass = eng::MaterialPass::Scroll;
    water.scrollProperty = eng::Material::PropertyToId("_TexturaAgua");
    water.SetTextureOffset(water.scrollProperty, {0.1f, 0});
    auto& sea = Picture(world, "Water", art.water, {0, -4.7f, 0}, 5);
    sea.drawSize = {28, 1.4f};
    sea.material = &water;
}

void BuildGround(eng::World& world, const DemoArt& art, eng::AssetLibrary& a) {
    eng::SpriteShapeProfile& profile = a.GetProfile("demo/hill");
    profile.fill = art.dirt;
    profile.edge = art.grass;
    profile.edgeHeight = 0.55f;
    eng::Material& ground = a.GetMaterial("demo/ground");
    ground.pass = eng::MaterialPass::Ground;
    ground.dissolveProperty = eng::Material::PropertyToId("_Dissolve");
    ground.tintProperty = eng::Material::PropertyToId("_ColorDiaYNoche");
    ground.snowProperty = eng::Material::PropertyToId("_SnowAmount");
    ground.overlay = art.snow;
    ground.SetFloat(ground.dissolveProperty, 1);
    ground.SetColor(ground.tintProperty, {1, 0.95f, 0.9f, 1});
    ground.SetFloat(ground.snowProperty, 0.5f);

    eng::GameObject& o = world.CreateObject("Ground");
    o.transform().SetPosition({0, -3, 0});
    auto& shape = o.AddComponent<eng::SpriteShape>();
    // The outline starts along the bottom, goes up the right side and returns over the top from
    // right to left. Positions are relative to the object at y = -3, so the hill at 1.4 peaks at
    // -1.6 in the world.
    const Vec3 points[] = {{-13, -3}, {13, -3}, {13, 0.2f}, {4, 0.6f}, {-1, -0.2f}, {-6, 1.4f}, {-13, 0.8f}};
    for (int k = 0; k < 7; ++k) shape.InsertPointAt(k, points[k]);
    // Only the three inner points of the top are curved. As the top runs right to left, the
    // previous point lies towards +x and the next towards -x; equal and opposite tangents keep the
    // line smooth through each point.
    for (int k = 3; k <= 5; ++k) {
        shape.SetTangentMode(k, 1);
        shape.SetLeftTangent(k, {1.6f, 0, 0});
        shape.SetRightTangent(k, {-1.6f, 0, 0});
    }
    shape.SetProfile(&profile);
    shape.material = &ground;
    shape.sortingOrder = 1;
}

void BuildActors(eng::World& world, const DemoArt& art) {
    for (int i = 0; i < 4; ++i) {
        // Two columns and two rows, 0.64 apart: i = 3 lands at x = 3.84, y = -1.46.
        auto& block = Picture(world, "Block", art.wood, {3.2f + 0.64f * static_cast<float>(i % 2),
                                                          -2.1f + 0.64f * static_cast<float>(i / 2), 0}, 3);
        block.transform().SetRotation(static_cast<float>(i) * 4);
    }
    auto& glass = Picture(world, "Glass", art.wood, {4.5f, -0.8f, 0}, 3);
    glass.SetColor({0.6f, 0.85f, 1, 0.55f});
    glass.drawSize = {2.4f, 0.3f};
    glass.transform().SetRotation(-8);

    auto& bird = Picture(world, "Bird", art.bird, {-2.2f, 1.4f, 0}, 4);
    bird.transform().SetRotation(-20);
    auto& trail = bird.gameObject().AddComponent<eng::TrailRenderer>();
    trail.startColor = {1, 1, 1, 0.85f};
    trail.endColor = {1, 1, 1, 0};
    trail.startWidth = 0.3f;
    trail.time = 1.5f;
    trail.sortingOrder = 2;

    eng::GameObject& burst = world.CreateObject("Burst");
    burst.transform().SetPosition({3.5f, -0.6f, 0});
    auto& ps = burst.AddComponent<eng::ParticleSystem>();
    ps.SetFirstFrame(art.spark);
    ps.burstCount = 24;
    ps.speed = 4;
    ps.gravity = 0.4f;
    ps.lifetime = 0.8f;
    ps.startSize = 0.5f;
    ps.endSize = 0.2f;
    ps.startColor = {1, 0.95f, 0.6f, 1};
    ps.endColor = {1, 0.4f, 0.1f, 0.2f};
    ps.loop = true;
    // Equal to the lifetime, so with looping on, a new cycle is due as the last one's particles
    // run out.
    ps.duration = 0.8f;
    ps.sortingOrder = 6;
}

eng::GameObject& UiElement(eng::World& world, const std::string& name, eng::Transform& parent,
                           Vec2 anchor, Vec2 position, Vec2 size) {
    eng::GameObject& o = world.CreateObject(name, &parent);
    o.AddComponent<eng::RectTransform>().Place(anchor, position, size);
    return o;
}

void BuildUi(eng::World& world, const DemoArt& art) {
    eng::GameObject& root = world.CreateObject("Canvas");
    root.AddComponent<eng::Canvas>();
    eng::Transform& canvas = root.transform();

    // Positions are measured from the anchor with y upwards, to the element's centre. This box is
    // 360 wide and centred 190 in, so its left edge sits 10 from the canvas edge.
    eng::GameObject& score = UiElement(world, "Score", canvas, {0, 1}, {190, -40}, {360, 60});
    auto& scoreText = score.AddComponent<eng::Text>();
    scoreText.text = "Score 12 345";
    scoreText.fontSize = 40;
    scoreText.alignment = eng::TextAnchor::MiddleLeft;

    eng::GameObject& play = UiElement(world, "PlayButton", canvas, {1, 0}, {-150, 80}, {220, 90});
    auto& face = play.AddComponent<eng::Image>();
    face.sprite = art.panel;
    face.sliced = true;
    for (float& b : face.border) b = 18;
    auto& button = play.AddComponent<eng::Button>();
    eng::GameObject& label = UiElement(world, "Label", play.transform(), {0.5f, 0.5f}, {0, 0}, {220, 90});
    auto& text = label.AddComponent<eng::Text>();
    text.text = "Play";
    text.fontSize = 44;
    // The listener keeps a reference to the label's Text after this function returns, so the label
    // must live as long as the button can be clicked. Each click swaps the two words.
    button.AddListener([&text] { text.text = text.text == "Play" ? "Again" : "Play"; });

    eng::GameObject& volume = UiElement(world, "Volume", canvas, {0, 0}, {230, 60}, {360, 28});
    volume.AddComponent<eng::Image>().color = {0.1f, 0.1f, 0.15f, 0.6f};
    auto& slider = volume.AddComponent<eng::Slider>();
    // The zero size is only a start: the slider resizes this element through fillRect as its value
    // changes.
    eng::GameObject& fill = UiElement(world, "Fill", volume.transform(), {0, 0}, {0, 0}, {0, 0});
    fill.AddComponent<eng::Image>().color = {0.95f, 0.75f, 0.2f, 1};
    // Keeps the fill out of pointer hits, so a press on it reaches the bar that carries the
    // slider.
    fill.GetComponent<eng::Image>()->raycastTarget = false;
    eng::GameObject& knob = UiElement(world, "Knob", volume.transform(), {0, 0}, {0, 0}, {44, 0});
    auto& knobImage = knob.AddComponent<eng::Image>();
    knobImage.sprite = art.knob;
    knobImage.preserveAspect = true;
    slider.fillRect = fill.GetComponent<eng::RectTransform>();
    slider.handleRect = knob.GetComponent<eng::RectTransform>();
    slider.SetValueWithoutNotify(0.65f);
}

}  // namespace

void BuildTestScene(eng::World& world) {
    eng::AssetLibrary& assets = world.engine().renderer->assets;
    DemoArt art = MakeArt(assets);
    // Declared before the first object is created and alive until the function returns, so the
    // whole scene is built inside it.
    eng::ConstructionScope scope(world);
    eng::GameObject& cam = world.CreateObject("Main Camera");
    // The scene's pictures lie at depths from 0 to 5, all ahead of a camera at z = -10.
    cam.transform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.orthographicSize = 5.4f;
    camera.backgroundColor = {0.5f, 0.75f, 0.95f, 1};
    BuildBackdrop(world, art, assets);
    BuildGround(world, art, assets);
    BuildActors(world, art);
    BuildUi(world, art);
}
