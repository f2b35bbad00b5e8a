// The ground-shape sequence: the old shapes sink, the new ones are rebuilt while hidden and
// rise, the slingshot travels to its place and records its anchor only on arrival, and the
// dissolve fades out and back in.

#include "PoolFixture.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"
#include "play/Honda.h"

namespace {

// Runs the ground-change coroutine on five pooled shapes and samples heights, active flags,
// collider points, slingshot and dissolve value at chosen moments. A test adds its levels with
// Nivel, then calls MakePool, raises shapes if it needs them, and calls Start before letting time
// pass with Run. Run times add up, so each check belongs to the sum of the runs before it. The
// level number, the slingshot pointer and the dissolve material are shared with the code under
// test. Puntos supplies outlines whose tangents all differ within a list, so a mixed-up index or
// side is noticed.
PosicionesSpriteShapePoint Puntos(float dx) {
    PosicionesSpriteShapePoint p;
    p.shapeTangentMode = {0, 1, 2, 1};
    p.posiciones = {{-20 + dx, -30, 0}, {-20 + dx, -8, 0}, {5 + dx, -6, 0}, {30 + dx, -30, 0}};
    p.leftTangent = {{-1, 0, 0}, {-2, 0.5f, 0}, {-3, 1, 0}, {-4, 0, 0}};
    p.rightTangent = {{1, 0, 0}, {2, -0.5f, 0}, {3, 0.25f, 0}, {4, 1, 0}};
    return p;
}

struct TerrainTest : PoolFixture {
    eng::GameObject& hondaFrame = engine.world.CreateObject("honda");
    eng::GameObject& anchor = engine.world.CreateObject("anchor", &hondaFrame.transform());
    eng::GameObject& tutorial = engine.world.CreateObject("tutorial");
    CanvasGameManager& gm = *CanvasGameManager::gm;
    Honda& honda = statics.AddComponent<Honda>();
    eng::Material& material = *catalogue.materialDissolve.material;
    int dissolve = eng::Material::PropertyToId("_Dissolve");

    TerrainTest() {
        anchor.transform().SetLocalPosition({0.5f, 2, 0});
        hondaFrame.transform().SetPosition({-25, 25, 0});
        // The anchor is a child of the frame, so its world position follows the frame as it
        // travels.
        honda.posicionAnchor = &anchor.transform();
        Honda::honda = &honda;
        gm.honda = &hondaFrame;
        gm.spriteTutorial = &tutorial.AddComponent<eng::SpriteRenderer>();
        gm.dissolve = dissolve;
        // The shape and collider lists run in parallel: entry i of both belongs to the same
        // object. Five are made although the tests use at most four, so there is a spare that must
        // stay hidden.
        for (int i = 0; i < 5; ++i) {
            eng::GameObject& o = engine.world.Instantiate(*catalogue.prefaps[3].tmpl);
            o.transform().SetPosition({0, -25, 0});
            o.SetActive(false);
            gm.spriteShape.push_back(o.GetComponent<eng::SpriteShape>());
            gm.spriteShapeEdgesColliders.push_back(o.GetComponent<eng::EdgeCollider2D>());
        }
        // Starts fully visible, so a later 0 can only come from the fade.
        material.SetFloat(dissolve, 1);
    }
    // The slingshot belongs to this fixture's world, so the static pointer is cleared before the
    // base class takes that world down.
    ~TerrainTest() override { Honda::honda = nullptr; }

    // puntosColision needs at least one entry per shape, since it is indexed without a check.
    // Entry i is the number of collider points shape i gets.
    NivelesSo& Nivel(int formas, std::vector<size_t> puntosColision) {
        NivelesSo& n = AddLevel(1, 1, 0);
        for (int i = 0; i < formas; ++i) {
            n.posicionesSpriteShapePoints.push_back(Puntos(static_cast<float>(i) * 60));
            PosicionesSpriteShape s;
            s.spriteShapeRender = catalogue.niveles[0].posicionesSpriteShapes[0].spriteShapeRender;
            for (size_t k = 0; k < puntosColision[static_cast<size_t>(i)]; ++k)
                s.colliderEdges.push_back({static_cast<float>(k), -8});
            // Gives each shape its own order, so two shapes get 2 and 3 and a test can see which
            // data went to which object.
            s.sortingOrder = 2 + i;
            n.posicionesSpriteShapes.push_back(s);
        }
        n.posicionHonda = {-24, -4, 0};
        return n;
    }
    eng::GameObject& Forma(int i) { return gm.spriteShape[static_cast<size_t>(i)]->gameObject(); }
    float Altura(int i) { return Forma(i).transform().position().y; }
    // Puts shapes where a level in play has them, at height 0 and active, so that there is
    // something to sink.
    void Raise(int formas) {
        for (int i = 0; i < formas; ++i) {
            Forma(i).transform().SetPosition({0, 0, 0});
            Forma(i).SetActive(true);
        }
    }
    // As the next-level action does: the sequence starts while the old level is current.
    void Start(int nivelSiguiente) {
        gm.StartRoutine(gm.CorutinaSpriteShape());
        LevelManager::nivel = nivelSiguiente;
    }
};

// The samples fall at 0.75, 1.05, 1.75 and 2.45 s: all four are down, all are hidden, two are back
// on but still near the bottom, and those two are up at 0.
TEST_F(TerrainTest, FourShapesSinkAndOnlyTheNewLevelsTwoRise) {
    Nivel(4, {2, 2, 2, 2});
    Nivel(2, {3, 1});
    MakePool();
    Raise(4);
    Start(2);
    Run(0.75f);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Altura(i), -25) << i;
    Run(0.3f);
    // Rebuilt while hidden: every shape object is off.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Forma(i).activeSelf()) << i;
    Run(0.7f);
    EXPECT_TRUE(Forma(0).activeSelf());
    EXPECT_TRUE(Forma(1).activeSelf());
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(Forma(i).activeSelf()) << i;
        EXPECT_FLOAT_EQ(Altura(i), -25) << i;
    }
    EXPECT_LT(Altura(0), -20);
    Run(0.7f);
    EXPECT_FLOAT_EQ(Altura(0), 0);
    EXPECT_FLOAT_EQ(Altura(1), 0);
    EXPECT_EQ(gm.spriteShape[0]->sortingOrder, 2);
    EXPECT_EQ(gm.spriteShape[1]->sortingOrder, 3);
}

TEST_F(TerrainTest, EveryPointGetsItsPositionModeAndBothTangents) {
    Nivel(1, {2});
    const NivelesSo& nuevo = Nivel(2, {3, 1});
    MakePool();
    Start(2);
    // At 1.1 s the new points are in place although the shapes have not risen yet, so the data can
    // be compared without waiting for the whole sequence.
    Run(1.1f);
    for (int i = 0; i < 2; ++i) {
        const eng::SpriteShape& forma = *gm.spriteShape[static_cast<size_t>(i)];
        const PosicionesSpriteShapePoint& p = nuevo.posicionesSpriteShapePoints[static_cast<size_t>(i)];
        ASSERT_EQ(forma.GetPointCount(), 4);
        for (int k = 0; k < 4; ++k) {
            const auto ku = static_cast<size_t>(k);
            const eng::SplinePoint& s = forma.GetPoint(k);
            EXPECT_EQ(s.position, p.posiciones[ku]);
            EXPECT_EQ(static_cast<int>(s.mode), p.shapeTangentMode[ku]);
            // Linear points keep their tangents too.
            EXPECT_EQ(s.leftTangent, p.leftTangent[ku]) << i << " " << k;
            EXPECT_EQ(s.rightTangent, p.rightTangent[ku]) << i << " " << k;
        }
        EXPECT_EQ(forma.profile(),
                  GameContent::Profile(engine, catalogue.niveles[0].posicionesSpriteShapes[0].spriteShapeRender));
    }
}

TEST_F(TerrainTest, AShapeWithOneColliderPointIsDrawnWithoutCollider) {
    Nivel(2, {2, 2});
    Nivel(2, {3, 1});
    MakePool();
    // Gives the second collider three points of an earlier shape, so the check below proves they
    // are replaced and not just left behind a disabled collider.
    gm.spriteShapeEdgesColliders[1]->SetPoints({{0, 0}, {5, 5}, {9, 0}});
    Start(2);
    Run(2.5f);
    const eng::EdgeCollider2D& con = *gm.spriteShapeEdgesColliders[0];
    const eng::EdgeCollider2D& sin = *gm.spriteShapeEdgesColliders[1];
    EXPECT_TRUE(con.enabled());
    EXPECT_EQ(con.points().size(), 3u);
    EXPECT_FALSE(sin.enabled());
    ASSERT_EQ(sin.points().size(), 2u);
    EXPECT_EQ(sin.points()[0], eng::Vec2(-0.5f, 0));
    EXPECT_EQ(sin.points()[1], eng::Vec2(0.5f, 0));
    EXPECT_TRUE(Forma(1).activeSelf());
    EXPECT_FLOAT_EQ(Altura(1), 0);
}

TEST_F(TerrainTest, SlingshotRecordsItsAnchorOnlyWhenItsMoveCompletes) {
    Nivel(1, {2});
    const NivelesSo& nuevo = Nivel(1, {2});
    MakePool();
    // A value no slingshot position here could give, so any early write to the anchor is seen.
    honda.anchorPos = {99, 99};
    Start(2);
    // The two samples, at 2.45 s and 2.55 s, close in on the moment of arrival: still above its
    // place at the first, exactly on it at the second.
    Run(2.45f);
    EXPECT_EQ(honda.anchorPos, eng::Vec2(99, 99));
    EXPECT_GT(hondaFrame.transform().position().y, nuevo.posicionHonda.y);
    Run(0.1f);
    EXPECT_EQ(hondaFrame.transform().position(), nuevo.posicionHonda);
    // The anchor is the frame's place plus the child's offset: -24 + 0.5 = -23.5 across and -4 + 2
    // = -2 up.
    EXPECT_NEAR(honda.anchorPos.x, nuevo.posicionHonda.x + 0.5f, 1e-4f);
    EXPECT_NEAR(honda.anchorPos.y, nuevo.posicionHonda.y + 2, 1e-4f);
}

// The samples add up to 0.5, 1.05, 2.4, 2.9 and 3.5 s: part faded, gone, still gone, part
// returned, and fully back at 1.
TEST_F(TerrainTest, DissolveFadesOutAtOnceAndBackInFromTwoAndAQuarter) {
    Nivel(1, {2});
    MakePool();
    Start(1);
    Run(0.5f);
    EXPECT_GT(material.GetFloat(dissolve), 0);
    EXPECT_LT(material.GetFloat(dissolve), 1);
    Run(0.55f);
    EXPECT_FLOAT_EQ(material.GetFloat(dissolve), 0);
    Run(1.35f);
    EXPECT_FLOAT_EQ(material.GetFloat(dissolve), 0);
    Run(0.5f);
    EXPECT_GT(material.GetFloat(dissolve), 0);
    Run(0.6f);
    EXPECT_FLOAT_EQ(material.GetFloat(dissolve), 1);
}

TEST_F(TerrainTest, ShapesAlreadySunkAreNotMovedAgain) {
    Nivel(2, {2, 2});
    MakePool();
    // -10 is neither the raised height 0 nor the sunk height -25, so a move in either direction
    // would show. The shape is also inactive, as Raise is not called.
    Forma(0).transform().SetPosition({0, -10, 0});  // caught half-way by a cut-short run
    Start(1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Altura(0), -10);
}

}  // namespace
