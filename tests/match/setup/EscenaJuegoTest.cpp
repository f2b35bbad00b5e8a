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
#include "engine/render/ParticleSystem.h"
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
    EXPECT_EQ(gm->musicFondo->clip->name, "meadow");
    EXPECT_EQ(engine->audio->PlayCount("meadow"), 1);
    EXPECT_EQ(gm->audioSource->output, eng::AudioGroup::Effects);
    eng::AudioMixer& mixer = engine->audio->mixer();
    ASSERT_TRUE(mixer.SetFloat("MusicaVol", -12));
    ASSERT_TRUE(mixer.SetFloat("SonidosEfectos", -30));
    EXPECT_FLOAT_EQ(mixer.GroupDecibels(eng::AudioGroup::Music), -12);
    EXPECT_FLOAT_EQ(mixer.GroupDecibels(eng::AudioGroup::Effects), -30);
}

// Each map plays its own music: the scene opens with the music of its level's map, and going on
// into the next map brings that map's music in; within a map the music goes on.
TEST_F(EscenaJuegoTest, EachMapHasItsMusicAndTheNextMapBringsItsOwn) {
    Open(43);
    Frames(1);
    EXPECT_EQ(gm->musicFondo->clip->name, "winter");
    Open(41);
    Frames(1);
    gm->SiguienteNivel();
    Frames(1);
    EXPECT_EQ(gm->musicFondo->clip->name, "meadow");
    EXPECT_EQ(engine->audio->PlayCount("meadow"), 1) << "the music goes on from 41 to 42";
    gm->SiguienteNivel();
    Frames(1);
    EXPECT_EQ(LevelManager::nivel, 43);
    EXPECT_EQ(gm->musicFondo->clip->name, "winter");
    EXPECT_EQ(engine->audio->PlayCount("winter"), 1);
    EXPECT_TRUE(gm->musicFondo->isPlaying());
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

// The game scene's controls answer a finger as the menu's do, the pause panel's while the game
// stands still too.
TEST_F(EscenaJuegoTest, EveryControlShrinksUnderTheFingerEvenWhilePaused) {
    Open(1);
    Seconds(3.3);
    auto escala = [this](const char* nombre) { return Object(nombre).transform().localScale().x; };
    for (const char* nombre : {"BotonPausa", "BotonReanudar"}) {
        SCOPED_TRACE(nombre);
        const eng::Vec2 at = *engine->ui->ScreenCenterOf(Object(nombre));
        engine->input.MouseDown(at);
        Seconds(0.2);
        EXPECT_FLOAT_EQ(escala(nombre), 0.8f);
        engine->input.MouseUp(at);
        Seconds(0.2);
        EXPECT_FLOAT_EQ(escala(nombre), 1.0f);
    }
    EXPECT_EQ(engine->time.timeScale, 1);
    // The bar, the level-end buttons and the pause panel's others, held as a finger holds them.
    std::vector<eng::Button*> controles = gm->botonActivables;
    controles.insert(controles.end(), gm->botonesPersonajes.begin(), gm->botonesPersonajes.end());
    for (const char* nombre : {"BotonPausaReiniciar", "BotonPausaMenu"}) {
        controles.push_back(Object(nombre).GetComponent<eng::Button>());
    }
    for (eng::Button* b : controles) {
        SCOPED_TRACE(b->gameObject().name);
        b->SetInteractable(true);
        b->PointerDown({});
        Seconds(0.2);
        EXPECT_FLOAT_EQ(b->transform().localScale().x, 0.8f);
        b->PointerHeld({}, false);
        Seconds(0.2);
        EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.0f);
        b->PointerUp({}, false);
    }
}

// A winter map looks like winter from its first frame: the hills behind are snowed on and
// snow already falls through the whole view; a next level off the map takes the snow away.
TEST_F(EscenaJuegoTest, OnAWinterMapHillsAreSnowyAndSnowFallsFromTheFirstFrame) {
    for (int nivel : {43, 1}) {
        SCOPED_TRACE(nivel);
        const bool invierno = nivel > 42;
        Open(nivel);
        Frames(1);
        const eng::Material* colinas = Object("Colinas1").GetComponent<eng::SpriteRenderer>()->material;
        EXPECT_FLOAT_EQ(colinas->Amount(colinas->blendProperty), invierno ? 1.0f : 0.0f);
        eng::GameObject& copos = Object("Copos");
        EXPECT_EQ(copos.activeSelf(), invierno);
        if (!invierno) continue;
        const auto& ps = *copos.GetComponent<eng::ParticleSystem>();
        EXPECT_GT(ps.particleCount(), 100);
        EXPECT_LE(ps.sortingOrder, -5);  // behind the level and its tutorial picture
        LevelManager::nivel = 42;
        Frames(1);
        EXPECT_FALSE(copos.activeSelf());
        EXPECT_FLOAT_EQ(colinas->Amount(colinas->blendProperty), 0.0f);
    }
    LevelManager::nivel = 1;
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
