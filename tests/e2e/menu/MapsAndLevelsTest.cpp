// The map and level lists of the real menu: locks and stars from the stored results, the
// requirement of each map, the two pages of a map, and the start of the level a button shows.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/BotonMapas.h"
#include "menu/BotonesNiveles.h"
#include "menu/MenuFixture.h"

namespace {

using MapsAndLevels = MenuFixture;

// The button at place i of the page on show, counted from 0. The same buttons serve both pages and
// both maps, so place 0 can be level 1, 22 or 43.
BotonesNiveles& Nivel(const LevelManager& lm, int i) { return *lm.botonesNiveles[static_cast<size_t>(i)]; }

TEST_F(MapsAndLevels, FirstStartOpensOnlyTheMapsThatNeedNoStarsAndOnlyTheFirstLevel) {
    Start();
    EXPECT_EQ(lm().startTotal, 0);
    EXPECT_EQ(lm().textoCoins->text, "0");
    EXPECT_EQ(lm().textoEstrellasTotales->text, "0");
    const auto& mapas = catalogo().botones;
    // Asserted before the loop, which indexes the list for two maps.
    ASSERT_EQ(mapas.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const BotonMapas& b = *lm().botonesMapas[i];
        // Which maps are open is read from the catalogue's requirement, so a changed requirement
        // needs no change here.
        const bool abierto = mapas[i].requisitoStarts == 0;
        EXPECT_EQ(b.textNumero->text, std::to_string(i + 1));
        // 126 is 42 levels of three stars.
        EXPECT_EQ(b.textStarts->text, "0/126");
        // A card shows either its earned stars or its lock, never both: the two flags are checked
        // as opposites.
        EXPECT_EQ(b.textStarts->gameObject().activeSelf(), abierto) << i;
        EXPECT_EQ(b.block->activeSelf(), !abierto) << i;
        EXPECT_EQ(b.boton->interactable(), abierto) << i;
        EXPECT_EQ(b.textStartsBlock->text, std::to_string(mapas[i].requisitoStarts));
    }
    EXPECT_EQ(lm().botonesMapas[0]->imageBotonMapa->sprite, mapas[0].spriteBoton.sprite);
    EXPECT_EQ(lm().botonesMapas[1]->imageBotonMapa->sprite, mapas[1].spriteBoton.sprite);

    OpenLevels(1);
    EXPECT_FALSE(Visible("PanelMapas"));
    EXPECT_TRUE(Visible("PanelNiveles"));
    const auto& sprites = catalogo().spritesBotones;
    for (int i = 0; i < LevelManager::kBotonesNiveles; ++i) {
        const BotonesNiveles& b = Nivel(lm(), i);
        EXPECT_EQ(b.boton->interactable(), i == 0) << i;
        EXPECT_EQ(b.textoNivel->text, i == 0 ? "1" : "") << i;
        // Picture 0 is the open button and picture 5 the locked one.
        EXPECT_EQ(b.spriteBoton->sprite, sprites[i == 0 ? 0 : 5].sprite) << i;
        EXPECT_EQ(b.spriteEstrellas->gameObject().activeSelf(), i == 0) << i;
    }
    // Star pictures start at index 1 for no stars, so n stars are picture n + 1.
    EXPECT_EQ(Nivel(lm(), 0).spriteEstrellas->sprite, sprites[1].sprite);

    // The second page has no level that is always open.
    Tap("NivelesPagina2");
    // Place 0 is now level 22, which opens only through its stored "Niveles22".
    EXPECT_FALSE(Nivel(lm(), 0).boton->interactable());
    EXPECT_EQ(Nivel(lm(), 0).textoNivel->text, "");
}

TEST_F(MapsAndLevels, StarsOfEachLevelFollowItsBestScore) {
    struct Caso {
        int score;
        int estrellas;
    };
    // Each threshold is tried on both sides: 50000 gives three stars and 49999 two, 40000 two and
    // 39999 one, 1 one and 0 none.
    const Caso casos[] = {{50000, 3}, {49999, 2}, {40000, 2}, {39999, 1}, {1, 1}, {0, 0}};
    Start([&](eng::Engine& e) {
        for (int i = 0; i < 6; ++i) {
            e.settings.SetInt("Niveles" + std::to_string(i + 1) + "scorestart", casos[i].score);
            // Level 1 is open without a stored flag; levels 2 to 6 need theirs to be pressed.
            if (i > 0) e.settings.SetInt("Niveles" + std::to_string(i + 1), 1);
        }
    });
    // 3 + 2 + 2 + 1 + 1 + 0 stars.
    EXPECT_EQ(lm().startTotal, 9);
    EXPECT_EQ(lm().botonesMapas[0]->textStarts->text, "9/126");
    EXPECT_EQ(lm().botonesMapas[1]->textStarts->text, "0/126");
    OpenLevels(1);
    const auto& sprites = catalogo().spritesBotones;
    for (int i = 0; i < 6; ++i) {
        const BotonesNiveles& b = Nivel(lm(), i);
        EXPECT_TRUE(b.boton->interactable()) << i;
        EXPECT_EQ(b.textoNivel->text, std::to_string(i + 1));
        // From picture 4 for three stars down to picture 1 for none.
        EXPECT_EQ(b.spriteEstrellas->sprite, sprites[static_cast<size_t>(casos[i].estrellas + 1)].sprite)
            << "score " << casos[i].score;
    }
    // Level 7 has no flag stored, so the open buttons end where the flags do.
    EXPECT_FALSE(Nivel(lm(), 6).boton->interactable());
}

TEST_F(MapsAndLevels, TheSecondPageShowsPositions22To42OfTheMap) {
    Start([](eng::Engine& e) {
        // Only the two ends of the page are opened, so a page shifted by one place would show a
        // wrong number or a locked button.
        e.settings.SetInt("Niveles22", 1);
        e.settings.SetInt("Niveles22scorestart", 45000);
        e.settings.SetInt("Niveles42", 1);
    });
    OpenLevels(1);
    Tap("NivelesPagina2");
    EXPECT_TRUE(Visible("NivelesPagina1"));
    EXPECT_EQ(Nivel(lm(), 0).textoNivel->text, "22");
    // 45000 is worth two stars, which is picture 3.
    EXPECT_EQ(Nivel(lm(), 0).spriteEstrellas->sprite, catalogo().spritesBotones[3].sprite);
    // Place 20 is the last: 22 + 20 = 42.
    EXPECT_EQ(Nivel(lm(), 20).textoNivel->text, "42");
    // Level 23, with no flag stored.
    EXPECT_FALSE(Nivel(lm(), 1).boton->interactable());
    Tap("NivelesPagina1");
    // Going back writes the first page's levels onto the same buttons again.
    EXPECT_EQ(Nivel(lm(), 0).textoNivel->text, "1");
}

TEST_F(MapsAndLevels, TheSecondMapOpensAt60StarsAndItsFirstButtonStartsLevel43) {
    Start([](eng::Engine& e) {
        // Twenty levels of three stars make exactly the 60 the second map asks for. No open flags
        // are stored: the total counts scores alone.
        for (int n = 1; n <= 20; ++n) e.settings.SetInt("Niveles" + std::to_string(n) + "scorestart", 50000);
    });
    // Asserted, because the checks below mean nothing with another total.
    ASSERT_EQ(lm().startTotal, 60);
    EXPECT_TRUE(lm().botonesMapas[1]->boton->interactable());
    EXPECT_FALSE(lm().botonesMapas[1]->block->activeSelf());
    OpenLevels(2);
    // The map's offset: a button's place, counted from 1, is added to it to give the level, so 42
    // + 1 = 43.
    EXPECT_EQ(lm().num, 42);
    // The label is the place within the map, not the level's number in the game.
    EXPECT_EQ(Nivel(lm(), 0).textoNivel->text, "1");
    // Level 44 has no flag, while 43, the map's first, opened without one.
    EXPECT_FALSE(Nivel(lm(), 1).boton->interactable());
    Tap("BotonNivel1");
    // The static level number is what the game scene is started with.
    EXPECT_EQ(LevelManager::nivel, 43);
    EXPECT_EQ(engine->world.activeSceneName(), "Juego");
}

// Stars stored on the second map count toward the total and show on its card and its level
// list, whose buttons are that map's levels (43 onward), not the first map's.
TEST_F(MapsAndLevels, TheSecondMapsStarsCountAndShowOnItsOwnLevels) {
    Start([](eng::Engine& e) {
        for (int n = 1; n <= 20; ++n) e.settings.SetInt("Niveles" + std::to_string(n) + "scorestart", 50000);
        // Level 43 needs no flag, being the first of its map; level 44 gets one below.
        e.settings.SetInt("Niveles43scorestart", 50000);
        e.settings.SetInt("Niveles44", 1);
        e.settings.SetInt("Niveles44scorestart", 41000);
    });
    // 60 from the first map, three for 50000 on level 43 and two for 41000 on level 44.
    EXPECT_EQ(lm().startTotal, 60 + 3 + 2);
    EXPECT_EQ(lm().textoEstrellasTotales->text, "65");
    EXPECT_EQ(lm().botonesMapas[0]->textStarts->text, "60/126");
    EXPECT_EQ(lm().botonesMapas[1]->textStarts->text, "5/126");
    OpenLevels(2);
    const auto& sprites = catalogo().spritesBotones;
    EXPECT_EQ(Nivel(lm(), 0).spriteEstrellas->sprite, sprites[4].sprite) << "level 43: three stars";
    // Level 2, at the same place on the first map, has three stars stored, so a list reading the
    // wrong map would show picture 4 here.
    EXPECT_EQ(Nivel(lm(), 1).spriteEstrellas->sprite, sprites[3].sprite) << "level 44: two stars";
    EXPECT_TRUE(Nivel(lm(), 1).boton->interactable());
    EXPECT_FALSE(Nivel(lm(), 2).boton->interactable()) << "level 45 is not open, as level 3 is";
}

// The coin and star counters keep clear of whichever panel is open, on a wide phone as on a
// squarer screen, and stay on the screen and readable: shrunk to make room, their figures
// shrink with them and stay on their plates.
TEST_F(MapsAndLevels, TheCountersStayClearOfEveryPanelOnEveryScreenShape) {
    // A panel's name with the buttons that lead to it from the main screen and those that lead
    // back, each list pressed in order.
    struct Panel {
        const char* nombre;
        std::vector<const char*> abrir, cerrar;
    };
    const Panel paneles[] = {{"PanelMapas", {"BotonPrincipal"}, {"CerrarMapas"}},
                             {"PanelNiveles", {"BotonPrincipal", "BotonMapa1"}, {"VolverAMapas", "CerrarMapas"}},
                             {"PanelTienda", {"BotonTienda"}, {"CerrarTienda"}},
                             {"PanelAudio", {"MusicaYSonido"}, {"CerrarAudio"}}};
    // The comparisons are strict, so rectangles that only share an edge do not cross: one spanning
    // 0 to 10 and one from 10 to 20 give 10 < 10, false.
    auto seCruzan = [](eng::Rect a, eng::Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (eng::Vec2 pantalla : {eng::Vec2{2340, 1080}, eng::Vec2{1280, 720}, eng::Vec2{1280, 800},
                               eng::Vec2{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << pantalla.x << "x" << pantalla.y);
        // The menu is started anew for each shape, with the screen reopened at that size in the
        // setup step. Four-figure coins make the counter's text wide.
        Start([pantalla](eng::Engine& e) {
            e.renderer->OpenOffscreen(static_cast<int>(pantalla.x), static_cast<int>(pantalla.y));
            LevelManager::coins = 9999;
        });
        for (const Panel& p : paneles) {
            SCOPED_TRACE(p.nombre);
            for (const char* b : p.abrir) Tap(b);
            ASSERT_TRUE(Visible(p.nombre));
            // The window is the panel's first child, and it is measured in place of the panel
            // itself. Another child put before it would be measured instead.
            const eng::Rect ventana = Obj(p.nombre).transform().children()[0]->gameObject()
                                          .GetComponent<eng::RectTransform>()->ScreenRect();
            for (const char* contador : {"Coins", "EstrellasTotales"}) {
                const eng::Rect r = Get<eng::RectTransform>(contador).ScreenRect();
                EXPECT_FALSE(seCruzan(r, ventana)) << contador;
                EXPECT_GE(r.x, 0) << contador;
                EXPECT_GE(r.y, 0) << contador;
                EXPECT_LE(r.x + r.width, pantalla.x) << contador;
                // Room must not be made by shrinking the plate without limit: 36 pixels is the
                // least height accepted.
                EXPECT_GE(r.height, 36) << contador << ": still readable";
            }
            eng::Bitmap frame;
            std::string error;
            // Only the success of the reading is checked, not the bitmap; the text is measured
            // after these frames.
            for (int i = 0; i < 8; ++i) ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error)) << error;
            for (const char* contador : {"Coins", "EstrellasTotales"}) {
                const eng::Rect plate = Get<eng::RectTransform>(contador).ScreenRect();
                for (eng::Transform* hijo : Obj(contador).transform().children()) {
                    const auto* texto = hijo->gameObject().GetComponent<eng::Text>();
                    // Children without text, such as icons, have no figures to check.
                    if (!texto) continue;
                    const eng::Rect caja = hijo->gameObject().GetComponent<eng::RectTransform>()->ScreenRect();
                    // The drawn text must fit its box, and the box its plate, each with one pixel
                    // of slack.
                    EXPECT_LE(texto->pictureSize().x, caja.width + 1) << contador << " \"" << texto->text << "\"";
                    EXPECT_LE(texto->pictureSize().y, caja.height + 1) << contador;
                    EXPECT_GE(caja.x, plate.x - 1) << contador;
                    EXPECT_LE(caja.x + caja.width, plate.x + plate.width + 1) << contador;
                }
            }
            // Back to the main screen, where the next panel's list of presses begins.
            for (const char* b : p.cerrar) Tap(b);
            ASSERT_FALSE(Visible(p.nombre));
        }
    }
}

// The stars earned are written in the dark ink of the map's number: they read on the grass of
// the first map's picture and on the snow of the second's.
TEST_F(MapsAndLevels, TheMapCardsWriteTheirStarsInDarkInk) {
    Start();
    for (const BotonMapas* b : lm().botonesMapas) {
        // Places without a map card are null.
        if (!b) continue;
        EXPECT_EQ(b->textStarts->color, b->textNumero->color);
        // Equal colours alone would pass if both were light, so the three channels together must
        // stay below 1 out of 3.
        EXPECT_LT(b->textStarts->color.r + b->textStarts->color.g + b->textStarts->color.b, 1.0f);
    }
}

TEST_F(MapsAndLevels, ALockedMapCannotBeOpened) {
    Start();
    Tap("BotonPrincipal");
    // With no stars stored the second map is still locked, so the press must leave the map list
    // where it is.
    Tap("BotonMapa2");
    EXPECT_TRUE(Visible("PanelMapas"));
    EXPECT_FALSE(Visible("PanelNiveles"));
}

TEST_F(MapsAndLevels, BackFromTheLevelListShowsTheMapsAgain) {
    Start();
    OpenLevels(1);
    // Leaving goes one step at a time: levels to maps here, then maps to the main screen.
    Tap("VolverAMapas");
    EXPECT_TRUE(Visible("PanelMapas"));
    EXPECT_FALSE(Visible("PanelNiveles"));
    Tap("CerrarMapas");
    EXPECT_FALSE(Visible("PanelMapas"));
}

}  // namespace
