#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/SpriteShapeProfile.h"
#include "engine/render/TrailRenderer.h"

namespace eng::testing {
namespace {

using EffectsTest = RenderFixture;

float TriangleArea(const std::vector<Vec2>& p, const std::vector<int>& idx) {
    float sum = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vec2 a = p[static_cast<size_t>(idx[i])], b = p[static_cast<size_t>(idx[i + 1])],
             c = p[static_cast<size_t>(idx[i + 2])];
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return sum;
}

TEST(ShapeMeshTest, TrianglesCoverConcaveOutlinesEitherWayRound) {
    // An L shape of area 3, and a ground-like outline with a dip.
    std::vector<std::vector<Vec2>> outlines = {
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
        {{-5, -3}, {5, -3}, {5, 1}, {2, 1}, {1, -1}, {-1, -1}, {-2, 2}, {-5, 2}},
    };
    for (auto outline : outlines) {
        float area = std::fabs(SignedArea2(outline)) / 2;
        for (int turn = 0; turn < 2; ++turn) {
            std::vector<int> tris = Triangulate(outline);
            EXPECT_EQ(tris.size(), (outline.size() - 2) * 3);
            EXPECT_NEAR(TriangleArea(outline, tris), area, 1e-3f);
            std::reverse(outline.begin(), outline.end());
        }
        // Cut into cells, the pieces still cover the body, and every uv stays inside one copy.
        ShapeMesh mesh = BuildFillMesh(outline, {0.7f, 0.7f});
        std::vector<Vec2> points;
        for (const auto& v : mesh.vertices) {
            points.push_back(v.position);
            EXPECT_GE(v.uv.x, -1e-4f);
            EXPECT_LE(v.uv.x, 1 + 1e-4f);
            EXPECT_GE(v.uv.y, -1e-4f);
            EXPECT_LE(v.uv.y, 1 + 1e-4f);
        }
        EXPECT_NEAR(TriangleArea(points, mesh.indices), area, 1e-2f);
    }
}

TEST(ShapeMeshTest, DegenerateOutlinesGiveValidIndicesOrNone) {
    const std::vector<std::vector<Vec2>> outlines = {
        {},
        {{1, 1}, {1, 1}, {1, 1}, {1, 1}},        // one point repeated
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},        // a line
        {{0, 0}, {2, 2}, {2, 0}, {0, 2}},        // a bow tie that crosses itself
        {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}},  // a doubled corner
    };
    for (const auto& outline : outlines) {
        std::vector<int> tris = Triangulate(outline);
        EXPECT_EQ(tris.size() % 3, 0u);
        for (int i : tris) {
            EXPECT_GE(i, 0);
            EXPECT_LT(i, static_cast<int>(outline.size()));
        }
        ShapeMesh mesh = BuildFillMesh(outline, {1, 1});
        for (int i : mesh.indices) EXPECT_LT(i, static_cast<int>(mesh.vertices.size()));
    }
    std::vector<Vec2> doubled = outlines[4];
    EXPECT_NEAR(TriangleArea(doubled, Triangulate(doubled)), 4, 1e-4f);
}

TEST_F(EffectsTest, SpriteShapeFillsItsBodyAndCurvesThroughTangents) {
    GameObject& o = engine->world.CreateObject("Ground");
    o.transform().SetPosition({0, -1, 0});
    auto& shape = o.AddComponent<SpriteShape>();
    const Vec3 corners[] = {{-4, -3, 0}, {4, -3, 0}, {4, 2, 0}, {-4, 2, 0}};
    for (int k = 0; k < 4; ++k) shape.InsertPointAt(k, corners[k]);
    shape.color = {0, 1, 0, 1};
    EXPECT_EQ(shape.Outline().size(), 4u);
    const Bitmap& f = Frame();
    EXPECT_TRUE(Near(f.At(100, 60), 0, 255, 0));   // inside, world (0, -1)
    EXPECT_TRUE(Near(f.At(100, 25), 0, 0, 255));   // above the top at world y 1
    EXPECT_TRUE(Near(f.At(150, 60), 0, 0, 255));   // right of x = 4
    // Bulge the top edge upward with continuous tangents at its two ends.
    shape.SetTangentMode(2, 1);
    shape.SetTangentMode(3, 1);
    shape.SetRightTangent(2, {-2, 3, 0});
    shape.SetLeftTangent(3, {2, 3, 0});
    EXPECT_GT(shape.Outline().size(), 4u);
    EXPECT_TRUE(Near(Frame().At(100, 25), 0, 255, 0));
}

TEST_F(EffectsTest, GroundMaterialDissolvesTheShape) {
    GameObject& o = engine->world.CreateObject("Ground");
    auto& shape = o.AddComponent<SpriteShape>();
    const Vec3 corners[] = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
    for (int k = 0; k < 4; ++k) shape.InsertPointAt(k, corners[k]);
    shape.color = {1, 0, 0, 1};
    Material m("ground", MaterialPass::Ground);
    m.dissolveProperty = Material::PropertyToId("_Dissolve");
    shape.material = &m;
    EXPECT_TRUE(Near(Frame().At(100, 50), 255, 0, 0));  // unset: whole
    m.SetFloat("_Dissolve", 0);
    EXPECT_TRUE(Near(Frame().At(100, 50), 0, 0, 255));
}

TEST_F(EffectsTest, ParticleBurstEndsAndSwitchesItsObjectOff) {
    GameObject& o = engine->world.CreateObject("Burst");
    o.SetActive(false);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.burstCount = 10;
    ps.lifetime = 0.5f;
    ps.duration = 0.2f;
    ps.stopAction = ParticleStopAction::Disable;
    o.SetActive(true);
    EXPECT_EQ(ps.particleCount(), 10);
    for (int i = 0; i < 20; ++i) engine->Frame(1.0f / 60);
    EXPECT_TRUE(o.activeSelf());
    for (int i = 0; i < 30; ++i) engine->Frame(1.0f / 60);
    EXPECT_FALSE(o.activeSelf());
    // Taken again, it plays again; Clear empties it at once.
    o.SetActive(true);
    EXPECT_EQ(ps.particleCount(), 10);
    ps.Clear();
    ps.Stop();
    EXPECT_FALSE(ps.isAlive());
}

// A pooled effect switched off mid-burst and taken again elsewhere shows only its new burst:
// the old particles must not come back frozen where they were.
TEST_F(EffectsTest, ASwitchedOffEffectKeepsNoParticlesForItsNextUse) {
    GameObject& o = engine->world.CreateObject("Burst");
    o.SetActive(false);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.burstCount = 1;
    ps.speed = 0;
    ps.gravity = 0;
    ps.startSize = ps.endSize = 2;
    ps.endColor = ps.startColor;
    ps.lifetime = 10;
    ps.SetFirstFrame(Square("red", 255, 0, 0));
    o.SetActive(true);
    EXPECT_TRUE(Near(Frame().At(100, 50), 255, 0, 0));  // the burst where it was made
    o.SetActive(false);
    o.transform().SetPosition({40, 0, 0});
    o.SetActive(true);
    EXPECT_TRUE(Near(Frame().At(100, 50), 0, 0, 255));  // nothing left behind
}

TEST_F(EffectsTest, ParticlesShowTheirFirstFrameAndFallUnderGravity) {
    GameObject& o = engine->world.CreateObject("Burst");
    o.SetActive(false);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.burstCount = 1;
    ps.speed = 0;
    ps.gravity = 1;
    ps.startSize = ps.endSize = 2;
    ps.endColor = ps.startColor;
    ps.lifetime = 10;
    ps.SetFirstFrame(Square("red", 255, 0, 0));
    o.SetActive(true);
    EXPECT_TRUE(Near(Frame().At(100, 50), 255, 0, 0));
    for (int i = 0; i < 60; ++i) engine->Frame(1.0f / 60);  // about 4.9 units down
    EXPECT_TRUE(Near(Frame().At(100, 50), 0, 0, 255));
    EXPECT_TRUE(Near(Frame().At(100, 96), 255, 0, 0));
}

// Weather: a looping system that starts prewarmed fills its whole box at once, as if it had
// been falling for a lifetime already, and keeps about rate x lifetime particles alive.
TEST_F(EffectsTest, APrewarmedLoopStartsFullAcrossItsBox) {
    GameObject& o = engine->world.CreateObject("Snow");
    o.SetActive(false);
    o.transform().SetPosition({0, 5, 0});
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.loop = true;
    ps.prewarm = true;
    ps.burstCount = 0;
    ps.rateOverTime = 10;
    ps.duration = 1;
    ps.lifetime = 4;
    ps.direction = {0, -1};
    ps.spreadDegrees = 0;
    ps.speed = 2.5f;
    ps.speedSpread = 0;
    ps.emitBox = {9, 0};
    ps.maxParticles = 100;
    ps.startSize = ps.endSize = 0.6f;
    ps.endColor = ps.startColor;
    ps.SetFirstFrame(Square("white", 255, 255, 255));
    o.SetActive(true);
    EXPECT_NEAR(ps.particleCount(), 40, 3);
    // Flakes at every height of the 10-unit fall, from the left of the box to its right.
    const Bitmap& f = Frame();
    int rows[4] = {}, columns[2] = {};
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (!Near(f.At(x, y), 255, 255, 255)) continue;
            ++rows[y / 25];
            ++columns[x / 100];
        }
    }
    for (int r : rows) EXPECT_GT(r, 0);
    for (int c : columns) EXPECT_GT(c, 0);
}

TEST_F(EffectsTest, TrailFollowsTheObjectAndForgetsOldPoints) {
    GameObject& o = engine->world.CreateObject("Flyer");
    auto& trail = o.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.startWidth = trail.endWidth = 1;
    trail.startColor = trail.endColor = {1, 1, 0, 1};
    for (int i = 0; i <= 20; ++i) {
        o.transform().SetPosition({-6 + 0.3f * static_cast<float>(i), 0, 0});
        engine->Frame(1.0f / 60);
    }
    EXPECT_EQ(trail.pointCount(), 21);
    const Bitmap& f = Frame();
    EXPECT_TRUE(Near(f.At(60, 50), 255, 255, 0));  // world x -4, behind the object
    EXPECT_TRUE(Near(f.At(60, 40), 0, 0, 255));    // a unit-wide ribbon
    // Standing still for longer than `time` leaves only the newest point.
    for (int i = 0; i < 40; ++i) engine->Frame(1.0f / 60);
    EXPECT_EQ(trail.pointCount(), 1);
    EXPECT_TRUE(Near(Frame().At(60, 50), 0, 0, 255));
    trail.Clear();
    EXPECT_EQ(trail.pointCount(), 0);
}

// A trail a few frames old already narrows and fades all the way to its tail: a fast shot's
// first moments show a tapering streak, not a flat band.
TEST_F(EffectsTest, AYoungTrailTapersAndFadesAlongItsWholeLength) {
    GameObject& o = engine->world.CreateObject("Flyer");
    auto& trail = o.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.startWidth = 2;
    trail.endWidth = 0;
    trail.startColor = {1, 1, 0, 1};
    trail.endColor = {1, 1, 0, 0};
    for (float x : {-6.0f, -1.0f, 4.0f}) {
        o.transform().SetPosition({x, 0, 0});
        engine->Frame(1.0f / 60);
    }
    const Bitmap& f = Frame();
    // 10 pixels a unit, x 0 at pixel 100, y 0 at pixel 50.
    const uint8_t* near = f.At(130, 44);            // x 3: nearly two units wide
    EXPECT_GT(near[0], 200);
    EXPECT_LT(near[2], 60);
    EXPECT_TRUE(Near(f.At(45, 44), 0, 0, 255));     // x -5.5: a sliver
    const uint8_t* tail = f.At(45, 50);
    EXPECT_GT(tail[2], 150);                         // and nearly see-through
}

}  // namespace
}  // namespace eng::testing
