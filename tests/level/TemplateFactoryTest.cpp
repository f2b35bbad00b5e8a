// The shipped templates built through the factory: hierarchy, authored values and the wiring of
// the game components' fields.

#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "LevelFixture.h"
#include "app/TemplateFactory.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/SpriteShapeProfile.h"
#include "engine/render/TrailRenderer.h"
#include "play/Ball.h"
#include "play/ExplosionHabilidad2.h"
#include "play/Objectos.h"
#include "world/Bloques.h"
#include "world/Enemy.h"
#include "world/TanqueExplosivo.h"

namespace {

// Builds objects from the catalogue's templates in a live engine and checks that each comes out
// with its components, authored values and internal pointers in place. Make turns a catalogue
// reference into an instance. The tests then compare the pointers held by a game component with
// what GetComponent finds on that same instance, so a pointer left aimed at the template or at
// another copy would fail. Templates are picked by index, which ties the tests to the order of the
// catalogue's lists. The last test works without the fixture and expects a failed load to end the
// process.
struct FactoryTest : LevelFixture {
    eng::GameObject& Make(const TemplateRef& ref) { return engine.world.Instantiate(*ref.tmpl); }
};

// Identity is checked by address: the same engine must hand back the very object the fixture
// holds, before, during and after the life of a second engine.
TEST_F(FactoryTest, EveryHolderGetsTheSameCatalogueUntilTheEngineGoes) {
    EXPECT_EQ(GameContent::Catalogue(engine), &catalogue);
    // Remembered before the second engine exists, so the last check can show that loading and
    // dropping another catalogue left this one's sprites alone.
    const void* sprite = catalogue.contenedorTipoBloques[0].spriteBase.sprite;
    ASSERT_NE(sprite, nullptr);
    {
        // The inner block ends this engine's life before the final checks, so they also cover its
        // teardown.
        eng::Engine other(HeadlessOptions());
        // A second live engine has its own sprites, so its own catalogue.
        EXPECT_NE(GameContent::Catalogue(other), &catalogue);
    }
    EXPECT_EQ(GameContent::Catalogue(engine), &catalogue);
    EXPECT_EQ(catalogue.contenedorTipoBloques[0].spriteBase.sprite, sprite);
}

// The loops use EXPECT so that one run reports every broken reference by name. The material is an
// ASSERT because it is dereferenced on the next line.
TEST_F(FactoryTest, EveryReferenceIsResolved) {
    for (const auto& t : catalogue.prefapsObjectos) EXPECT_NE(t.tmpl, nullptr) << t.name;
    for (const auto& t : catalogue.prefaps) EXPECT_NE(t.tmpl, nullptr) << t.name;
    for (const auto& e : catalogue.ObjectDictonary) EXPECT_NE(e.prefap.tmpl, nullptr);
    for (const auto& s : catalogue.audiosEfectos) EXPECT_NE(s.clip, nullptr) << s.name;
    ASSERT_NE(catalogue.materialDissolve.material, nullptr);
    const eng::Material& dissolve = *catalogue.materialDissolve.material;
    EXPECT_EQ(dissolve.pass, eng::MaterialPass::Ground);
    EXPECT_EQ(dissolve.dissolveProperty, eng::Material::PropertyToId("_Dissolve"));
    EXPECT_EQ(catalogue.materialAgua.material->pass, eng::MaterialPass::Scroll);
    EXPECT_EQ(catalogue.materialAgua.material->scrollProperty,
              eng::Material::PropertyToId("_TexturaAgua"));
    EXPECT_EQ(catalogue.materialFondo.material->pass, eng::MaterialPass::Sky);
    const auto& look = catalogue.niveles[0].posicionesSpriteShapes[0].spriteShapeRender;
    // A profile is looked up by engine and authored look. Its fill and edge must be the same
    // sprites the level data points to, not merely equal ones.
    const eng::SpriteShapeProfile* profile = GameContent::Profile(engine, look);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->fill, look.fill.sprite);
    EXPECT_EQ(profile->edge, look.edge.sprite);
}

// The instance holds polygon, circle and box colliders side by side, and the component needs a
// pointer to each of them.
TEST_F(FactoryTest, BlockIsWiredToItsOwnComponents) {
    eng::GameObject& o = Make(catalogue.prefapsObjectos[0]);
    auto* b = o.GetComponent<Bloques>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->spriteRenderer, o.GetComponent<eng::SpriteRenderer>());
    EXPECT_EQ(b->rb, o.GetComponent<eng::Rigidbody2D>());
    EXPECT_EQ(b->polygonCollider, o.GetComponent<eng::PolygonCollider2D>());
    EXPECT_EQ(b->circleCollider, o.GetComponent<eng::CircleCollider2D>());
    EXPECT_EQ(b->boxCollider, o.GetComponent<eng::BoxCollider2D>());
    EXPECT_EQ(b->spritesDeParticulas, catalogue.FindFondos("debris"));
    EXPECT_NE(b->spriteRenderer->sortingOrder, 0);
    // A new block has its box switched off and its body asleep, so a change to the template that
    // enables either one shows up here.
    EXPECT_FALSE(b->boxCollider->enabled());
    EXPECT_EQ(b->polygonCollider->points().size(), 3u);
    EXPECT_TRUE(b->rb->IsSleeping());
}

TEST_F(FactoryTest, EnemyEyesAreTheChildsRenderer) {
    eng::GameObject& o = Make(catalogue.prefapsObjectos[1]);
    auto* e = o.GetComponent<Enemy>();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(o.transform().childCount(), 2);  // the eyes, then the sparkles of its knock-out
    EXPECT_EQ(e->spriteRendererOjos,
              o.transform().GetChild(0)->gameObject().GetComponent<eng::SpriteRenderer>());
    EXPECT_EQ(e->spriteRenderer, o.GetComponent<eng::SpriteRenderer>());
    // Both pointers have the same type, so a lookup that stopped at the first renderer would give
    // the body's for the eyes. This check catches that.
    EXPECT_NE(e->spriteRenderer, e->spriteRendererOjos);
    EXPECT_EQ(e->circleCollider2D, o.GetComponent<eng::CircleCollider2D>());
    EXPECT_EQ(e->rb, o.GetComponent<eng::Rigidbody2D>());
}

// The effector acts through a collider that is both a trigger and marked for effector use. The box
// is a separate collider with its own pointer.
TEST_F(FactoryTest, TankCircleIsTheEffectorsBlastArea) {
    eng::GameObject& o = Make(catalogue.prefapsObjectos[2]);
    auto* t = o.GetComponent<TanqueExplosivo>();
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->collider2d, nullptr);
    EXPECT_TRUE(t->collider2d->isTrigger());
    EXPECT_TRUE(t->collider2d->usedByEffector());
    EXPECT_EQ(t->pointEffector2D, o.GetComponent<eng::PointEffector2D>());
    EXPECT_EQ(t->pointEffector2D->forceMode, eng::EffectorForceMode::InverseLinear);
    EXPECT_EQ(t->boxCollider2D, o.GetComponent<eng::BoxCollider2D>());
    EXPECT_EQ(t->spritesAnim, catalogue.FindFondos("explosion_tank"));
}

// The two colliders are told apart by their trigger flag, so swapping the two pointers would fail
// both flag checks.
TEST_F(FactoryTest, CharacterSolidCircleIsColAndTriggerIsColHabilidad) {
    eng::GameObject& o = Make(catalogue.prefaps[2]);
    auto* b = o.GetComponent<Ball>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(o.tag, "Explosiones");
    ASSERT_NE(b->col, nullptr);
    ASSERT_NE(b->colHabilidad, nullptr);
    EXPECT_FALSE(b->col->isTrigger());
    // The same radius, 0.45, is what a restart has to give back to a character whose circle was
    // changed by an ability.
    EXPECT_FLOAT_EQ(b->col->radius(), 0.45f);
    EXPECT_TRUE(b->colHabilidad->isTrigger());
    EXPECT_EQ(b->trailRenderer, o.GetComponent<eng::TrailRenderer>());
    EXPECT_EQ(b->particulasRastreo, o.GetComponentInChildren<eng::ParticleSystem>());
    // Needed beside the comparison above, which would also pass if the pointer and the lookup were
    // both null.
    EXPECT_NE(b->particulasRastreo, nullptr);
    EXPECT_EQ(b->pointEffector, o.GetComponent<eng::PointEffector2D>());
    EXPECT_TRUE(b->rb->isKinematic());
}

TEST_F(FactoryTest, EffectObjectsCarryTheirParts) {
    eng::GameObject& bomb = Make(catalogue.ObjectDictonary[1].prefap);
    auto* e = bomb.GetComponent<ExplosionHabilidad2>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->explosion, catalogue.FindFondos("explosion_bomb"));
    EXPECT_EQ(e->col, bomb.GetComponent<eng::CircleCollider2D>());
    EXPECT_EQ(e->trailRenderer, bomb.GetComponent<eng::TrailRenderer>());
    eng::GameObject& banana = Make(catalogue.ObjectDictonary[2].prefap);
    auto* b = banana.GetComponent<Objectos>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rb, banana.GetComponent<eng::Rigidbody2D>());
    eng::GameObject& splash = Make(catalogue.ObjectDictonary[0].prefap);
    auto* p = splash.GetComponent<eng::ParticleSystem>();
    ASSERT_NE(p, nullptr);
    // The splash switches itself off when it finishes instead of being destroyed, so the object
    // can be used again.
    EXPECT_EQ(p->stopAction, eng::ParticleStopAction::Disable);
    EXPECT_EQ(p->burstCount, 24);
    ASSERT_EQ(p->frames.size(), 1u);
    EXPECT_NE(p->frames[0], nullptr);
}

TEST_F(FactoryTest, GroundShapeUsesTheDissolveMaterial) {
    eng::GameObject& o = Make(catalogue.prefaps[3]);
    auto* shape = o.GetComponent<eng::SpriteShape>();
    ASSERT_NE(shape, nullptr);
    // The pointer must be the catalogue's own material: a fade written to that material reaches
    // the shape only if it is shared and not copied.
    EXPECT_EQ(shape->material, catalogue.materialDissolve.material);
    ASSERT_NE(shape->profile(), nullptr);
    EXPECT_NE(shape->profile()->fill, nullptr);
}

TEST_F(FactoryTest, RegisteredMakerRunsAfterTheChildrenExist) {
    // Stays at -1 if the maker is never called, which the final comparison with 2 tells apart from
    // a call made before the children exist, which would give 0.
    int children = -1;
    TemplateFactory::Register("BotonesNiveles",
                              [&](eng::GameObject& o, const ComponentDesc&,
                                  const TemplateFactory::Context& c) {
                                  children = o.transform().childCount();
                                  EXPECT_EQ(&c.catalogue, &catalogue);
                              });
    Make(catalogue.prefaps[1]);
    EXPECT_EQ(children, 2);
    // The registered lambda refers to the local variable children and to this test, so it has to
    // be removed before the test returns.
    TemplateFactory::Unregister("BotonesNiveles");
}

}  // namespace

namespace {

TEST(GameContentDeathTest, AContentFaultEndsTheProgramWithItsMessage) {
    eng::EngineOptions o = HeadlessOptions();
    o.assetFolder = "/nonexistent/tirachinas-assets";
    // The engine is built inside the statement because the death test runs it in a child process.
    // That process must exit with code 2 and print a message matching the pattern on its error
    // stream.
    EXPECT_EXIT(
        {
            eng::Engine engine(o);
            GameContent::Load(engine);
        },
        ::testing::ExitedWithCode(2), "content fault: .*catalogue.json");
}

}  // namespace
