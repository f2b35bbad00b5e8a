#include "app/GameSceneHud.h"

#include <string>

#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/CanvasGameManager.h"
#include "match/InvitacionBarra.h"
#include "match/PanelDemostracion.h"
#include "menu/ZoomAlPulsar.h"

namespace app {

namespace {

using eng::Color;
using eng::Vec2;

constexpr Color kTinta{0.36f, 0.2f, 0.08f, 1};     // dark brown on the wooden panels
constexpr Color kBlanco{1, 1, 1, 1};
constexpr Color kTitulo{0.96f, 0.52f, 0.08f, 1};  // panel titles: a warm orange on the cream
constexpr Color kSombra{0, 0, 0, 0.35f};

// Builds the screen of one game scene; every element is an object under the canvas.
class Hud {
public:
    Hud(eng::World& world, const ContenedorDatos& c, CanvasGameManager& gm)
        : m_world(world), m_c(c), m_gm(gm) {}

    void Build() {
        eng::GameObject& canvas = m_world.CreateObject("Canvas");
        auto& cv = canvas.AddComponent<eng::Canvas>();
        cv.referenceResolution = {1280, 720};
        cv.matchWidthOrHeight = 0.5f;
        eng::Transform& root = canvas.transform();
        BuildHud(root);
        BuildScore(root);
        BuildCoins(root);
        BuildBar(root);
        BuildResult(root);
        BuildLost(root);
        BuildEndButtons(root);
        BuildPause(root);
        BuildDemonstration(root);
    }

private:
    const eng::Sprite* Sprite(const std::string& name) {
        return m_world.engine().renderer->assets.GetSprite(name);
    }

    eng::GameObject& Element(const std::string& name, eng::Transform& parent, Vec2 anchor,
                             Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        eng::GameObject& o = m_world.CreateObject(name, &parent);
        o.AddComponent<eng::RectTransform>().Place(anchor, position, size, pivot);
        return o;
    }

    eng::Image& Picture(eng::GameObject& o, const std::string& sprite, bool catchesPointer) {
        auto& image = o.AddComponent<eng::Image>();
        image.sprite = Sprite(sprite);
        image.raycastTarget = catchesPointer;
        return image;
    }

    eng::Image& Panel(eng::GameObject& o, const std::string& sprite, float border) {
        eng::Image& image = Picture(o, sprite, false);
        image.sliced = true;
        for (float& b : image.border) b = border;
        return image;
    }

    eng::Text& Label(const std::string& name, eng::Transform& parent, Vec2 position, Vec2 size,
                     const std::string& text, int fontSize, Color color) {
        eng::GameObject& o = Element(name, parent, {0.5f, 0.5f}, position, size);
        auto& t = o.AddComponent<eng::Text>();
        t.text = text;
        t.fontSize = fontSize;
        t.color = color;
        return t;
    }

    // A caption with a soft drop shadow, for fixed words over the scenery.
    void Caption(const std::string& name, eng::Transform& parent, Vec2 position, Vec2 size,
                 const std::string& text, int fontSize, Color color) {
        Label(name + "Sombra", parent, position + Vec2{2, -3}, size, text, fontSize, kSombra);
        Label(name, parent, position, size, text, fontSize, color);
    }

    // A round button with an icon on it.
    eng::Button& RoundButton(const std::string& name, eng::Transform& parent, Vec2 anchor,
                             Vec2 position, float diameter, const std::string& icon) {
        eng::GameObject& o = Element(name, parent, anchor, position, {diameter, diameter});
        Picture(o, "ui/button_round", true);
        eng::GameObject& i = Element(name + "Icono", o.transform(), {0.5f, 0.5f}, {0, 0},
                                     {diameter * 0.6f, diameter * 0.6f});
        Picture(i, icon, false).preserveAspect = true;
        return PressableButton(o);
    }

    // A long green button with an icon and a caption.
    eng::Button& WideButton(const std::string& name, eng::Transform& parent, Vec2 anchor,
                            Vec2 position, const std::string& icon, const std::string& text) {
        // The word keeps clear of the icon and of the pill's rounded end.
        eng::GameObject& o = Element(name, parent, anchor, position, {290, 100});
        Picture(o, "ui/button", true);
        eng::GameObject& i = Element(name + "Icono", o.transform(), {0, 0.5f}, {50, 4}, {52, 52});
        Picture(i, icon, false).preserveAspect = true;
        Caption(name + "Texto", o.transform(), {30, 4}, {190, 60}, text, 30, kBlanco);
        return PressableButton(o);
    }

    // Every control of the game scene answers a finger as the menu's buttons do.
    static eng::Button& PressableButton(eng::GameObject& o) {
        auto& button = o.AddComponent<eng::Button>();
        o.AddComponent<ZoomAlPulsar>();
        return button;
    }

    eng::RectTransform* Rect(eng::GameObject& o) { return o.GetComponent<eng::RectTransform>(); }

    // The caption of a wide button, and its shadow.
    static void AddCaptions(eng::Button& button, std::vector<eng::Text*>& texts) {
        for (const eng::Transform* child : button.transform().children()) {
            if (auto* text = child->gameObject().GetComponent<eng::Text>()) texts.push_back(text);
        }
    }

    // Top left: the pause button and the level's caption, within 110 units of the HUD's
    // centre so that all of it hides at x = -110 and shows whole at x = 110.
    void BuildHud(eng::Transform& root) {
        eng::GameObject& hud = Element("Hud", root, {0, 1}, {-110, -145}, {216, 250});
        CanvasGameManager* gm = &m_gm;
        m_pausa = &RoundButton("BotonPausa", hud.transform(), {0.5f, 1}, {-50, -62}, 100,
                               "ui/icon_pause");
        m_pausa->AddListener([gm] { gm->PauseEntrar(); });
        // The longest caption ("Mapa 2 - Nivel 42") stays inside the plate's studs.
        eng::GameObject& placa = Element("PlacaNivel", hud.transform(), {0.5f, 1}, {0, -160},
                                         {216, 54});
        Panel(placa, "ui/panel_small", 20);
        m_gm.textoMapaNivel = &Label("TextoMapaNivel", placa.transform(), {0, 1}, {170, 42},
                                     "", 15, kTinta);
        m_gm.hud = Rect(hud);
    }

    // Top right: the running score. Slides in from x = 150 to -128.
    void BuildScore(eng::Transform& root) {
        eng::GameObject& score = Element("HudScore", root, {1, 1}, {150, -62}, {230, 96});
        Panel(score, "ui/panel_small", 24);
        Label("EtiquetaPuntos", score.transform(), {0, 22}, {200, 30}, "PUNTOS", 18, kTinta);
        m_gm.textPuntuacion = &Label("TextPuntuacion", score.transform(), {0, -10}, {210, 50},
                                     "0", 38, kTinta);
        m_gm.textPuntuacion->largestScale = CanvasGameManager::kPulsoPuntuacion;
        m_gm.hudScore = Rect(score);
    }

    // Top centre: the coin balance, shown at the tally (y 100 hidden, -100 shown).
    void BuildCoins(eng::Transform& root) {
        eng::GameObject& coins = Element("Monedas", root, {0.5f, 1}, {0, 100}, {230, 86});
        Panel(coins, "ui/panel_small", 24);
        eng::GameObject& icono = Element("MonedaFija", coins.transform(), {0, 0.5f}, {52, 0},
                                         {60, 60});
        Picture(icono, "ui/coin", false);
        m_gm.coinsText = &Label("CoinsText", coins.transform(), {30, 0}, {140, 50}, "0", 36, kTinta);
        m_gm.coinsRectFija = Rect(icono);
        m_gm.coinsRectCoins = Rect(coins);
        coins.SetActive(false);
    }

    // Bottom left: one button per character of the queue. The bar's centre line is the
    // buttons' line: shown at y 120, hidden at -150.
    void BuildBar(eng::Transform& root) {
        eng::GameObject& bar = Element("HudPersonajes", root, {0, 0}, {0, -150}, {760, 240},
                                       {0, 0.5f});
        CanvasGameManager* gm = &m_gm;
        for (int i = 0; i < 6; ++i) {
            const std::string n = std::to_string(i + 1);
            Vec2 at = m_c.botonesPersonajes[static_cast<size_t>(i)].posicionesBotones;
            eng::GameObject& b = Element("BotonPersonaje" + n, bar.transform(), {0, 0}, at,
                                         {100, 100});
            Picture(b, "ui/button_round", true).color = {1, 0.97f, 0.9f, 1};
            eng::GameObject& icono = Element("IconoPersonaje" + n, b.transform(), {0.5f, 0.5f},
                                             {0, 2}, {78, 78});
            eng::Image& imagen = Picture(icono, "characters/aveja_icon", false);
            imagen.preserveAspect = true;
            eng::Button& boton = PressableButton(b);
            boton.AddListener([gm, i] { gm->BotonesPersonajes(i + 1); });
            m_gm.botonesPersonajes.push_back(&boton);
            m_gm.botonesPersonajesRect.push_back(Rect(b));
            m_gm.imagenPersonajes.push_back(&imagen);
        }
        m_gm.hudPersonajes = Rect(bar);
        bar.AddComponent<InvitacionBarra>().botones = m_gm.botonesPersonajes;
    }

    // The won level's result: three stars on a panel, the final score under them, and the six
    // coins that fly up to the balance. A 1280x720 area in the middle of the screen holds them,
    // so the catalogue's coin positions mean the same on every screen shape. The coins are
    // anchored at the area's middle, so their anchored y is their local y, and they lie under
    // the panel: the catalogue puts them behind it, where a coin not won stays unseen.
    void BuildResult(eng::Transform& root) {
        eng::GameObject& area = Element("Resultado", root, {0.5f, 0.5f}, {0, 0}, {1280, 720});
        for (int i = 0; i < 6; ++i) {
            eng::GameObject& moneda =
                Element("Moneda" + std::to_string(i + 1), area.transform(), {0.5f, 0.5f},
                        m_c.posicionesCoinsIniciales[static_cast<size_t>(i)], {56, 56});
            Picture(moneda, "ui/coin", false).color = {1, 1, 1, 0};
            m_gm.coinsRect.push_back(Rect(moneda));
        }
        eng::GameObject& estrellas = Element("Estrellas", area.transform(), {0.5f, 0.5f},
                                             {0, 10}, {560, 310});
        Panel(estrellas, "ui/panel", 48);
        Caption("TituloGanaste", estrellas.transform(), {0, 106}, {500, 60}, "¡NIVEL SUPERADO!",
                38, kTitulo);
        const Vec2 sitios[] = {{-150, 4}, {0, 24}, {150, 4}};
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            eng::GameObject& hueco = Element("EstrellaVacia" + n, estrellas.transform(),
                                             {0.5f, 0.5f}, sitios[i], {130, 130});
            Picture(hueco, "ui/star_empty", false);
            eng::GameObject& e = Element("Estrella" + n, estrellas.transform(), {0.5f, 0.5f},
                                         sitios[i], {130, 130});
            Picture(e, "ui/star", false);
            e.transform().SetLocalScale({0, 0, 0});
            m_gm.start.push_back(Rect(e));
        }
        estrellas.SetActive(false);
        m_gm.estrellas = &estrellas;

        eng::GameObject& score2 = Element("HudScore2", area.transform(), {0.5f, 0.5f}, {0, -88},
                                          {300, 80});
        Panel(score2, "ui/panel_small", 24);
        m_gm.textPuntuacion2 = &Label("TextPuntuacion2", score2.transform(), {0, 0}, {280, 60},
                                      "0", 42, kTinta);
        score2.SetActive(false);
        m_gm.hudScore2 = Rect(score2);

    }

    // The lost level's panel: waits above the screen (y 800) and slides down to y -150. Its
    // lower part holds the demonstration's button, shown after two losses in a row.
    void BuildLost(eng::Transform& root) {
        eng::GameObject& p = Element("Perdiste", root, {0.5f, 1}, {0, 800}, {540, 340}, {0.5f, 1});
        Panel(p, "ui/panel", 48);
        Caption("TituloPerdiste", p.transform(), {0, 80}, {480, 70}, "¡OH, NO!", 52,
                {1, 0.45f, 0.3f, 1});
        Label("TextoPerdiste", p.transform(), {0, 5}, {460, 50}, "Quedan enemigos en pie", 28,
              kTinta);
        CanvasGameManager* gm = &m_gm;
        eng::Button& miraComo = WideButton("BotonMiraComoPerdiste", p.transform(), {0.5f, 0.5f},
                                           {0, -95}, "ui/icon_watch", "Mira cómo");
        miraComo.AddListener([gm] { gm->MiraComo(); });
        miraComo.gameObject().SetActive(false);
        m_gm.botonMiraComoPerdiste = &miraComo;
        AddCaptions(miraComo, m_gm.textosMiraComo);
        p.SetActive(false);
        m_gm.perdiste = Rect(p);
    }

    // Indices 0 next level, 1 restart, 2 continue, 3 menu; each rests off screen. Next level and
    // menu wait there from the start (the result slides them in without switching them on);
    // restart and continue are switched on when they are shown.
    void BuildEndButtons(eng::Transform& root) {
        CanvasGameManager* gm = &m_gm;
        eng::Button& siguiente = WideButton("BotonSiguienteNivel", root, {1, 0}, {180, 100},
                                            "ui/icon_next", "Siguiente");
        siguiente.AddListener([gm] { gm->SiguienteNivel(); });
        eng::Button& reiniciar = RoundButton("BotonReiniciar", root, {0.5f, 0}, {0, -110}, 120,
                                             "ui/icon_restart");
        reiniciar.AddListener([gm] { gm->Reiniciar(); });
        eng::Button& continuar = WideButton("BotonContinuar", root, {1, 0}, {180, 125},
                                            "ui/icon_continue", "Continuar");
        continuar.AddListener([gm] { gm->BotonSiguiente(); });
        eng::Button& menu = RoundButton("BotonMenu", root, {0, 0}, {-150, 100}, 120, "ui/icon_menu");
        menu.AddListener([gm] { gm->Salir(); });
        m_gm.botonActivables = {&siguiente, &reiniciar, &continuar, &menu};
        reiniciar.gameObject().SetActive(false);
        continuar.gameObject().SetActive(false);
        menu.SetInteractable(false);
    }

    // Over everything: a dimmed screen with the pause panel.
    void BuildPause(eng::Transform& root) {
        eng::GameObject& pausa = m_world.CreateObject("Pausa", &root);
        auto& full = pausa.AddComponent<eng::RectTransform>();
        full.anchorMin = {0, 0};
        full.anchorMax = {1, 1};
        full.sizeDelta = {0, 0};
        pausa.AddComponent<eng::Image>().color = {0.05f, 0.08f, 0.15f, 0.6f};
        eng::GameObject& panel = Element("PanelPausa", pausa.transform(), {0.5f, 0.5f}, {0, 0},
                                         {520, 490});
        Panel(panel, "ui/panel", 48);
        Caption("TituloPausa", panel.transform(), {0, 175}, {400, 70}, "PAUSA", 56,
                kTitulo);
        CanvasGameManager* gm = &m_gm;
        WideButton("BotonReanudar", panel.transform(), {0.5f, 0.5f}, {0, 75}, "ui/icon_resume",
                   "Reanudar")
            .AddListener([gm] { gm->PauseSalir(); });
        eng::Button& miraComo = WideButton("BotonMiraComo", panel.transform(), {0.5f, 0.5f},
                                           {0, -40}, "ui/icon_watch", "Mira cómo");
        miraComo.AddListener([gm] { gm->MiraComo(); });
        m_gm.botonMiraComoPausa = &miraComo;
        AddCaptions(miraComo, m_gm.textosMiraComo);
        RoundButton("BotonPausaReiniciar", panel.transform(), {0.5f, 0.5f}, {-80, -160}, 100,
                    "ui/icon_restart")
            .AddListener([gm] { gm->Reiniciar(); });
        RoundButton("BotonPausaMenu", panel.transform(), {0.5f, 0.5f}, {80, -160}, 100,
                    "ui/icon_menu")
            .AddListener([gm] { gm->Salir(); });
        pausa.SetActive(false);
        m_gm.pause = &pausa;
    }

    // Over everything, shown only while a demonstration plays: at the top, the banner that says
    // so and its stop control; and the finger drawn where the demonstration presses. Nothing
    // here takes the pointer (PanelDemostracion says why).
    void BuildDemonstration(eng::Transform& root) {
        eng::GameObject& demo = Element("Demostracion", root, {0.5f, 1}, {0, -62}, {520, 96});
        eng::GameObject& cartel = Element("CartelDemostracion", demo.transform(), {0.5f, 0.5f},
                                          {-55, 0}, {330, 84});
        Panel(cartel, "ui/panel_small", 24);
        Caption("TextoDemostracion", cartel.transform(), {0, 2}, {300, 56}, "Demostración", 34,
                kTitulo);
        eng::Button& parar = RoundButton("BotonPararDemostracion", demo.transform(), {0.5f, 0.5f},
                                         {185, 0}, 92, "ui/icon_stop");
        parar.gameObject().GetComponent<eng::Image>()->raycastTarget = false;
        eng::GameObject& dedo = Element("DedoDemostracion", root, {0, 1}, {0, 0}, {112, 112},
                                        kPuntaDelDedo);
        eng::Image& imagen = Picture(dedo, "ui/finger_point", false);
        auto& panel = demo.AddComponent<PanelDemostracion>();
        panel.botonParar = Rect(parar.gameObject());
        panel.dedo = Rect(dedo);
        panel.dedoImagen = &imagen;
        panel.dedoSenala = Sprite("ui/finger_point");
        panel.dedoAgarra = Sprite("ui/finger_hold");
        panel.botonPausa = &m_pausa->gameObject();
        dedo.SetActive(false);
        demo.SetActive(false);
        m_gm.panelDemostracion = &panel;
    }

    // Where the fingertip lies in the finger pictures (ui/finger_*.png, 112 x 112 on screen),
    // as a fraction of the picture from its lower left corner.
    static constexpr Vec2 kPuntaDelDedo{0.17f, 0.91f};

    eng::World& m_world;
    const ContenedorDatos& m_c;
    CanvasGameManager& m_gm;
    eng::Button* m_pausa = nullptr;
};

}  // namespace

void BuildGameHud(eng::World& world, const ContenedorDatos& catalogue, CanvasGameManager& gm) {
    Hud(world, catalogue, gm).Build();
}

}  // namespace app
