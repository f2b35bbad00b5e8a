/*
 * Drives the slingshot with a simulated finger and checks what it does to the pouch, the loaded
 * character, the camera, the character bar, the aiming dots and the elastic's sound. A character
 * has to be loaded before a drag can aim it; the drag sets the pull and its speed, and the release
 * then either launches the character or cancels and sends the pouch back to rest. The outcome is
 * read from gm->spawn, which stays at 3 on a cancel and drops to 2 on the first shot. Frames last
 * 0.02 s, one physics step each, so the waits are counts of steps. Some tests write the
 * slingshot's measured fields between drag and release to reach an exact threshold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "camera/Camara.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "match/CanvasGameManager.h"
#include "play/Ball.h"
#include "play/Honda.h"
#include "play/PlayFixture.h"
#include "progress/Ads.h"

namespace {

using HondaTest = PlayFixture;

// Both points are in world space, so the result is the length of the pull wherever the slingshot
// stands.
float DistanciaAlAnchor(const Honda& h) {
    return (h.transform().position().xy() - h.anchorPos).Magnitude();
}

// Holds only for the first shot out of a queue of three: the count has gone from 3 to 2 and the
// character no longer hangs from the pouch.
bool Lanzado(const PlayFixture&, const Ball& b, const CanvasGameManager& gm) {
    return gm.spawn == 2 && b.transform().parent() == nullptr;
}

// The finger goes 5 units out, so the pouch must stop at 3 along the same unit direction, (-4, 3)
// / 5 = (-0.8, 0.6).
TEST_F(HondaTest, APullBeyondTheRadiusStaysOnItsCircleAtFullPower) {
    Cargar(0);
    Arrastrar({-4, 3});
    EXPECT_NEAR(DistanciaAlAnchor(*honda), 3, 1e-3);
    eng::Vec2 dir = (honda->transform().position().xy() - honda->anchorPos).Normalized();
    EXPECT_NEAR(dir.x, -0.8f, 1e-3);
    EXPECT_NEAR(dir.y, 0.6f, 1e-3);
    EXPECT_NEAR(honda->force, ads->potenciaHondaMaxima, 1e-3);
}

// Speed runs from 5 at no pull to the maximum at a squared pull of 9, so half the radius gives
// only a quarter of the gain: 17 / 4 = 4.25 above 5.
TEST_F(HondaTest, SpeedGrowsWithTheSquareOfThePull) {
    Cargar(0);
    ads->potenciaHondaMaxima = 22;
    Frames(1);
    honda->potenciaHondaMaxima = 22;
    Arrastrar({-1.5f, 0});
    EXPECT_NEAR(honda->force, 9.25f, 1e-3);  // 5 - (5 - 22) / 9 x 2.25
    Arrastrar({-0.001f, 0});
    EXPECT_NEAR(honda->force, 5, 1e-3);
}

TEST(HondaDownwardPull, TheBandIncludesBothEnds) {
    struct Caso {
        float rotacion;
        bool abajo;
    };
    // The band is closed, from -290 to -238; the cases a hundredth of a degree beyond each end pin
    // both comparisons. Angles are not wrapped, so -360 and 0 are tested as they stand.
    for (Caso c : {Caso{-238, true}, Caso{-290, true}, Caso{-270, true}, Caso{-237.99f, false},
                   Caso{-290.01f, false}, Caso{-180, false}, Caso{0, false}, Caso{-360, false}}) {
        EXPECT_EQ(Honda::TiroHaciaAbajo(c.rotacion), c.abajo) << c.rotacion;
    }
}

// Directions of the finger from the anchor, in degrees counter-clockwise from straight right.
class HondaDownwardDrag : public PlayFixture, public ::testing::WithParamInterface<float> {};

TEST_P(HondaDownwardDrag, CapsThePullAndSpeedInsideTheBandOnly) {
    float grados = GetParam();
    // The sling's rotation is the finger's angle minus 180, so the band of -290 to -238 becomes
    // -110 to -58 here.
    bool abajo = grados <= -58 && grados >= -110;
    Cargar(0);
    float r = grados * eng::kDegToRad;
    Arrastrar({2.5f * std::cos(r), 2.5f * std::sin(r)});
    // Inside the band the pull of 2.5 is cut to a radius of 0.5 and the speed stays at its
    // minimum, which makes a straight downward shot impossible.
    if (abajo) {
        EXPECT_FLOAT_EQ(honda->force, 5);
        EXPECT_FLOAT_EQ(honda->radio, 0.5f);
        EXPECT_NEAR(DistanciaAlAnchor(*honda), 0.5f, 1e-3);
        EXPECT_FLOAT_EQ(honda->transform().rotation(), 0);
        Soltar();  // the last measured pull is 0.25 squared: a cancel
        EXPECT_EQ(gm->spawn, 3);
    } else {
        EXPECT_FLOAT_EQ(honda->radio, 3);
        EXPECT_NEAR(DistanciaAlAnchor(*honda), 2.5f, 1e-3);
        EXPECT_GT(honda->force, 15);
    }
}

// Half a degree inside and a degree outside each end: the drag goes through screen positions, so
// the exact limits are left to the direct test of the band.
INSTANTIATE_TEST_SUITE_P(Angles, HondaDownwardDrag,
                         ::testing::Values(-90.0f, -58.5f, -109.5f, -57.0f, -111.0f, -45.0f,
                                           180.0f));

// The size field holds the squared pull. A drag of 1 measures about 1, which would cancel both
// times, so the launch in the second half can come only from the 2.001 written after the drag. The
// threshold itself belongs to the cancel.
TEST_F(HondaTest, AReleaseAtASquaredPullOfExactlyTwoCancels) {
    Cargar(0);
    Arrastrar({-1, 0});
    honda->size = 2;
    Soltar();
    EXPECT_EQ(gm->spawn, 3);
    EXPECT_TRUE(honda->isPickable);
    EXPECT_FALSE(camara->activador);
    EXPECT_TRUE(camara->activador2);
    Seconds(0.4f);
    EXPECT_NEAR(honda->transform().localPosition().x, 1.6f, 1e-4);
    EXPECT_NEAR(honda->transform().localPosition().y, 0.3f, 1e-4);

    Arrastrar({-1, 0});
    honda->size = 2.001f;
    Soltar();
    EXPECT_TRUE(Lanzado(*this, *pelota, *gm));
    EXPECT_FALSE(honda->isPickable);
}

// The pull of 0.8 squares to 0.64, a cancel. The second press lands while the pouch is still
// moving, and the finger must stay down past the end of the return for the pouch to follow it
// again.
TEST_F(HondaTest, ACancelledPouchCanBeGrabbedWhileItReturns) {
    Cargar(0);
    Tirar({-0.8f, 0});
    EXPECT_EQ(gm->spawn, 3);
    Frames(3);  // part way back
    Arrastrar({-2, 0});
    Frames(10);  // the return ends and the held finger takes the pouch
    EXPECT_TRUE(honda->isPickable);
    EXPECT_NEAR(DistanciaAlAnchor(*honda), 2, 1e-3);
}

TEST_F(HondaTest, AShotLaunchesTheCharacterThroughTheAnchorAndLocksThePouch) {
    Cargar(0);
    Arrastrar({-2, -1});
    // The speed is taken before the release; the launch must use it whole, in the direction
    // opposite to the pull: (-2, -1) sends the character along (2, 1).
    float force = honda->force;
    Soltar();
    EXPECT_TRUE(Lanzado(*this, *pelota, *gm));
    eng::Vec2 v = pelota->rb->velocity();
    eng::Vec2 esperada = eng::Vec2{2, 1}.Normalized() * force;
    EXPECT_NEAR(v.x, esperada.x, 0.25f);  // one physics step of gravity already applied
    EXPECT_NEAR(v.y, esperada.y, 0.25f);
    EXPECT_TRUE(camara->activador);
    EXPECT_FALSE(camara->activador2);
    for (eng::GameObject* d : honda->dots) EXPECT_FALSE(d->activeSelf());
    // Half a second is enough for the pouch to return to its rest at -90 degrees, yet it stays
    // locked, unlike after a cancel.
    Seconds(0.5f);
    EXPECT_FALSE(honda->isPickable);
    EXPECT_NEAR(honda->transform().localRotation(), -90, 1e-3);
    EXPECT_NEAR(honda->transform().localPosition().x, 1.6f, 1e-4);
}

TEST_F(HondaTest, TheHeadWobblesUnderTweenFourAfterAShot) {
    Cargar(0);
    Arrastrar({-3, 0});
    // The head leans in proportion to the pull: 3 / 3.5 of 10 degrees, about 8.57.
    EXPECT_NEAR(honda->rotacionHonda->localRotation(), 10 * (3 / 3.5f), 1e-3);
    Soltar();
    EXPECT_EQ(engine().tweens.CountWithId(4), 1);
    Seconds(0.42f);  // the return to rest is over; the third step is ending at -5
    EXPECT_NEAR(honda->rotacionHonda->localRotation(), -5, 0.5f);
    Seconds(0.4f);
    EXPECT_EQ(engine().tweens.CountWithId(4), 0);
    EXPECT_NEAR(honda->rotacionHonda->localRotation(), 0, 1e-3);
}

TEST_F(HondaTest, DraggingHidesTheCameraAndTheBarAndTurnsTheSling) {
    Cargar(0);
    // Both flags start true so that finding them false proves the drag cleared them.
    camara->activador = camara->activador2 = true;
    Arrastrar({-2, 2});
    EXPECT_FALSE(camara->activador);
    EXPECT_FALSE(camara->activador2);
    EXPECT_NEAR(honda->rotacion, 135 - 180, 1e-2);
    EXPECT_NEAR(honda->transform().rotation(), -45, 1e-2);
    EXPECT_NEAR(honda->rotacionIzquierda->rotation(), -45, 1e-2);
    EXPECT_NEAR(honda->rotacionDerecha->rotation(), -45, 1e-2);
    Soltar();
    Seconds(0.5f);
    // A height of -150 is the bar put away and 120 is the bar in place. The squared pull here is
    // 8, a shot, so the bar is still away after half a second.
    EXPECT_NEAR(gm->hudPersonajes->anchoredPosition.y, -150, 1e-3);
}

TEST_F(HondaTest, TheBarComesBackTwoSecondsAfterAShotAndAtOnceAfterACancel) {
    Cargar(0);
    Tirar({-0.5f, 0});
    Seconds(0.5f);
    EXPECT_NEAR(gm->hudPersonajes->anchoredPosition.y, 120, 1e-3);
    Tirar({-3, 0});
    ASSERT_EQ(gm->spawn, 2);
    // Just short of the two-second wait the bar must still be away; the next half second covers
    // the rest of the wait and the bar's own movement.
    Seconds(1.9f);
    EXPECT_NEAR(gm->hudPersonajes->anchoredPosition.y, -150, 1e-3);
    Seconds(0.5f);
    EXPECT_NEAR(gm->hudPersonajes->anchoredPosition.y, 120, 1e-3);
}

// The bar comes back only for a character still waiting besides the one in the pouch (a
// cancel) or after the pouch's own (a shot): the last one's shot and cancel leave it away.
TEST_F(HondaTest, TheBarStaysAwayWhenNoOtherCharacterWaits) {
    struct Caso {
        int spawn;
        float trasCancelar, trasTirar;
    };
    // The count includes the character in the pouch. With 2, one more waits during the cancel and
    // is still left after the shot, so the bar returns both times. With 1, nobody else waits and
    // the shot leaves 0.
    for (Caso c : {Caso{2, 120, 120}, Caso{1, -150, -150}}) {
        SCOPED_TRACE(c.spawn);
        gm->spawn = c.spawn;
        Cargar(0);
        Arrastrar({-0.5f, 0});
        Arrastrar({-0.5f, 0});  // measured from where the first step left it
        Soltar();
        Seconds(0.5f);
        EXPECT_NEAR(gm->hudPersonajes->anchoredPosition.y, c.trasCancelar, 1e-3);
        Tirar({-3, 0});
        ASSERT_EQ(gm->spawn, c.spawn - 1);
        Seconds(2.5f);
        EXPECT_NEAR(gm->hudPersonajes->anchoredPosition.y, c.trasTirar, 1e-3);
        // Both cases use the same character, so it has to be put back in store before the next one
        // loads it.
        Guardar();
    }
}

// The anchor is a stored world position, not one followed each frame: whatever moves the slingshot
// has to call ActualizarPosicionAnchor afterwards, or pulls are measured from the old place.
TEST_F(HondaTest, TheAnchorIsOnlyReadWhenAskedFor) {
    eng::Vec2 antes = honda->anchorPos;
    gm->honda->transform().SetPosition(gm->honda->transform().position() + eng::Vec3{2, 1, 0});
    Frames(1);
    EXPECT_EQ(honda->anchorPos, antes);
    honda->ActualizarPosicionAnchor();
    EXPECT_NEAR(honda->anchorPos.x, antes.x + 2, 1e-4);
    EXPECT_NEAR(honda->anchorPos.y, antes.y + 1, 1e-4);
}

TEST_F(HondaTest, NothingMovesWhileTheTimeScaleIsNotOne) {
    Cargar(0);
    engine().time.timeScale = 0.5f;
    eng::Vec3 antes = honda->transform().position();
    Arrastrar({-3, 0});
    EXPECT_EQ(honda->transform().position(), antes);
    // 9 is the square of the full radius of 3, far above the threshold of 2, so only the time
    // scale can be what turns this release into a cancel.
    honda->size = 9;  // even a full pull is cancelled
    Soltar();
    EXPECT_EQ(gm->spawn, 3);
}

TEST_F(HondaTest, TheElasticSoundPlaysWhenThePouchCrossesItsArea) {
    // The area lies halfway along the pull of 3, so the pouch starts on one side of it and ends on
    // the other; one crossing must give one sound.
    Zona("SonidoElastic", honda->anchorPos + eng::Vec2{-1.5f, 0}, {0.3f, 4});
    Cargar(0);
    Arrastrar({-3, 0});
    EXPECT_EQ(Sonidos(0), 1);
}

class HondaDots : public PlayFixture, public ::testing::WithParamInterface<int> {
protected:
    // The count has to be in the catalogue before the base set-up, which creates the dots from it.
    // The catalogue is shared between tests, so the old value is kept and TearDown puts it back.
    void SetUp() override {
        auto& dots = catalogoEditable().mejorasLaser.cantidadDots;
        m_antes = dots[0];
        dots[0] = GetParam();
        PlayFixture::SetUp();
    }
    void TearDown() override { catalogoEditable().mejorasLaser.cantidadDots[0] = m_antes; }
    int m_antes = 0;
};

TEST_P(HondaDots, AllButTheFirstShowAndTheyShrinkToAFloor) {
    const int n = GetParam();
    ASSERT_EQ(static_cast<int>(honda->dots.size()), n);
    Cargar(0);
    Arrastrar({-2, -1});
    int visibles = 0;
    for (eng::GameObject* d : honda->dots) visibles += d->activeSelf() ? 1 : 0;
    // The first dot stays hidden, so a count of 1 shows none at all.
    EXPECT_EQ(visibles, n - 1);
    if (n == 10) {
        // Each dot is 0.15 smaller than the one before until 0.9: the fifth gets there, 1.5 - 4 x
        // 0.15, and the rest stay at it.
        const float escalas[] = {1.5f, 1.35f, 1.2f, 1.05f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f};
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(honda->dots[static_cast<size_t>(i)]->transform().localScale().x, escalas[i],
                        1e-4)
                << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, HondaDots, ::testing::Values(1, 10, 20));

// A ground line in the pull's way stops the pouch where the loaded character, not the pouch's
// middle, comes to 0.02 of it: along a slope, at the end of a ledge the pull passes by, and not
// at all when the character passes clear of it.
TEST_F(HondaTest, TheGroundStopsThePullWhereTheCharacterMeetsIt) {
    struct Caso {
        const char* nombre;
        eng::Vec2 a, b;  // the line, from the anchor
        eng::Vec2 tiro;
        bool detiene;
    };
    eng::GameObject& o = engine().world.CreateObject("suelo");
    auto& suelo = o.AddComponent<eng::EdgeCollider2D>();
    // The list is replaced, so this line is the only ground the pull can meet.
    gm->spriteShapeEdgesColliders = {&suelo};
    Cargar(0);
    const float radio = pelota->col->radius();
    // The slope passes exactly through the pull's end, (-2.4, -1.8), so the character touches it
    // before the pouch's middle would. The second pull crosses y -2 at x -1.0 and misses the
    // ledge's end at -1.2 by about 0.18, so only the character's radius can catch it. The third
    // ends 1.4 above its line and keeps its full length of 3. All three directions lie outside the
    // downward band, which would cut them to 0.5.
    for (Caso c : {Caso{"slope", {-4, -1}, {0, -3}, {-2.4f, -1.8f}, true},
                   Caso{"ledge's end", {-6, -2}, {-1.2f, -2}, {-1.342f, -2.683f}, true},
                   Caso{"clear below", {-6, -3.2f}, {0, -3.2f}, {-2.4f, -1.8f}, false}}) {
        SCOPED_TRACE(c.nombre);
        const eng::Vec2 a = honda->anchorPos + c.a, b = honda->anchorPos + c.b;
        suelo.SetPoints({a, b});
        Arrastrar(c.tiro);
        const eng::Vec2 cuero = honda->transform().position().xy();
        const eng::Vec2 tirado = cuero - honda->anchorPos;
        // The ground may shorten the pull but not turn it or let the pouch slide along the line.
        EXPECT_NEAR(std::atan2(tirado.y, tirado.x), std::atan2(c.tiro.y, c.tiro.x), 1e-3);
        // Nowhere on its way out did the character come closer: the pouch stopped at the first touch.
        float cercania = 1e9f;
        // Samples the way from the anchor to the stopped pouch in steps of at most 0.015, so a
        // line passed through earlier would show up as a smaller distance.
        for (int i = 0; i <= 200; ++i)
            cercania = std::min(cercania, eng::DistanceToSegment(honda->anchorPos + tirado * (i / 200.0f), a, b));
        EXPECT_GT(cercania, radio + 0.02f - 1e-3);
        if (c.detiene) {
            EXPECT_NEAR(eng::DistanceToSegment(cuero, a, b), radio + 0.02f, 1e-3);
        } else {
            EXPECT_NEAR(tirado.Magnitude(), 3, 1e-3);
        }
        // Back at the anchor the squared pull is almost nothing, so the release cancels and the
        // same character stays loaded for the next case.
        Arrastrar({0, 0.01f});
        Soltar();
        Seconds(0.5f);
        ASSERT_EQ(gm->spawn, 3) << "a release at the anchor cancels";
    }
}

// The character flies along the dots until it meets something.
TEST_F(HondaTest, TheFlightFollowsTheDots) {
    Cargar(0);
    Arrastrar({-2.6f, -1.2f});
    // The positions are copied before the release because a shot hides the dots. The first is
    // skipped, as it is never shown.
    std::vector<eng::Vec2> puntos;
    for (size_t i = 1; i < honda->dots.size(); ++i)
        puntos.push_back(honda->dots[i]->transform().position().xy());
    eng::Vec2 inicio = honda->transform().position().xy();
    EXPECT_NEAR(PosicionPelota().x, inicio.x, 1e-4);
    Soltar();  // this frame already holds the first physics step
    for (size_t i = 0; i < puntos.size(); ++i) {
        // Dots lie five physics steps, 0.1 s, apart. The release's frame already ran one, so the
        // first dot needs only four more.
        Frames(i == 0 ? 4 : 5);
        eng::Vec2 p = PosicionPelota();
        EXPECT_NEAR(p.x, puntos[i].x, 0.02f) << "dot " << i + 1;
        EXPECT_NEAR(p.y, puntos[i].y, 0.1f) << "dot " << i + 1;
    }
}

}  // namespace
