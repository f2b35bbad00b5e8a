/*
 * Puts together the menu's world: the scenery behind it, the music, the LevelManager controller
 * and the panels that open over the main screen. BuildMenuScene runs the builders in a fixed
 * order, and they share one Pantallas struct of panel pointers which the button callbacks copy, so
 * a panel has to exist before a callback that opens it is made. Presses go to LevelManager or
 * switch panels on and off. The map and level buttons come from catalogue templates through the
 * two registered makers, and DisposicionMenu places them once the controller has created them.
 */
#include "app/MenuScene.h"

#include <string>

#include "ambience/ClimaDiaYNoche.h"
#include "app/GameContent.h"
#include "app/MenuScreens.h"
#include "app/MenuWidgets.h"
#include "app/RewardedVideoOverlay.h"
#include "app/TemplateFactory.h"
#include "content/ContenedorDatos.h"
#include "content/Sonidos.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/BotonMapas.h"
#include "menu/BotonesNiveles.h"
#include "menu/LevelManager.h"
#include "menu/ZoomAlPulsar.h"
#include "progress/Ads.h"

namespace app {

namespace {

using eng::Vec2;

// ---- the map and level buttons of the catalogue's templates ----------------------------------

eng::GameObject* Hijo(eng::GameObject& o, const std::string& name) {
    // Looks at direct children and stops at the first match, so a grandchild is not found and, of
    // two children with the same name, the earlier one wins.
    for (eng::Transform* child : o.transform().children()) {
        if (child->gameObject().name == name) return &child->gameObject();
    }
    return nullptr;
}

// Gives null when the child is missing, so an optional part of a template can be left out without
// a check here.
template <class T>
T* EnHijo(eng::GameObject& o, const std::string& name) {
    eng::GameObject* child = Hijo(o, name);
    return child ? child->GetComponent<T>() : nullptr;
}

// The Image and the Button are looked up, not created, so they must already be on the object when
// this maker runs. The Button is required, as it is used below without a null check. The child
// names must match those in the template.
void MakeBotonMapas(eng::GameObject& o, const ComponentDesc&, const TemplateFactory::Context&) {
    auto& b = o.AddComponent<BotonMapas>();
    b.imageBotonMapa = o.GetComponent<eng::Image>();
    b.boton = o.GetComponent<eng::Button>();
    b.textNumero = EnHijo<eng::Text>(o, "numero");
    b.textStarts = EnHijo<eng::Text>(o, "estrellas");
    b.block = Hijo(o, "bloqueo");
    // Searched from the lock object and not from the button, because Hijo does not go deeper than
    // one level. A template without a lock leaves this field as it was.
    if (b.block) b.textStartsBlock = EnHijo<eng::Text>(*b.block, "estrellasBloqueo");
    // The callback keeps a reference to the component, which sits on the same object as the Button
    // that holds the callback.
    b.boton->AddListener([&b] { b.BotonAccion(); });
    o.AddComponent<ZoomAlPulsar>();
}

// Same wiring as MakeBotonMapas and the same need for a Button already on the object, but with the
// stars as a picture instead of a text and no lock object.
void MakeBotonesNiveles(eng::GameObject& o, const ComponentDesc&, const TemplateFactory::Context&) {
    auto& b = o.AddComponent<BotonesNiveles>();
    b.spriteBoton = o.GetComponent<eng::Image>();
    b.boton = o.GetComponent<eng::Button>();
    b.textoNivel = EnHijo<eng::Text>(o, "numero");
    b.spriteEstrellas = EnHijo<eng::Image>(o, "estrellas");
    b.boton->AddListener([&b] { b.BotonAccion(); });
    o.AddComponent<ZoomAlPulsar>();
}

// ---- the world behind the menu -----------------------------------------------------------------

eng::SpriteRenderer& Decorado(eng::World& world, const char* name, const eng::Sprite* sprite,
                              eng::Vec3 at, Vec2 size, int order, eng::Material* material) {
    // Position and size are in world units. The layers passed in go from order -20 for the sky to
    // -17 for the water, and their z goes down from 5 to 2 in step with that, towards the camera
    // at -10.
    eng::GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    auto& r = o.AddComponent<eng::SpriteRenderer>();
    r.SetSprite(sprite);
    r.drawSize = size;
    r.sortingOrder = order;
    r.material = material;
    return r;
}

void BuildFondo(eng::World& world, const ContenedorDatos& c) {
    eng::AssetLibrary& assets = world.engine().renderer->assets;
    eng::GameObject& cam = world.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.orthographicSize = 5.4f;
    camera.backgroundColor = {0.45f, 0.72f, 0.95f, 1};

    // The material belongs to the catalogue, so an overlay set here stays on it after this scene
    // is gone. The null check keeps an overlay that is already there.
    eng::Material* cielo = c.materialFondo.material;
    if (cielo && !cielo->overlay) cielo->overlay = assets.GetSprite("scenery/sky_cloudy");
    auto& fondo = Decorado(world, "Cielo", assets.GetSprite("scenery/sky_clear"), {0, 0.6f, 5},
                           {28, 13}, -20, cielo);
    Decorado(world, "Nubes", assets.GetSprite("scenery/clouds"), {0, 2.9f, 4}, {28, 2.56f}, -19,
             c.materialNubes.material);
    Decorado(world, "Colinas", assets.GetSprite("scenery/hills"), {0, -2.6f, 3}, {28, 5.2f}, -18,
             nullptr);
    // The strip is 1.28 high and centred at -4.76, so its lower edge is at -5.4, level with the
    // bottom of a view whose orthographicSize is 5.4. Change one and the other has to follow.
    Decorado(world, "Agua", assets.GetSprite("scenery/water"), {0, -4.76f, 2}, {28, 1.28f}, -17,
             c.materialAgua.material);

    // The menu's sky goes round one gentle day; the menu itself never snows (level 0 or 1).
    auto& clima = world.CreateObject("Clima").AddComponent<ClimaDiaYNoche>();
    clima.fondo = &fondo;
    clima.cicloDiaYNoche = true;
    clima.duracionDiaYNoche = 90;
    // The first and last keys are the same white, so the tint does not jump when the cycle starts
    // again.
    clima.diaYnocheColor.claves = {{0.0f, {1, 1, 1, 1}},
                                   {0.45f, {1, 0.86f, 0.72f, 1}},
                                   {0.6f, {0.62f, 0.66f, 0.9f, 1}},
                                   {0.75f, {0.85f, 0.8f, 0.95f, 1}},
                                   {1.0f, {1, 1, 1, 1}}};
    clima.mapasConNieve = {1};
}

// ---- the menu's screens ----------------------------------------------------------------------

struct Pantallas {
    // These pointers do not own their objects. They start null and are filled as the builders run,
    // and a callback that copies the struct keeps the values of that moment.
    eng::GameObject* mapas = nullptr;
    eng::GameObject* niveles = nullptr;
    eng::GameObject* tienda = nullptr;
    eng::GameObject* audio = nullptr;
    eng::GameObject* nivelesPagina1 = nullptr;
    eng::GameObject* nivelesPagina2 = nullptr;
};

void BuildPrincipal(MenuWidgets& w, eng::Transform& canvas, LevelManager& lm, const Pantallas& p) {
    // Starts outside the canvas: 160 above the top edge with a height of 155. The quit and audio
    // buttons below likewise start beyond the left and right edges, and the controller is handed
    // the RectTransform of all three.
    eng::GameObject& titulo = w.Imagen("Titulo", canvas, {0.5f, 1}, {0, 160}, {620, 155}, "ui/title");
    lm.titulo = titulo.GetComponent<eng::RectTransform>();

    // The main button pulses for ever: its size is the pulse's, not a press zoom's.
    eng::GameObject& principal = w.BotonRedondo("BotonPrincipal", canvas, {0.5f, 0.5f}, {0, -10},
                                                190, "ui/icon_resume", false);
    lm.botonPrincipal = principal.GetComponent<eng::RectTransform>();
    w.Texto("TextoJugar", principal.transform(), {0.5f, 0.5f}, {0, -130}, {300, 60}, "JUGAR", 46);
    // The struct is copied because the original is a local of BuildMenuScene, gone by the time the
    // button is pressed. The controller can be captured by reference, as it is a component of the
    // world.
    w.AlPulsar(principal, [&lm, p] {
        p.mapas->SetActive(true);
        lm.SonidoAtrasYSonidoClick(SonidoUI::Click);
    });

    // Only where the program can end itself: a web page is left by closing it.
    eng::GameObject& salir = w.BotonRedondo("Salir", canvas, {0, 1}, {-115, -80}, 104, "ui/icon_quit");
    lm.salir = salir.GetComponent<eng::RectTransform>();
    w.AlPulsar(salir, [&lm] { lm.BotoneSalir(); });
    salir.SetActive(canvas.gameObject().world().engine().canQuit());

    eng::GameObject& audio = w.BotonRedondo("MusicaYSonido", canvas, {1, 0.5f}, {110, 0}, 110,
                                            "ui/audio_music_on");
    lm.musicaYsonido = audio.GetComponent<eng::RectTransform>();
    w.AlPulsar(audio, [&lm, p] {
        p.audio->SetActive(true);
        lm.SonidoAtrasYSonidoClick(SonidoUI::Click);
    });

    eng::GameObject& tienda = w.BotonRedondo("BotonTienda", canvas, {0, 0}, {120, 130}, 130, "ui/icon_buy");
    w.Texto("TextoTienda", tienda.transform(), {0.5f, 0.5f}, {0, -88}, {240, 44}, "TIENDA", 30);
    w.AlPulsar(tienda, [&lm, p] {
        p.tienda->SetActive(true);
        lm.SonidoAtrasYSonidoClick(SonidoUI::Click);
    });

    eng::GameObject& reward = w.BotonRedondo("BotonReward", canvas, {1, 0}, {-120, 130}, 130, "ui/icon_reward");
    w.Texto("TextoReward", reward.transform(), {0.5f, 0.5f}, {0, -88}, {240, 44}, "+50", 30);
    w.AlPulsar(reward, [&lm] { lm.BotonReward(); });
}

// The map list: the panel is the parent of the map buttons' transform, as the map buttons hide it.
eng::GameObject& BuildMapas(MenuWidgets& w, LevelManager& lm, int mapas) {
    eng::GameObject& panel = w.Panel("PanelMapas", "MAPAS", {1000, 520});
    eng::GameObject& fila = w.Elemento("MenuMisiones", panel.transform(), {0.5f, 0.5f}, {0, -20}, {800, 260});
    lm.menuMisionesTransform = &fila.transform();
    eng::GameObject& atras = w.BotonRedondo("BotonAtras", panel.transform(), {0.5f, 0.5f}, {-430, -20}, 90,
                                            "ui/icon_arrow_left");
    eng::GameObject& adelante = w.BotonRedondo("BotonAdelante", panel.transform(), {0.5f, 0.5f},
                                               {430, -20}, 90, "ui/icon_arrow_right");
    lm.botonAtras = &atras;
    lm.botonAdelante = &adelante;
    // A page holds two maps; the arrows are only there when there is another page to see.
    w.AlPulsar(atras, [&lm] { lm.BotonAnteriorYSiguiente(-2); });
    w.AlPulsar(adelante, [&lm] { lm.BotonAnteriorYSiguiente(2); });
    atras.SetActive(false);
    // With 2 maps both arrows stay hidden. With 3 there is a second page, so the forward arrow
    // shows from the start.
    adelante.SetActive(mapas > 2);
    eng::GameObject& cerrar = w.BotonRedondo("CerrarMapas", panel.transform(), {0.5f, 0.5f}, {-450, 220}, 84,
                                             "ui/icon_back");
    w.AlPulsar(cerrar, [&lm, &panel] {
        panel.SetActive(false);
        lm.SonidoAtrasYSonidoClick(SonidoUI::Atras);
    });
    return panel;
}

eng::GameObject& BuildNiveles(MenuWidgets& w, LevelManager& lm, Pantallas& p) {
    eng::GameObject& panel = w.Panel("PanelNiveles", "NIVELES", {1060, 620});
    eng::GameObject& rejilla = w.Elemento("MenuMisionesBotones", panel.transform(), {0.5f, 0.5f}, {0, -25},
                                          {910, 450});
    lm.menuMisionesBotones = &rejilla.transform();
    eng::GameObject& pagina1 = w.BotonRedondo("NivelesPagina1", panel.transform(), {0.5f, 0.5f}, {-485, -25},
                                              84, "ui/icon_arrow_left");
    eng::GameObject& pagina2 = w.BotonRedondo("NivelesPagina2", panel.transform(), {0.5f, 0.5f}, {485, -25},
                                              84, "ui/icon_arrow_right");
    p.nivelesPagina1 = &pagina1;
    p.nivelesPagina2 = &pagina2;
    w.AlPulsar(pagina1, [&lm, &pagina1, &pagina2] {
        // The two pages ask for 1 and 22, which are 21 apart: the seven by three buttons of the
        // grid. A change to the grid's size has to change the 22 as well.
        lm.ActualizarBotonesNiveles(1);
        pagina1.SetActive(false);
        pagina2.SetActive(true);
        lm.SonidoAtrasYSonidoClick(SonidoUI::Atras);
    });
    w.AlPulsar(pagina2, [&lm, &pagina1, &pagina2] {
        lm.ActualizarBotonesNiveles(22);
        pagina1.SetActive(true);
        pagina2.SetActive(false);
        lm.SonidoAtrasYSonidoClick(SonidoUI::Click);
    });
    // The first page is the one shown at the start, so the arrow back to it is hidden. The map
    // buttons restore this same state through the listener added in LayOutMenuButtons.
    pagina1.SetActive(false);
    eng::GameObject& volver = w.BotonRedondo("VolverAMapas", panel.transform(), {0.5f, 0.5f}, {-480, 260}, 84,
                                             "ui/icon_back");
    // The copy taken here needs mapas to be set already, so BuildMapas has to run before this
    // function. In this copy niveles is still null, which is why the panel is captured separately.
    w.AlPulsar(volver, [&lm, &panel, p] {
        panel.SetActive(false);
        p.mapas->SetActive(true);
        lm.SonidoAtrasYSonidoClick(SonidoUI::Atras);
    });
    panel.SetActive(false);
    return panel;
}

// Map buttons side by side, level buttons in seven columns of three rows.
void LayOutMenuButtons(LevelManager& lm, const Pantallas& p) {
    // The row is enlarged rather than the buttons, whose own scale is the press zoom's.
    lm.menuMisionesTransform->SetLocalScale({1.12f, 1.12f, 1});
    // Needs the controller to have made at least two map buttons, as the list is indexed without a
    // size check.
    for (size_t i = 0; i < 2; ++i) {
        auto* r = lm.botonesMapas[i]->gameObject().GetComponent<eng::RectTransform>();
        r->anchoredPosition = {i == 0 ? -192.0f : 192.0f, 0};
        // The map number reads on the light skies of the pictures, and the stars earned on
        // the grass and the snow below them.
        lm.botonesMapas[i]->textNumero->color = {0.3f, 0.16f, 0.05f, 1};
        lm.botonesMapas[i]->textStarts->color = {0.3f, 0.16f, 0.05f, 1};
        // A map always opens on its first page.
        lm.botonesMapas[i]->boton->AddListener([p] {
            p.nivelesPagina1->SetActive(false);
            p.nivelesPagina2->SetActive(true);
        });
    }
    for (size_t i = 0; i < lm.botonesNiveles.size(); ++i) {
        auto* r = lm.botonesNiveles[i]->gameObject().GetComponent<eng::RectTransform>();
        // Button 0 lands at (-390, 150), button 10 in the middle at (0, 0) and button 20 at (390,
        // -150). Steps of 130 and 150 fill the 910 by 450 grid made in BuildNiveles.
        const float col = static_cast<float>(i % 7), row = static_cast<float>(i / 7);
        r->anchoredPosition = {(col - 3) * 130, 150 - row * 150};
    }
}

// Lays the controller's buttons out once its creation handler has made them: it is made after
// the controller, so its own creation handler runs after the controller's.
class DisposicionMenu : public eng::Component {
public:
    DisposicionMenu(LevelManager& lm, Pantallas p) : m_lm(lm), m_p(p) {}
    void OnCreate() override {
        LayOutMenuButtons(m_lm, m_p);
        // The map list was open while its buttons were made, so that they were made whole.
        m_p.mapas->SetActive(false);
    }

private:
    LevelManager& m_lm;
    // A copy, since this component outlives the local struct it is built from.
    Pantallas m_p;
};

// What the menu's buttons and the shop switch to as they fill in (a window readies them as the
// scene loads; the scene's own objects' pictures follow once it is built).
void PrepareMenuPictures(eng::Engine& engine, const ContenedorDatos& c) {
    eng::Renderer& renderer = *engine.renderer;
    for (const auto& b : c.botones) renderer.Prepare(b.spriteBoton.sprite);
    for (const auto& s : c.spritesBotones) renderer.Prepare(s.sprite);
    for (const auto& s : c.spritesBotonesAudio) renderer.Prepare(s.sprite);
    for (const auto& p : c.personajes) renderer.Prepare(p.spritePersonajesUI.sprite);
}

}  // namespace

// The names are the keys by which the catalogue's templates find their makers, so they must match
// the component names used there. BuildMenuScene calls this before it loads the catalogue.
void RegisterMenuMakers() {
    TemplateFactory::Register("BotonMapas", MakeBotonMapas);
    TemplateFactory::Register("BotonesNiveles", MakeBotonesNiveles);
}

void BuildMenuScene(eng::World& world) {
    eng::Engine& engine = world.engine();
    RegisterMenuMakers();
    // Ads and LevelManager keep pointers to this catalogue, so it has to outlive the objects of
    // the scene.
    const ContenedorDatos& c = GameContent::Load(engine);
    LevelManager* lm = nullptr;
    Pantallas p;
    {
        // Much is filled in after AddComponent returns, such as the controller's catalogue and the
        // transforms that receive its buttons. The creation handlers rely on those fields, so the
        // whole set-up belongs inside this scope.
        eng::ConstructionScope scope(world);
        world.CreateObject("Ads").AddComponent<Ads>().contenedorDatos = &c;
        BuildFondo(world, c);

        auto& musica = world.CreateObject("Musica").AddComponent<eng::AudioSource>();
        musica.clip = GameContent::Music(engine, c.musicaMenu);
        musica.loop = true;
        musica.output = eng::AudioGroup::Music;
        musica.playOnEnable = true;

        eng::GameObject& controlador = world.CreateObject("LevelManager");
        lm = &controlador.AddComponent<LevelManager>();
        lm->contenedorInformacion = &c;
        lm->audioSource = &controlador.AddComponent<eng::AudioSource>();
        lm->mixer = &engine.audio->mixer();

        MenuWidgets w(world);
        // The main screen lies beneath the panels that open over it.
        eng::GameObject& principal = w.Cubrir("Principal", w.canvas());
        // The map panel comes first because the level panel's back button copies its pointer.
        p.mapas = &BuildMapas(w, *lm, static_cast<int>(c.botones.size()));
        p.niveles = &BuildNiveles(w, *lm, p);
        p.tienda = &BuildTienda(w, *lm, c);
        p.audio = &BuildAudio(w, *lm, c);
        // The main screen's object was made before the panels to lie beneath them, but it is
        // filled after them, because its callbacks copy the pointers to the map, shop and audio
        // panels.
        BuildPrincipal(w, principal.transform(), *lm, p);
        BuildMarcador(w, *lm, {p.mapas, p.niveles, p.tienda, p.audio});
        RewardedVideoOverlay::Build(world);
        // By now the struct is complete, including the two page arrows that BuildNiveles stored in
        // it and that the map buttons' listeners use.
        world.CreateObject("DisposicionMenu").AddComponent<DisposicionMenu>(*lm, p);
    }
    PrepareMenuPictures(engine, c);
}

}  // namespace app
