// Shots and taps played by script on the real game scene, as `--script` plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameScriptEvents.h"
#include "app/Scenes.h"
#include "app/Script.h"
#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "match/CanvasGameManager.h"
#include "menu/LevelManager.h"
#include "play/Ball.h"
#include "play/Honda.h"

namespace {

class ScriptShot : public ::testing::Test {
protected:
    void SetUp() override {
        eng::EngineOptions o;
        o.headless = true;
        o.assetFolder = std::string(TIRACHINAS_SOURCE_DIR) + "/assets";
        engine = std::make_unique<eng::Engine>(o);
        app::Options options;
        options.level = 1;
        app::RegisterScenes(*engine, options);
        std::string error;
        ASSERT_TRUE(app::LoadFirstScene(*engine, options, &error)) << error;
        script = std::make_unique<app::ScriptPlayer>(*engine);
        app::RegisterGameScriptEvents(*script);
    }
    // The level opened afresh, for the next case of a table.
    void Reabrir() {
        script.reset();
        engine.reset();
        SetUp();
    }
    void Load(const std::string& text) {
        std::string error;
        ASSERT_TRUE(script->Load(text, "s.json", &error)) << error;
    }
    // Runs until `seconds` of unscaled time, the script's events before each frame.
    void RunUntil(double seconds) {
        while (engine->time.unscaledTime < seconds - 1e-9) {
            script->Update(engine->time.unscaledTime);
            engine->Frame(1.0f / 60.0f);
        }
    }
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<app::ScriptPlayer> script;
};

TEST_F(ScriptShot, AShotPicksTheCharacterPullsAndReleases) {
    // The level opens and hands over control after 3.5 s.
    Load(R"([{"at": 5, "type": "shoot", "character": 1, "pull": [-2.4, -0.6], "hold": 0.5}])");
    RunUntil(5.5);
    CanvasGameManager* gm = CanvasGameManager::gm;
    const int antes = gm->spawnTotal;
    ASSERT_EQ(gm->spawn, antes);
    EXPECT_TRUE(Honda::honda->isPickable);
    RunUntil(5.62);
    // The pull is measured where the finger was, and the speed follows from it.
    eng::Vec2 tirado = Honda::honda->transform().position().xy() - Honda::honda->anchorPos;
    EXPECT_NEAR(tirado.x, -2.4f, 0.02f);
    EXPECT_NEAR(tirado.y, -0.6f, 0.02f);
    RunUntil(5.75);
    EXPECT_EQ(gm->spawn, antes - 1);
    Ball* pelota = gm->pelotas[static_cast<size_t>(gm->spawn)];
    EXPECT_EQ(pelota->transform().parent(), nullptr);
    EXPECT_GT(pelota->rb->velocity().x, 10);
    EXPECT_TRUE(script->runErrors().empty());
}

// The distance from a point to the nearest line of the level's ground.
float DistanciaAlSuelo(eng::Vec2 p) {
    float mejor = 1e9f;
    for (const eng::EdgeCollider2D* suelo : CanvasGameManager::gm->spriteShapeEdgesColliders) {
        if (!suelo || !suelo->isActiveAndEnabled()) continue;
        const std::vector<eng::Vec2>& puntos = suelo->points();
        const eng::Transform& t = suelo->transform();
        for (size_t i = 0; i + 1 < puntos.size(); ++i) {
            mejor = std::min(mejor, eng::DistanceToSegment(p, t.TransformPoint(puntos[i] + suelo->offset()),
                                                           t.TransformPoint(puntos[i + 1] + suelo->offset())));
        }
    }
    return mejor;
}

// Every launch flies through its dots, untouched, its trail behind it: a flat pull, a steep one
// that would sit the character in the ground (level 1's top lies at y -8), and one that would
// take the pouch itself under it. The ground stops the pull where the character meets it, in
// the pull's direction.
TEST_F(ScriptShot, EveryLaunchFliesAlongItsDotsWithItsTrail) {
    struct Caso {
        eng::Vec2 tiro;
        bool llegaAlSuelo;
    };
    bool primero = true;
    for (Caso c : {Caso{{-2.8f, -0.5f}, false}, Caso{{-2.0f, -2.236f}, true},
                   Caso{{-1.7207f, -2.4575f}, true}}) {
        SCOPED_TRACE(testing::Message() << "pull " << c.tiro.x << ", " << c.tiro.y);
        if (!primero) Reabrir();
        primero = false;
        Load(R"([{"at": 5, "type": "shoot", "character": 1, "pull": [)" + std::to_string(c.tiro.x) +
             ", " + std::to_string(c.tiro.y) + R"(], "hold": 0.4}])");
        CanvasGameManager* gm = CanvasGameManager::gm;
        Honda* honda = Honda::honda;
        std::vector<eng::Vec2> puntos;
        eng::Vec2 asiento{}, cuero{};
        Ball* pelota = nullptr;
        while (engine->time.unscaledTime < 7) {
            script->Update(engine->time.unscaledTime);
            if (gm->spawn == gm->spawnTotal && honda->dots.size() > 1 && honda->dots[1]->activeSelf()) {
                puntos.clear();
                for (size_t i = 1; i < honda->dots.size(); ++i)
                    puntos.push_back(honda->dots[i]->transform().position().xy());
                pelota = gm->pelotas[static_cast<size_t>(gm->spawn - 1)];
                cuero = honda->transform().position().xy();
                asiento = pelota->transform().position().xy() - cuero;
            }
            engine->Frame(0.02f);
            if (gm->spawn < gm->spawnTotal) break;  // launched: this frame held the first step
        }
        ASSERT_NE(pelota, nullptr);
        ASSERT_LT(gm->spawn, gm->spawnTotal);
        ASSERT_EQ(puntos.size(), honda->dots.size() - 1);
        EXPECT_LT(asiento.Magnitude(), 1e-3f) << "on the pouch's middle";
        const float radio = pelota->col->radius();
        const float holgura = DistanciaAlSuelo(cuero) - radio;
        EXPECT_GT(holgura, 0) << "the character stays out of the ground";
        if (c.llegaAlSuelo) {
            EXPECT_LT(holgura, 0.05f) << "the pull goes as far as the ground lets it";
            const eng::Vec2 tirado = cuero - honda->anchorPos;
            EXPECT_NEAR(std::atan2(tirado.y, tirado.x), std::atan2(c.tiro.y, c.tiro.x), 1e-3)
                << "in the pull's direction";
        }
        const eng::Sprite* golpeado =
            gm->contenedorInfo->personajes[static_cast<size_t>(pelota->tipoDePersonaje)].sprites[3].sprite;
        for (size_t i = 0; i < puntos.size(); ++i) {
            for (int k = 0; k < (i == 0 ? 4 : 5); ++k) engine->Frame(0.02f);
            const eng::Vec2 esperado = puntos[i] + asiento;
            EXPECT_NEAR(pelota->transform().position().x, esperado.x, 0.02f) << "dot " << i + 1;
            EXPECT_NEAR(pelota->transform().position().y, esperado.y, 0.1f) << "dot " << i + 1;
        }
        EXPECT_TRUE(pelota->trailRenderer->enabled()) << "no hit on the way";
        EXPECT_NE(pelota->spriteRenderer->sprite(), golpeado);
        if (HasFailure()) return;
    }
}

// What the player sees of the slingshot at rest, measured from its frame.
struct Reposo {
    float cuero;                     // the pouch's turn in its frame
    eng::Vec2 pelota;                // the loaded character
    float giroPelota;
    float lados[2];                  // the sling's sides, where the bands are tied
    eng::Vec2 bandas[2][2];          // each band's two ends
};

eng::Vec2 Extremo(const eng::SpriteRenderer& banda, float lado) {
    const eng::Transform& t = banda.transform();
    const float a = t.rotation() * eng::kDegToRad;
    return t.position().xy() + eng::Vec2{std::cos(a), std::sin(a)} * (lado * banda.drawSize.x / 2);
}

// Whether two segments cross each other.
bool Cruzan(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 d) {
    auto lado = [](eng::Vec2 p, eng::Vec2 q, eng::Vec2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    return lado(a, b, c) * lado(a, b, d) < 0 && lado(c, d, a) * lado(c, d, b) < 0;
}

class HondaEnEscena : public ScriptShot {
protected:
    eng::SpriteRenderer& Dibujo(const char* nombre) {
        eng::GameObject* o = engine->world.Find(nombre);
        auto* dibujo = o ? o->GetComponent<eng::SpriteRenderer>() : nullptr;
        if (!dibujo) throw std::runtime_error(std::string("no picture named ") + nombre);
        return *dibujo;
    }
    Ball& Cargada() {
        CanvasGameManager* gm = CanvasGameManager::gm;
        return *gm->pelotas[static_cast<size_t>(gm->spawn - 1)];
    }
    Reposo Medir() {
        Honda& h = *Honda::honda;
        const eng::Transform& marco = *h.transform().parent();
        Reposo r{};
        r.cuero = h.transform().localRotation();
        r.pelota = Cargada().transform().position().xy() - marco.position().xy();
        r.giroPelota = Cargada().transform().rotation();
        r.lados[0] = h.rotacionIzquierda->rotation();
        r.lados[1] = h.rotacionDerecha->rotation();
        const char* nombres[2] = {"BandaDelantera", "BandaTrasera"};
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 2; ++k)
                r.bandas[i][k] = Extremo(Dibujo(nombres[i]), k == 0 ? -1.0f : 1.0f) -
                                 marco.position().xy();
        return r;
    }
    static void Igual(const Reposo& a, const Reposo& b, const char* cuando) {
        SCOPED_TRACE(cuando);
        EXPECT_NEAR(b.cuero, a.cuero, 1e-3);
        EXPECT_NEAR(b.pelota.x, a.pelota.x, 1e-3);
        EXPECT_NEAR(b.pelota.y, a.pelota.y, 1e-3);
        EXPECT_NEAR(b.giroPelota, a.giroPelota, 1e-3);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(b.lados[i], a.lados[i], 1e-3);
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(b.bandas[i][k].x, a.bandas[i][k].x, 1e-3);
                EXPECT_NEAR(b.bandas[i][k].y, a.bandas[i][k].y, 1e-3);
            }
        }
    }
};

// The pouch rests turned -90 and the return to rest tweens it there: the first character, one
// loaded after a cancel and one loaded after a shot all sit upright on the pouch between the
// fork's tips, with the sides level and the bands where they were.
TEST_F(HondaEnEscena, TheSlingshotRestsTheSameBeforeAnyTouchAfterACancelAndAfterAShot) {
    Load(R"([{"at": 5, "type": "shoot", "character": 1, "pull": [-0.5, 0.2], "hold": 0.3},
             {"at": 6.5, "type": "shoot", "pull": [-3, -0.6], "hold": 0.3},
             {"at": 9.6, "type": "tap", "target": "BotonPersonaje2"}])");
    RunUntil(5.05);
    Honda& h = *Honda::honda;
    const Reposo antes = Medir();
    EXPECT_NEAR(antes.cuero, -90, 1e-3);
    EXPECT_NEAR(antes.giroPelota, 0, 1e-3);
    EXPECT_NEAR(antes.lados[0], 0, 1e-3);
    EXPECT_NEAR(antes.lados[1], 0, 1e-3);
    const eng::Vec2 cuero = h.transform().localPosition().xy();
    EXPECT_NEAR(antes.pelota.x, cuero.x, 1e-3) << "on the pouch's middle";
    EXPECT_NEAR(antes.pelota.y, cuero.y, 1e-3);
    const float puntaIzquierda = h.rotacionIzquierda->localPosition().x;
    const float puntaDerecha = h.rotacionDerecha->localPosition().x;
    EXPECT_LT(puntaIzquierda, antes.pelota.x);
    EXPECT_GT(puntaDerecha, antes.pelota.x);
    RunUntil(6.2);
    ASSERT_EQ(CanvasGameManager::gm->spawn, 3) << "the short pull cancelled";
    Igual(antes, Medir(), "after a cancel");
    RunUntil(9.7);
    ASSERT_EQ(CanvasGameManager::gm->spawn, 2) << "the long pull shot";
    Igual(antes, Medir(), "loaded after a shot");
    EXPECT_TRUE(script->runErrors().empty());
}

// The bands tie to the pouch's two ends and pass behind the character, never over its face, at
// rest and at every pull angle and length: the back band behind the fork, the front one before
// it; they never cross.
TEST_F(HondaEnEscena, TheBandsTieToThePouchAndPassBehindTheCharacterWhereverItIsPulled) {
    Load(R"([{"at": 5, "type": "tap", "target": "BotonPersonaje1"}])");
    RunUntil(5.05);
    const int trasera = Dibujo("BandaTrasera").sortingOrder;
    const int horquilla = Dibujo("Cabeza").sortingOrder;
    const int delantera = Dibujo("BandaDelantera").sortingOrder;
    EXPECT_LT(trasera, horquilla);
    EXPECT_LT(horquilla, delantera);
    Honda& h = *Honda::honda;
    eng::Renderer& r = *engine->renderer;
    // Where the bands are seen: each band's two ends, the pouch's two ends and the character.
    auto revisar = [&](const char* cuando) {
        SCOPED_TRACE(cuando);
        const Ball& pelota = Cargada();
        const eng::Vec2 centro = pelota.transform().position().xy();
        const float radio = pelota.col->radius();
        const eng::Vec2 extremos[2] = {engine->world.Find("ExtremoIzquierdo")->transform().position().xy(),
                                       engine->world.Find("ExtremoDerecho")->transform().position().xy()};
        const eng::SpriteRenderer* bandas[2] = {&Dibujo("BandaDelantera"), &Dibujo("BandaTrasera")};
        for (const eng::SpriteRenderer* banda : bandas) {
            const eng::Vec2 a = Extremo(*banda, -1), b = Extremo(*banda, 1);
            const float atado = std::min({(a - extremos[0]).Magnitude(), (a - extremos[1]).Magnitude(),
                                          (b - extremos[0]).Magnitude(), (b - extremos[1]).Magnitude()});
            EXPECT_LT(atado, 1e-3f) << "a band ends on the pouch";
            if (banda->sortingOrder > pelota.spriteRenderer->sortingOrder) {
                EXPECT_GT(eng::DistanceToSegment(centro, a, b), radio) << "a band drawn over the character";
            }
        }
        EXPECT_FALSE(Cruzan(Extremo(*bandas[0], -1), Extremo(*bandas[0], 1), Extremo(*bandas[1], -1),
                            Extremo(*bandas[1], 1)));
        EXPECT_NEAR(pelota.transform().rotation(), 0, 1e-3) << "the character stays upright";
    };
    revisar("at rest");
    for (float grados = -40; grados <= 320; grados += 40) {
        for (float largo : {0.8f, 1.9f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << "pull " << largo << " at " << grados << " degrees");
            const float a = grados * eng::kDegToRad;
            const eng::Vec2 tiro{largo * std::cos(a), largo * std::sin(a)};
            const eng::Vec2 desde = h.transform().position().xy();
            engine->input.MouseDown(r.WorldToScreen(desde));
            engine->Frame(1.0f / 60.0f);
            for (int i = 1; i <= 6; ++i) {
                engine->input.MouseMove(r.WorldToScreen(eng::Lerp(desde, h.anchorPos + tiro, i / 6.0f)));
                engine->Frame(1.0f / 60.0f);
            }
            revisar("pulled");
            // The pull is measured before each step's move: two steps at the anchor cancel.
            for (int i = 0; i < 2; ++i) {
                engine->input.MouseMove(r.WorldToScreen(h.anchorPos + eng::Vec2{0, 0.01f * i}));
                engine->Frame(1.0f / 60.0f);
            }
            engine->input.MouseUp(r.WorldToScreen(h.anchorPos));
            RunUntil(engine->time.unscaledTime + 0.5);
            ASSERT_EQ(CanvasGameManager::gm->spawn, 3) << "a release at the anchor cancels";
        }
    }
}

// The elastic's area lies beside the pouch's grab circle, not against it: it sounds only when a
// pull crosses it, never when the level starts nor after a pull the other way.
TEST_F(HondaEnEscena, TheElasticSoundsOnlyWhenAPullCrossesItsArea) {
    Load(R"([{"at": 5, "type": "shoot", "character": 1, "pull": [1.2, 0], "hold": 0.3},
             {"at": 6.5, "type": "shoot", "pull": [1.3, -0.4], "hold": 0.3},
             {"at": 8, "type": "shoot", "pull": [-3, -0.5], "hold": 0.5}])");
    const std::string elastico = CanvasGameManager::gm->contenedorInfo->audiosEfectos[0].name;
    RunUntil(4.9);
    EXPECT_EQ(engine->audio->PlayCount(elastico), 0) << "the level's opening";
    RunUntil(8);
    EXPECT_EQ(engine->audio->PlayCount(elastico), 0) << "two pulls to the right and back";
    RunUntil(8.6);
    EXPECT_GE(engine->audio->PlayCount(elastico), 1) << "a pull to the left";
}

TEST_F(ScriptShot, ATapOnTheFlyingCharacterFiresItsAbility) {
    Load(R"([{"at": 5, "type": "shoot", "character": 1, "pull": [-2.4, -0.6], "hold": 0.3},
             {"at": 5.75, "type": "tap_character"}])");
    RunUntil(5.74);
    Ball* pelota =
        CanvasGameManager::gm->pelotas[static_cast<size_t>(CanvasGameManager::gm->spawn)];
    ASSERT_TRUE(pelota->activableHabilidad);
    RunUntil(5.78);
    EXPECT_FALSE(pelota->activableHabilidad);
    EXPECT_LT(engine->time.timeScale, 1);  // the bee's slow motion
    EXPECT_TRUE(script->runErrors().empty());
}

TEST_F(ScriptShot, EventsThatFindNothingToActOnAreReported) {
    Load(R"([{"at": 0.1, "type": "tap_character"},
             {"at": 0.2, "type": "shoot", "character": 6, "pull": [-2, 0], "hold": 0.2}])");
    RunUntil(0.5);
    ASSERT_EQ(script->runErrors().size(), 2u);
    EXPECT_NE(script->runErrors()[0].find("no character has been launched"), std::string::npos);
    EXPECT_NE(script->runErrors()[1].find("bar button 6"), std::string::npos);
}

// A tap presses only what a finger could: the next-level button waiting off the screen during
// play, the continue button that a resume switched on off the screen, and the button of the
// character already in the pouch are failures that press nothing.
TEST_F(ScriptShot, TapsNoFingerCouldMakeFailAndPressNothing) {
    Load(R"([{"at": 5.0, "type": "tap", "target": "BotonSiguienteNivel"},
             {"at": 5.1, "type": "tap", "target": "BotonPausa"},
             {"at": 5.5, "type": "tap", "target": "BotonReanudar"},
             {"at": 6.0, "type": "tap", "target": "BotonContinuar"},
             {"at": 6.5, "type": "tap", "target": "BotonPersonaje1"},
             {"at": 7.0, "type": "tap", "target": "BotonPersonaje1"}])");
    RunUntil(7.5);
    CanvasGameManager* gm = CanvasGameManager::gm;
    EXPECT_EQ(LevelManager::nivel, 1) << "no next level";
    EXPECT_FALSE(gm->estrellas->activeSelf()) << "no tally";
    EXPECT_EQ(engine->time.timeScale, 1);
    EXPECT_EQ(gm->spawn, gm->spawnTotal);
    EXPECT_TRUE(Honda::honda->isPickable) << "the character of button 1 is in the pouch";
    const auto& errors = script->runErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("event 0 (tap): cannot tap: \"BotonSiguienteNivel\" is off the screen"),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("event 3 (tap): cannot tap: \"BotonContinuar\" is off the screen"),
              std::string::npos)
        << errors[1];
    EXPECT_NE(errors[2].find("event 5 (tap): cannot tap: \"BotonPersonaje1\" is not interactable"),
              std::string::npos)
        << errors[2];
}

TEST(ScriptShotFormat, BadFieldsAreRefusedNamingTheEvent) {
    eng::EngineOptions o;
    o.headless = true;
    eng::Engine engine(o);
    app::ScriptPlayer player(engine);
    app::RegisterGameScriptEvents(player);
    struct Caso {
        const char* texto;
        const char* parte;
    };
    for (Caso c :
         {Caso{R"([{"at":0,"type":"shoot","hold":1}])", "\"pull\""},
          Caso{R"([{"at":0,"type":"shoot","pull":[1],"hold":1}])", "\"pull\""},
          Caso{R"([{"at":0,"type":"shoot","pull":[1,2]}])", "\"hold\""},
          Caso{R"([{"at":0,"type":"shoot","pull":[1,2],"hold":-1}])", "\"hold\""},
          Caso{R"([{"at":0,"type":"shoot","pull":[1,2],"hold":1,"character":7}])", "\"character\""},
          Caso{R"([{"at":0,"type":"shoot","pull":[1,2],"hold":1,"character":1.5}])",
               "\"character\""},
          // Values that make no sense: a pull whose screen point is not finite, a button number
          // that wraps round to button 1.
          Caso{R"([{"at":0,"type":"shoot","pull":[1e300,0],"hold":1}])", "each from -100 to 100"},
          Caso{R"([{"at":0,"type":"shoot","pull":[0,-100.5],"hold":1}])", "\"pull\""},
          Caso{R"([{"at":0,"type":"shoot","pull":[1,2],"hold":1,"character":4294967297}])",
               "\"character\" out of range"},
          Caso{
              R"([{"at":0,"type":"shoot","pull":[1,2],"hold":1,"character":18446744073709551615}])",
              "\"character\" out of range"}}) {
        std::string error;
        EXPECT_FALSE(player.Load(c.texto, "s.json", &error)) << c.texto;
        EXPECT_NE(error.find(c.parte), std::string::npos) << error;
        EXPECT_NE(error.find("event 0 (shoot)"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(player.Load(R"([{"at":0,"type":"shoot","pull":[-100,100],"hold":0.4,"character":6},
                                {"at":0,"type":"shoot","pull":[-2,0.5],"hold":0.4},
                                {"at":1,"type":"tap_character"}])",
                            "s.json", &error))
        << error;
}

}  // namespace
