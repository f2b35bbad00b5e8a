// Score, stars and the level end, driven through the match controller of a real game scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/PuntosFlotantes.h"
#include "match/flow/Partida.h"
#include "progress/ClavesGuardadas.h"

using partida::Partida;

namespace {

// Drives scoring and the level end through the match controller, from the points of one kill to
// the stars, coins and stored keys of the tally. Some tests call the controller's methods directly
// with a score set by hand, which pins exact thresholds without playing for them; others kill real
// enemies and follow the win from the last death to the continue button. Calls checked with no
// frame in between show what happens at once, and those checked after a wait show what the
// animations finish. Sounds are verified by how often their clip was played.
int SonidoUI(Partida& p, int n) {
    return p.e().audio->PlayCount(p.catalogo().audios[static_cast<size_t>(n)].name);
}

float EscalaEstrella(Partida& p, int i) {
    return p.gm().start[static_cast<size_t>(i)]->transform().localScale().x;
}

}  // namespace

// Three enemies and a draw of 51700: each is worth 17233; one of them killed with fewer than two
// characters left is worth half, which costs the third star.
TEST(Puntos, HalfPointsOnceFewerThanTwoCharactersAreLeft) {
    Partida p(4);
    CanvasGameManager& gm = p.gm();
    gm.enemigosIniciales = 3;
    // Integer division drops the remainder: 51700 / 3 is 17233, so three full kills reach 51699
    // and not 51700.
    gm.sumarPuntos = 51700 / gm.enemigosIniciales;
    ASSERT_EQ(gm.sumarPuntos, 17233);

    struct Caso {
        int spawnTercero;
        int total;
    };
    // The half is cut to a whole number as well: 17233 / 2 gives 8616, and 17233 + 17233 + 8616 =
    // 43082. Spawn 2 is the last value that still earns full points.
    for (Caso c : {Caso{2, 51699}, Caso{1, 43082}, Caso{0, 43082}}) {
        gm.score = 0;
        gm.spawn = 3;
        gm.Puntos();
        gm.spawn = 2;
        gm.Puntos();
        gm.spawn = c.spawnTercero;
        gm.Puntos();
        EXPECT_EQ(gm.score, c.total) << "third enemy with spawn " << c.spawnTercero;
        EXPECT_EQ(gm.textPuntuacion->text, std::to_string(c.total));
    }
}

TEST(Puntos, ScoreTextPulsesAndSettlesBack) {
    Partida p(1);
    p.gm().Puntos();
    p.Frames(12);  // 0.2 s: the top of the pulse
    EXPECT_NEAR(p.gm().textPuntuacion->transform().localScale().x, 1.3f, 0.02f);
    p.Frames(30);
    EXPECT_NEAR(p.gm().textPuntuacion->transform().localScale().x, 1.0f, 1e-4f);
}

// A knocked-out enemy's points rise from where it went and fade; a broken block's hundred shows
// smaller, and only while blocks score.
TEST(Puntos, PointsWonRiseWhereTheyWereWonAndFade) {
    Partida p(1);
    p.EsperarNivel();
    CanvasGameManager& gm = p.gm();
    PuntosFlotantes& flotantes = *gm.puntosFlotantes;
    // Signs stay in the list after they fade, so only the active ones count as shown. The pointers
    // refer to elements of that list.
    auto mostrados = [&] {
        std::vector<const PuntosFlotantes::Cartel*> out;
        for (const auto& c : flotantes.carteles)
            if (c.objeto->activeSelf()) out.push_back(&c);
        return out;
    };
    // Reads a sign back as text by comparing each enabled renderer's sprite with the plus and the
    // ten digit pictures. A sprite that matches none of them adds nothing, so a wrong picture
    // shows up as a missing character.
    auto figuras = [&](const PuntosFlotantes::Cartel& c) {
        std::string s;
        for (eng::SpriteRenderer* r : c.cifras) {
            if (!r->isActiveAndEnabled()) continue;
            if (r->sprite() == flotantes.mas) s += '+';
            for (int d = 0; d < 10; ++d) {
                if (r->sprite() == flotantes.figuras[static_cast<size_t>(d)]) s += static_cast<char>('0' + d);
            }
        }
        return s;
    };
    ASSERT_TRUE(mostrados().empty());
    Enemy& enemigo = *p.Enemigos().at(0);
    p.Matar(enemigo);
    // Taken after the death, because Tirar first lifts the enemy by one unit and throws it down,
    // so its earlier position is not where it was knocked out.
    const eng::Vec3 donde = enemigo.transform().position();
    ASSERT_EQ(mostrados().size(), 1u);
    const PuntosFlotantes::Cartel& cartel = *mostrados()[0];
    // This is the first kill of the level, so the whole score is what that enemy was worth.
    EXPECT_EQ(figuras(cartel), "+" + std::to_string(gm.score));
    const eng::Vec3 al = cartel.objeto->transform().position();
    EXPECT_NEAR(al.x, donde.x, 0.01f);
    p.Segundos(0.5);
    EXPECT_GT(cartel.objeto->transform().position().y, al.y + 0.8f);
    // Half a second in, the sign has risen but is still fully opaque; the fade comes later and is
    // over by 1.4 s.
    EXPECT_FLOAT_EQ(cartel.cifras[0]->alpha(), 1);
    p.Segundos(0.9);
    EXPECT_TRUE(mostrados().empty());

    gm.PuntosBloques({3, -5});  // blocks score only after a restart
    EXPECT_TRUE(mostrados().empty());
    gm.activadorBloquesPuntos = true;
    gm.PuntosBloques({3, -5});
    ASSERT_EQ(mostrados().size(), 1u);
    EXPECT_EQ(figuras(*mostrados()[0]), "+100");
    p.Segundos(0.3);
    EXPECT_NEAR(mostrados()[0]->objeto->transform().localScale().x, 0.7f, 1e-4f);
}

// Numbers won together rise without ever covering each other, as the player reads them: two
// enemies knocked out at once, then blocks breaking one after another at almost the same spot.
TEST(Puntos, NumbersWonTogetherNeverOverlap) {
    Partida p(1);
    p.EsperarNivel();
    PuntosFlotantes& flotantes = *p.gm().puntosFlotantes;
    // The box each shown number covers in the world, its figures as drawn this frame.
    auto caja = [](const PuntosFlotantes::Cartel& c) {
        eng::Vec2 bajo{1e9f, 1e9f}, alto{-1e9f, -1e9f};
        for (const eng::SpriteRenderer* r : c.cifras) {
            if (!r->isActiveAndEnabled() || !r->sprite()) continue;
            const eng::Vec3 s = r->transform().lossyScale();
            const eng::Vec2 medio = eng::Vec2{r->sprite()->worldSize().x * s.x, r->sprite()->worldSize().y * s.y} * 0.5f;
            const eng::Vec2 en = r->transform().position().xy();
            bajo = {std::min(bajo.x, en.x - medio.x), std::min(bajo.y, en.y - medio.y)};
            alto = {std::max(alto.x, en.x + medio.x), std::max(alto.y, en.y + medio.y)};
        }
        return std::pair{bajo, alto};
    };
    auto revisar = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            p.Frames(1);
            std::vector<std::pair<eng::Vec2, eng::Vec2>> cajas;
            for (const auto& c : flotantes.carteles)
                if (c.objeto->activeSelf()) cajas.push_back(caja(c));
            for (size_t i = 0; i < cajas.size(); ++i)
                for (size_t j = i + 1; j < cajas.size(); ++j) {
                    const auto& [a0, a1] = cajas[i];
                    const auto& [b0, b1] = cajas[j];
                    EXPECT_FALSE(a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y)
                        << "numbers " << i << " and " << j << " overlap at frame " << f;
                }
        }
    };
    flotantes.Mostrar({0, -5}, 5101);
    flotantes.Mostrar({0.1f, -5}, 5101);
    revisar(12);
    for (eng::Vec2 donde : {eng::Vec2{0.2f, -5}, eng::Vec2{-0.1f, -5.1f}, eng::Vec2{0, -5}}) {
        flotantes.Mostrar(donde, 100, 0.7f);
        revisar(6);
    }
    revisar(90);
    for (const auto& c : flotantes.carteles) EXPECT_FALSE(c.objeto->activeSelf()) << "all gone";
}

// The tally's stars and coins by score; the best score and the unlock are stored at once, the
// coins and the save file when the coin pulse ends.
TEST(Tally, StarsAndCoinsByScore) {
    struct Caso {
        int score, estrellas, coins;
    };
    // The scores sit on both sides of each limit: 50000 is the first with three stars and 40000
    // the first with two, while anything lower here still gives one.
    for (Caso c : {Caso{51699, 3, 6}, Caso{50000, 3, 6}, Caso{49999, 2, 3}, Caso{40000, 2, 3},
                   Caso{39999, 1, 1}, Caso{100, 1, 1}}) {
        SCOPED_TRACE(c.score);
        Partida p(7, 20);
        p.EsperarNivel();
        CanvasGameManager& gm = p.gm();
        gm.score = c.score;
        // The level is not won by play here, so the button that the win would have shown is
        // switched on by hand.
        gm.botonActivables[2]->gameObject().SetActive(true);
        gm.BotonSiguiente();
        // No frame has run since BotonSiguiente, so the keys, the sound and the coin balance up to
        // the menu button's lock must come from the call itself. The coin text and the save file
        // are checked only after the wait.
        EXPECT_EQ(p.e().settings.GetInt("Niveles7scorestart"), c.score);
        EXPECT_EQ(p.e().settings.GetInt("Niveles8"), 1);
        EXPECT_EQ(SonidoUI(p, 3), 1);
        EXPECT_EQ(LevelManager::coins, 20 + c.coins);
        EXPECT_FALSE(p.Boton(3).interactable());
        p.SegundosDeJuego(1.3);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(EscalaEstrella(p, i), i < c.estrellas ? 1.0f : 0.0f, 1e-4f) << "star " << i;
        EXPECT_EQ(gm.coinsText->text, std::to_string(20 + c.coins));
        EXPECT_TRUE(p.Boton(0).interactable());
        EXPECT_TRUE(p.Boton(1).interactable());
        EXPECT_TRUE(p.Boton(3).interactable());
        EXPECT_EQ(SonidoUI(p, 5), 1);
        EXPECT_TRUE(std::filesystem::exists(p.folder.File("12122222.yin")));
    }
}

// Before each tally every coin is back at its start place and opaque; the coins won fly off the
// top of the screen, and those not won wait behind the result's panel, drawn over them.
TEST(Tally, TheCoinsWonLeaveTheScreenAndTheOthersStayBehindThePanel) {
    Partida p(7);
    p.EsperarNivel();
    CanvasGameManager& gm = p.gm();
    for (eng::RectTransform* c : gm.coinsRect) {
        c->anchoredPosition = {0, 900};  // as an earlier tally leaves them
        c->gameObject().GetComponent<eng::Image>()->color.a = 0;
    }
    gm.score = 39999;  // one star, one coin
    gm.botonActivables[2]->gameObject().SetActive(true);
    gm.BotonSiguiente();
    for (size_t i = 0; i < 6; ++i) {
        // Checked before any frame runs, so the reset has to happen inside BotonSiguiente, ahead
        // of the flight.
        EXPECT_EQ(gm.coinsRect[i]->anchoredPosition, p.catalogo().posicionesCoinsIniciales[i]) << i;
        EXPECT_EQ(gm.coinsRect[i]->gameObject().GetComponent<eng::Image>()->color.a, 1) << i;
    }
    p.SegundosDeJuego(1.3);
    const eng::Rect ganada = gm.coinsRect[0]->ScreenRect();
    // Screen y grows downwards from 0 at the top, so a bottom edge at or below zero means that the
    // whole coin has left.
    EXPECT_LE(ganada.y + ganada.height, 0) << "above the top of the screen";
    const eng::Transform& panel = gm.estrellas->transform();
    const eng::Rect tabla = panel.gameObject().GetComponent<eng::RectTransform>()->ScreenRect();
    const auto& hermanos = panel.parent()->children();
    // Gives a child's index among its siblings by comparing addresses. A transform with another
    // parent would yield the list's size, which is why the parent is asserted before two indices
    // are compared.
    const auto orden = [&](const eng::Transform& t) {
        return std::find(hermanos.begin(), hermanos.end(), &t) - hermanos.begin();
    };
    for (size_t i = 1; i < 6; ++i) {
        SCOPED_TRACE(i);
        const eng::Rect r = gm.coinsRect[i]->ScreenRect();
        EXPECT_GE(r.x, tabla.x);
        EXPECT_GE(r.y, tabla.y);
        EXPECT_LE(r.x + r.width, tabla.x + tabla.width);
        EXPECT_LE(r.y + r.height, tabla.y + tabla.height);
        ASSERT_EQ(gm.coinsRect[i]->transform().parent(), panel.parent());
        EXPECT_LT(orden(gm.coinsRect[i]->transform()), orden(panel)) << "drawn before the panel";
    }
}

// Blocks still breaking after the last death add points until the continue button: the result
// panel shows the score that its stars, its coins and the stored best come from.
TEST(Tally, TheResultPanelShowsTheScoreItsStarsAndCoinsComeFrom) {
    Partida p(1);
    p.EsperarNivel();
    CanvasGameManager& gm = p.gm();
    ASSERT_EQ(p.Enemigos().size(), 1u);
    ASSERT_GE(gm.spawn, 2) << "the enemy gives full points";
    gm.score = 39500 - gm.sumarPuntos;
    p.MatarTodos();
    ASSERT_EQ(gm.score, 39500);
    gm.activadorBloquesPuntos = true;
    for (int i = 0; i < 5; ++i) gm.PuntosBloques();
    p.SegundosDeJuego(1.6);
    gm.BotonSiguiente();
    p.SegundosDeJuego(1.2);
    EXPECT_EQ(gm.textPuntuacion2->text, "40000");
    EXPECT_NEAR(EscalaEstrella(p, 1), 1, 1e-3) << "two stars";
    EXPECT_NEAR(EscalaEstrella(p, 2), 0, 1e-3);
    EXPECT_EQ(LevelManager::coins, 3);
    EXPECT_EQ(p.e().settings.GetInt("Niveles1scorestart"), 40000);
}

TEST(Tally, KeepsAHigherBestScoreButUnlocksTheNextLevelEveryTime) {
    struct Caso {
        int guardado, score, despues;
    };
    // In turn: a better score replaces the stored one, a worse one does not, an equal one changes
    // nothing, and a first score is stored where no key existed.
    for (Caso c : {Caso{40000, 50000, 50000}, Caso{50000, 40000, 50000}, Caso{45000, 45000, 45000},
                   Caso{0, 12000, 12000}}) {
        SCOPED_TRACE(c.score);
        Partida p(7);
        if (c.guardado) p.e().settings.SetInt("Niveles7scorestart", c.guardado);
        p.gm().score = c.score;
        p.gm().GuardadoStart();
        EXPECT_EQ(p.e().settings.GetInt("Niveles7scorestart"), c.despues);
        EXPECT_EQ(p.e().settings.GetInt("Niveles8"), 1);
        EXPECT_FALSE(p.e().settings.HasKey("Niveles7"));
    }
}

TEST(Tally, KeysComeFromTheCatalogue) {
    Partida p(12);
    p.gm().score = 41000;
    p.gm().GuardadoStart();
    EXPECT_EQ(p.e().settings.GetInt(ClaveMejorPuntuacion(p.catalogo(), 12)), 41000);
    EXPECT_EQ(p.e().settings.GetInt(ClaveNivelDesbloqueado(p.catalogo(), 13)), 1);
}

TEST(Ganar, OnlyTheLastDeathStartsTheWinAndItShowsContinueAfterOneSecond) {
    Partida p(2);
    p.EsperarNivel();
    // With a single enemy the loop below would do nothing, and the check that an early death
    // starts no win would prove nothing.
    ASSERT_GE(p.Enemigos().size(), 2u);
    while (p.Enemigos().size() > 1) p.Matar(*p.Enemigos()[0]);
    // Longer than the one second the win takes to show its button, so a win started too early
    // would be visible here.
    p.Segundos(1.5);
    EXPECT_FALSE(p.Activo(p.Boton(2))) << "an enemy is still alive";
    p.Matar(*p.Enemigos()[0]);
    EXPECT_EQ(p.gm().textPuntuacion2->text, std::to_string(p.gm().score));
    p.SegundosDeJuego(0.9);
    EXPECT_FALSE(p.Activo(p.Boton(2)));
    p.SegundosDeJuego(0.7);
    EXPECT_TRUE(p.Activo(p.Boton(1)));
    EXPECT_TRUE(p.Activo(p.Boton(2)));
    EXPECT_NEAR(p.Boton(2).gameObject().GetComponent<eng::RectTransform>()->anchoredPosition.x,
                -170, 1e-3);
    // Nothing is granted before the continue button.
    EXPECT_EQ(LevelManager::coins, 0);
    EXPECT_FALSE(p.e().settings.HasKey("Niveles3"));
}

// The win is heard the moment it is declared: the sting of the stars that the score gives then,
// as the level's map has it (the second map's stings are in the key of its own music).
TEST(Ganar, TheLastDeathPlaysTheStingOfTheStarsTheScoreGives) {
    const struct {
        int nivel, total;
        const char* sting;
    } cases[] = {{2, 20000, "win_1"}, {2, 45000, "win_2"}, {2, 52000, "win_3"}, {45, 20000, "win_1_winter"}, {45, 52000, "win_3_winter"}};
    const char* all[] = {"win_1", "win_2", "win_3", "win_1_winter", "win_2_winter", "win_3_winter"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sting);
        Partida p(c.nivel);
        p.EsperarNivel();
        while (p.Enemigos().size() > 1) p.Matar(*p.Enemigos()[0]);
        for (const char* s : all) EXPECT_EQ(p.e().audio->PlayCount(s), 0) << s;
        ASSERT_GE(p.gm().spawn, 2) << "the last death gives full points";
        p.gm().score = c.total - p.gm().sumarPuntos;
        p.Matar(*p.Enemigos()[0]);
        EXPECT_EQ(p.gm().score, c.total);
        bool heardNow = false;
        for (const auto& r : p.e().audio->RecentlyPlayed()) heardNow = heardNow || r.clip == c.sting;
        EXPECT_TRUE(heardNow) << "in the frame the win is declared";
        for (const char* s : all) EXPECT_EQ(p.e().audio->PlayCount(s), std::string(s) == c.sting ? 1 : 0) << s;
    }
}

TEST(Ganar, NoContinueButtonWhenTheWinFindsTimeSlowed) {
    Partida p(1);
    p.EsperarNivel();
    p.MatarTodos();
    // Slowed after the last death but before the win's one-second delay has passed, so the delay
    // ends while the scale is not 1.
    p.e().time.timeScale = 0.5f;  // an ability's slow motion
    p.SegundosDeJuego(1.2);
    EXPECT_FALSE(p.Activo(p.Boton(2)));
}
