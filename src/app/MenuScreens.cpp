/*
 * Builds the shop, the audio settings and the coin and star counters out of MenuWidgets pieces,
 * and hands the parts that change later (texts, buttons, sliders, images) to the LevelManager
 * through its fields. Presses and slider moves go the other way: the listeners set here call
 * LevelManager methods or the progress copy functions, so no price or volume is worked out in this
 * code. Those listeners hold the LevelManager and the panels by reference, so both must live as
 * long as the widgets. The two panels come back closed; the counters are given a list of panels,
 * which must therefore be built before them.
 */
#include "app/MenuScreens.h"

#include <string>

#include "app/MenuWidgets.h"
#include "app/ProgressCopy.h"
#include "content/ContenedorDatos.h"
#include "content/Sonidos.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/LevelManager.h"
#include "menu/MarcadorMenu.h"

namespace app {

namespace {

using eng::Vec2;
const eng::Color kMarron{0.36f, 0.2f, 0.08f, 1};
// Anchor in the middle of the parent: positions given with it are offsets from that point.
const Vec2 kCentro{0.5f, 0.5f};

// What Pista hands back so that BuildTienda can wire one track. The pointers are borrowed; nothing
// is freed through them.
struct Columna {
    eng::GameObject* raiz;
    eng::Text* nivel;
    eng::Text* precio;
    eng::Button* comprar;
};

// One upgrade track of the shop: caption, picture, level, price with a coin, buy button.
Columna Pista(MenuWidgets& w, eng::Transform& parent, const std::string& name, float x,
              const std::string& caption, const std::string& picture, Vec2 pictureSize) {
    // A column is 320 wide and BuildTienda sets the columns 370 apart, which leaves 370 - 320 = 50
    // between neighbours. A wider column needs new x values there.
    eng::GameObject& col = w.Elemento(name, parent, kCentro, {x, -25}, {320, 410});
    auto& fondo = col.AddComponent<eng::Image>();
    fondo.color = {1, 0.97f, 0.88f, 0.55f};
    fondo.raycastTarget = false;
    w.Texto("Nombre", col.transform(), kCentro, {0, 165}, {300, 56}, caption, 34, kMarron);
    // An empty picture name leaves the place free: the character track puts its own changing image
    // there.
    if (!picture.empty()) w.Imagen("Dibujo", col.transform(), kCentro, {0, 70}, pictureSize, picture);
    // Level and price start as empty texts; their pointers go to the LevelManager, which has the
    // values.
    auto& nivel = *w.Texto("Nivel", col.transform(), kCentro, {0, -35}, {300, 50}, "", 32, kMarron)
                       .GetComponent<eng::Text>();
    w.Imagen("Moneda", col.transform(), kCentro, {-62, -86}, {46, 46}, "ui/coin");
    auto& precio = *w.Texto("Precio", col.transform(), kCentro, {28, -86}, {120, 50}, "", 34, kMarron)
                        .GetComponent<eng::Text>();
    // Aligned left so that the price starts beside the coin however many digits it has.
    precio.alignment = eng::TextAnchor::MiddleLeft;
    // The track's name becomes part of the button's name: "MejoraLaser" gives "BotonMejoraLaser",
    // the name by which a tap target is found. Renaming a track renames its target.
    eng::GameObject& comprar = w.BotonAncho("Boton" + name, col.transform(), {0, -150}, {230, 76}, "MEJORAR");
    return {&col, &nivel, &precio, comprar.GetComponent<eng::Button>()};
}

// One volume row: the icon and the slider whose changes go to the mixer and the store.
eng::Slider& Volumen(MenuWidgets& w, eng::Transform& parent, const std::string& name, float y,
                     const std::string& caption, const std::string& icon, eng::Image** image) {
    *image = w.Imagen("Imagen" + name, parent, kCentro, {-250, y}, {96, 96}, icon).GetComponent<eng::Image>();
    w.Texto("Texto" + name, parent, kCentro, {50, y + 42}, {420, 40}, caption, 28, kMarron);
    // The slider works directly in the mixer's range, from silence to full volume, so its value
    // needs no conversion.
    return w.Deslizador("Slider" + name, parent, {50, y - 8}, {400, 30}, LevelManager::kVolumenSilencio,
                          LevelManager::kVolumenMaximo);
}

}  // namespace

eng::GameObject& BuildTienda(MenuWidgets& w, LevelManager& lm, const ContenedorDatos& c) {
    eng::GameObject& panel = w.Panel("PanelTienda", "TIENDA", {1140, 590});
    eng::Transform& t = panel.transform();
    Columna potencia = Pista(w, t, "MejoraPotencia", -370, "POTENCIA", "fx/explosion_tank_2", {140, 140});
    Columna laser = Pista(w, t, "MejoraLaser", 0, "PUNTERÍA", "ui/tutorial_aim", {170, 128});
    Columna personaje = Pista(w, t, "MejoraPersonaje", 370, "PERSONAJES", "", {});
    // From here on the LevelManager writes levels and prices through these pointers. A text or
    // button crossed between two tracks would show one upgrade's price on another.
    lm.nivelMejoraPotenciaTexto = potencia.nivel;
    lm.precioMejoraPotenciaTexto = potencia.precio;
    lm.botonMejoraHondaPoder = potencia.comprar;
    lm.nivelMejoraLaserTexto = laser.nivel;
    lm.precioMejoraLaserTexto = laser.precio;
    lm.botonMejoraLaser = laser.comprar;
    lm.nivelPersonajeTexto = personaje.nivel;
    lm.preciosMejoraPersonajeTexto = personaje.precio;
    lm.botonMejoraPersonaje = personaje.comprar;
    potencia.comprar->AddListener([&lm] { lm.ComprarMejoraPotencia(); });
    laser.comprar->AddListener([&lm] { lm.ComprarMejoraLaser(); });
    personaje.comprar->AddListener([&lm] { lm.CompraMejoraPersonaje(); });

    eng::Transform& col = personaje.raiz->transform();
    eng::GameObject& dibujo = w.Imagen("ImagePersonajeMejora", col, kCentro, {0, 70}, {130, 130}, "ui/coin");
    // The index, the picture and the arrows below must agree: index 0 goes with personajes[0] and
    // a disabled back arrow. The catalogue needs at least one character for this.
    lm.numeroMejora = 0;
    lm.imagePersonajeMejora = dibujo.GetComponent<eng::Image>();
    // Replaces the coin sprite, which only served to create the image.
    lm.imagePersonajeMejora->sprite = c.personajes[0].spritePersonajesUI.sprite;
    eng::GameObject& atras = w.BotonRedondo("PersonajeAnterior", col, kCentro, {-118, 70}, 72, "ui/icon_arrow_left");
    eng::GameObject& adelante = w.BotonRedondo("PersonajeSiguiente", col, kCentro, {118, 70}, 72,
                                               "ui/icon_arrow_right");
    lm.botonAtrasMejoraPersonaje = atras.GetComponent<eng::Button>();
    lm.botonAdelanteMejoraPersonaje = adelante.GetComponent<eng::Button>();
    // The first character is shown first: there is none before it.
    lm.botonAtrasMejoraPersonaje->SetInteractable(false);
    // With a single character both arrows are off; with two or more, only the back one is.
    lm.botonAdelanteMejoraPersonaje->SetInteractable(c.personajes.size() > 1);
    w.AlPulsar(atras, [&lm] { lm.AtrasMejoraPersonaje(); });
    w.AlPulsar(adelante, [&lm] { lm.AdelanteMejoraPersonaje(); });

    eng::GameObject& cerrar = w.BotonRedondo("CerrarTienda", t, kCentro, {-530, 255}, 84, "ui/icon_back");
    // `panel` is itself a reference, so the capture refers to the panel object and stays valid
    // after this function returns.
    w.AlPulsar(cerrar, [&lm, &panel] {
        panel.SetActive(false);
        lm.SonidoAtrasYSonidoClick(SonidoUI::Atras);
    });
    panel.SetActive(false);
    return panel;
}

eng::GameObject& BuildAudio(MenuWidgets& w, LevelManager& lm, const ContenedorDatos& c) {
    eng::GameObject& panel = w.Panel("PanelAudio", "SONIDO", {780, 460});
    eng::Transform& t = panel.transform();
    // One call fills two fields: the slider comes back as the result and the icon's image through
    // the last argument. The icons are entries 0 and 2 of spritesBotonesAudio, so the list needs
    // at least three.
    lm.sliderMusica = &Volumen(w, t, "Musica", 45, "MÚSICA", c.spritesBotonesAudio[0].name, &lm.imageMusica);
    lm.sliderSonidos =
        &Volumen(w, t, "Sonidos", -100, "EFECTOS", c.spritesBotonesAudio[2].name, &lm.imageSonido);
    // The new value is dropped here: the LevelManager's method takes no argument and has the
    // slider's pointer, which is why that field is set first.
    lm.sliderMusica->onValueChanged.push_back([&lm](float) { lm.ActivadorMusica(); });
    lm.sliderSonidos->onValueChanged.push_back([&lm](float) { lm.ActivadorSonidoEfectos(); });
    // 0 dB is what a first start reads from the empty store.
    lm.sliderMusica->SetValueWithoutNotify(0);
    // Set without notifying, because the listeners are already attached and would otherwise run
    // while the menu is still being built.
    lm.sliderSonidos->SetValueWithoutNotify(0);

    // In the browser, progress can be taken to another browser or device (on the desktop the
    // command line does it): a copy downloaded, or one loaded.
    if (ProgressCopyButtons()) {
        // The copy buttons need only the engine, so their listeners hold that and not the
        // LevelManager.
        eng::Engine& engine = lm.engine();
        eng::GameObject& exportar =
            w.BotonAncho("BotonExportarProgreso", t, {-170, -180}, {300, 64}, "GUARDAR COPIA");
        w.AlPulsar(exportar, [&engine] { ExportProgressFromMenu(engine); });
        eng::GameObject& importar =
            w.BotonAncho("BotonImportarProgreso", t, {170, -180}, {300, 64}, "CARGAR COPIA");
        w.AlPulsar(importar, [&engine] { ImportProgressFromMenu(engine); });
    }

    eng::GameObject& cerrar = w.BotonRedondo("CerrarAudio", t, kCentro, {-350, 190}, 80, "ui/icon_back");
    w.AlPulsar(cerrar, [&lm, &panel] {
        panel.SetActive(false);
        lm.SonidoAtrasYSonidoClick(SonidoUI::Atras);
    });
    panel.SetActive(false);
    return panel;
}

void BuildMarcador(MenuWidgets& w, LevelManager& lm, const std::vector<eng::GameObject*>& paneles) {
    eng::Transform& canvas = w.canvas();
    // One element covers the canvas and carries the component; the counters are its children.
    auto& marcador = w.Cubrir("Marcador", canvas).AddComponent<MarcadorMenu>();
    marcador.paneles = paneles;
    // Makes one counter and returns its number text. Both plates start at the same corner
    // position, and their rects go into `contadores` in the order of the calls, coins first.
    auto contador = [&](const std::string& name, const std::string& icon) {
        // The wooden plate of the game's own counters, so the balance looks the same in both.
        eng::GameObject& caja = w.Imagen(name, marcador.transform(), {1, 1}, {0, 0}, marcador.tamano,
                                         "ui/panel_small");
        auto& fondo = *caja.GetComponent<eng::Image>();
        // Cut in nine with a border of 20 on each side, so the corners keep their shape when the
        // plate is stretched.
        fondo.sliced = true;
        for (float& b : fondo.border) b = 20;
        // The counters lie over the rest of the menu, so the plate lets presses through to what is
        // beneath it.
        fondo.raycastTarget = false;
        w.Imagen("Icono", caja.transform(), {0, 0.5f}, {30, 0}, {52, 52}, icon);
        auto& texto = *w.Texto("Valor", caja.transform(), kCentro, {22, 0}, {130, 56}, "0", 34,
                               {0.36f, 0.2f, 0.08f, 1})
                           .GetComponent<eng::Text>();
        marcador.contadores.push_back(caja.GetComponent<eng::RectTransform>());
        return &texto;
    };
    lm.textoCoins = contador("Coins", "ui/coin");
    lm.textoEstrellasTotales = contador("EstrellasTotales", "ui/star");
}

}  // namespace app
