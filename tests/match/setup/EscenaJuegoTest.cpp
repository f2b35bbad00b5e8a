// The wiring of the game scene: what each field of the match controller, the slingshot, the
// level builder and the camera points at, the tagged areas, the weather and the sound set-up.

#include <gtest/gtest.h>

#include <string>

#include "camera/Camara.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/ObjectPool.h"
#include "menu/LevelManager.h"
#include "match/setup/GameSceneFixture.h"
#include "play/Honda.h"

namespace {

using EscenaJuegoTest = GameSceneFixture;

TEST_F(EscenaJuegoTest, TheSlingshotsPartsHangFromItsFrame) {
    Open(1);
    Honda& h = *Honda::honda;
    eng::Transform& cuero = h.transform();
    EXPECT_EQ(cuero.parent(), &gm->honda->transform()) << "the frame is the pouch's parent";
    EXPECT_EQ(h.posicionRespawn->parent(), &cuero) << "the seat moves with the pouch";
    EXPECT_TRUE(h.posicionAnchor->IsChildOf(gm->honda->transform()));
    EXPECT_TRUE(h.rotacionHonda->IsChildOf(gm->honda->transform()));
    // The sides are tied to the fork: the return to rest levels them and the pouch's own turn
    // back must not tilt them again.
    EXPECT_EQ(h.rotacionIzquierda->parent(), &gm->honda->transform());
    EXPECT_EQ(h.rotacionDerecha->parent(), &gm->honda->transform());
    EXPECT_NE(h.rotacionIzquierda, h.rotacionDerecha);
    EXPECT_TRUE(static_cast<bool>(h.prefapDots));
    auto* agarre = h.gameObject().GetComponent<eng::CircleCollider2D>();
    ASSERT_NE(agarre, nullptr);
    EXPECT_TRUE(agarre->pickable());
}

TEST_F(EscenaJuegoTest, TaggedAreasAreTriggersThatThePointerPassesThrough) {
    Open(1);
    struct Case {
        const char* name;
        const char* tag;
    };
    const Case cases[] = {{"SonidoElastic", "SonidoElastic"}, {"Mar", "Water"},
                          {"LimiteIzquierdo", "Limites"},     {"LimiteDerecho", "Limites"},
                          {"LimiteSuperior", "Limites"}};
    for (const Case& c : cases) {
        eng::GameObject& o = Object(c.name);
        EXPECT_EQ(o.tag, c.tag) << c.name;
        auto* box = o.GetComponent<eng::BoxCollider2D>();
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_TRUE(box->isTrigger()) << c.name;
        EXPECT_FALSE(box->pickable()) << c.name;
    }
    EXPECT_TRUE(Object("SonidoElastic").transform().IsChildOf(gm->honda->transform()));
}

TEST_F(EscenaJuegoTest, TheLevelBuilderSharesTheEnemiesContainerAndSpawnsFromTheOrigin) {
    Open(1);
    ObjectPool& pool = *gm->objectPooling;
    EXPECT_EQ(pool.respawnEnemigos, gm->enemigos);
    EXPECT_EQ(pool.posicionRespawn->position(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(pool.niveles, gm->contenedorInfo);
    Camara& camara = *Camara::camara;
    EXPECT_EQ(camara.niveles, gm->contenedorInfo);
    EXPECT_TRUE(camara.mainCamera->isMain);
    EXPECT_EQ(camara.mainCamera->gameObject().GetComponent<Camara>(), &camara);
}

TEST_F(EscenaJuegoTest, MusicLoopsThroughTheMusicGroupAndTheMixerNamesBothGroups) {
    Open(1);
    Frames(1);
    EXPECT_TRUE(gm->musicFondo->loop);
    EXPECT_EQ(gm->musicFondo->output, eng::AudioGroup::Music);
    EXPECT_EQ(gm->musicFondo->clip->name, "game");
    EXPECT_EQ(engine->audio->PlayCount("game"), 1);
    EXPECT_EQ(gm->audioSource->output, eng::AudioGroup::Effects);
    eng::AudioMixer& mixer = engine->audio->mixer();
    ASSERT_TRUE(mixer.SetFloat("MusicaVol", -12));
    ASSERT_TRUE(mixer.SetFloat("SonidosEfectos", -30));
    EXPECT_FLOAT_EQ(mixer.GroupDecibels(eng::AudioGroup::Music), -12);
    EXPECT_FLOAT_EQ(mixer.GroupDecibels(eng::AudioGroup::Effects), -30);
}

// Index 0 next level, 1 restart, 2 continue, 3 menu; the bar's buttons by their number.
// A level opened from the command line plays at the stored volumes, as one opened from the
// menu does: the menu is not the only scene that applies them.
TEST_F(EscenaJuegoTest, ALevelOpenedFirstPlaysAtTheStoredVolumes) {
    Open(1, 0x7A1C0FFEEULL, [](eng::Engine& e) {
        e.settings.SetFloat("Musica", -60);
        e.settings.SetFloat("Sonidos", -25.5f);
    });
    Frames(1);
    const eng::AudioMixer& mixer = engine->audio->mixer();
    EXPECT_FLOAT_EQ(mixer.GroupDecibels(eng::AudioGroup::Music), -60);
    EXPECT_FLOAT_EQ(mixer.GroupDecibels(eng::AudioGroup::Effects), -25.5f);
}

TEST_F(EscenaJuegoTest, ButtonsHaveStableNamesInTheirListsOrder) {
    Open(1);
    const char* fin[] = {"BotonSiguienteNivel", "BotonReiniciar", "BotonContinuar", "BotonMenu"};
    ASSERT_EQ(gm->botonActivables.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(gm->botonActivables[i]->gameObject().name, fin[i]);
    ASSERT_EQ(gm->botonesPersonajes.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(gm->botonesPersonajes[i]->gameObject().name, "BotonPersonaje" + std::to_string(i + 1));
        EXPECT_EQ(gm->botonesPersonajesRect[i]->gameObject().name, gm->botonesPersonajes[i]->gameObject().name);
    }
    Seconds(3.3);
    Tap("BotonPausa");
    EXPECT_TRUE(gm->pause->activeSelf());
    EXPECT_EQ(engine->time.timeScale, 0);
    Tap("BotonReanudar");
    EXPECT_FALSE(gm->pause->activeSelf());
    EXPECT_EQ(engine->time.timeScale, 1);
}

// The second map's ground is snowed on and the first map's is not, through the material the
// level's ground shapes share; the snow edge is what the snow lays over them, and the hills
// behind follow.
TEST_F(EscenaJuegoTest, SnowCoversTheGroundShapesOfTheSecondMapOnly) {
    struct Caso {
        int nivel;
        float nieve;
    };
    for (Caso caso : {Caso{1, 0}, Caso{42, 0}, Caso{43, 1}, Caso{84, 1}}) {
        Open(caso.nivel);
        Seconds(1.5);
        const eng::Material* suelo = gm->spriteShape[0]->material;
        ASSERT_NE(suelo, nullptr);
        EXPECT_GE(suelo->snowProperty, 0);
        EXPECT_NEAR(suelo->Amount(suelo->snowProperty), caso.nieve, 1e-3f) << caso.nivel;
        ASSERT_NE(suelo->overlay, nullptr);
        EXPECT_EQ(suelo->overlay->name, "scenery/ground_edge_snow");
        // The distant hills turn to their winter picture with the ground.
        const eng::Material* colinas = Object("Colinas1").GetComponent<eng::SpriteRenderer>()->material;
        ASSERT_NE(colinas, nullptr);
        EXPECT_NEAR(colinas->Amount(colinas->blendProperty), caso.nieve, 1e-3f) << caso.nivel;
    }
    LevelManager::nivel = 1;
}

}  // namespace
