/*
 * Builds a small playable scene by hand and drives it through the pointer. The constructor goes
 * from the catalogue to the progress store, the controller, the pool, the camera and the
 * slingshot, since later pieces use pointers set by earlier ones; the character comes last. Static
 * pointers tie the scene together, so fixtures have to live one at a time. The input helpers turn
 * world positions into mouse events and then run frames, in which the scene reacts to them.
 */
#include "play/PlayFixture.h"
#include "support/TaggedArea.h"

#include "app/GameContent.h"
#include "camera/Camara.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "menu/LevelManager.h"
#include "play/Ball.h"
#include "play/Honda.h"
#include "progress/Ads.h"

namespace {

std::unique_ptr<eng::Engine> MakeEngine() {
    eng::EngineOptions o;
    // Even without a window the renderer is needed: Arrastrar and Tocar use its WorldToScreen.
    o.headless = true;
    o.assetFolder = TIRACHINAS_ASSET_DIR;
    return std::make_unique<eng::Engine>(o);
}

}  // namespace

PlayFixture::PlayFixture() : m_engine(MakeEngine()) {
    m_catalogue = &GameContent::Load(engine());
    LevelManager::nivel = 1;
    eng::GameObject& progreso = engine().world.CreateObject("Ads");
    progreso.SetActive(false);
    ads = &progreso.AddComponent<Ads>();
    Ads::instance = ads;
    ads->contenedorDatos = m_catalogue;
    CrearControlador();
    CrearPool();
    CrearCamara();
    CrearHonda();
    eng::GameObject& o = engine().world.Instantiate(*catalogo().prefaps[2].tmpl, nullptr);
    pelota = o.GetComponent<Ball>();
    o.SetActive(false);
    // The three queue entries are one and the same character, so a shot uses up an entry and not
    // an object; spawn matches the queue's length.
    gm->pelotas.assign(3, pelota);
    gm->spawn = 3;
}

// The slingshot makes its dots and the camera's opening glide ends.
void PlayFixture::SetUp() {
    Seconds(2.1f);
}

PlayFixture::~PlayFixture() {
    // The static pointers lead into the engine's world, so they are cleared before it goes; the
    // next fixture sets them again.
    CanvasGameManager::gm = nullptr;
    Ads::instance = nullptr;
    m_engine.reset();
}

// The controller stays inactive: only its operations and fields are used, not its scene set-up.
void PlayFixture::CrearControlador() {
    eng::World& world = engine().world;
    eng::GameObject& juego = world.CreateObject("Juego");
    juego.SetActive(false);
    gm = &juego.AddComponent<CanvasGameManager>();
    CanvasGameManager::gm = gm;
    gm->contenedorInfo = m_catalogue;
    gm->explosiones = m_catalogue->FindFondos("explosion_character");
    gm->explosioneshabilidad = m_catalogue->FindFondos("explosion_pig");
    gm->audioSource = &world.CreateObject("Sonidos").AddComponent<eng::AudioSource>();
    enemigos = &world.CreateObject("Enemigos").transform();
    gm->enemigos = enemigos;
    gm->hudPersonajes = &world.CreateObject("HudPersonajes").AddComponent<eng::RectTransform>();
    for (int i = 0; i < 6; ++i) {
        eng::GameObject& b = world.CreateObject("BotonPersonaje" + std::to_string(i));
        gm->botonesPersonajesRect.push_back(&b.AddComponent<eng::RectTransform>());
        gm->botonesPersonajes.push_back(&b.AddComponent<eng::Button>());
    }
    gm->botonTipoPersonaje = 1;
}

void PlayFixture::CrearPool() {
    eng::GameObject& o = engine().world.CreateObject("Pool");
    o.SetActive(false);
    pool = &o.AddComponent<ObjectPool>();
    pool->niveles = m_catalogue;
    gm->objectPooling = pool;
    // Copies go into the queue of the entry's tag; the tests look for splashes under 0, bombs
    // under 1 and bananas under 2.
    for (const ObecjtPoolingDiccionario& e : catalogo().ObjectDictonary)
        LlenarCola(e.tag, e.prefap.tmpl, e.size);
}

void PlayFixture::LlenarCola(int tipo, const eng::ObjectTemplate* plantilla, int size) {
    for (int i = 0; i < size; ++i) {
        eng::GameObject& o = engine().world.Instantiate(*plantilla, nullptr);
        // Stored copies are inactive, which is what lets EfectosActivos count those in use.
        o.SetActive(false);
        pool->poolP[tipo].push_back(&o);
    }
}

void PlayFixture::CrearCamara() {
    eng::ConstructionScope scope(engine().world);
    eng::GameObject& o = engine().world.CreateObject("Camara");
    eng::Camera& cam = o.AddComponent<eng::Camera>();
    camara = &o.AddComponent<Camara>();
    camara->mainCamera = &cam;
    camara->niveles = m_catalogue;
}

// The frame stands where level 1 puts it; the anchor is where the pouch rests.
void PlayFixture::CrearHonda() {
    eng::World& world = engine().world;
    eng::GameObject& marco = world.CreateObject("honda");
    marco.transform().SetPosition(gm->NivelActual().posicionHonda);
    gm->honda = &marco;
    eng::GameObject& anchor = world.CreateObject("anchor", &marco.transform());
    anchor.transform().SetLocalPosition({1.6f, 0.3f, 0});
    eng::GameObject& cabeza = world.CreateObject("cabeza", &marco.transform());
    eng::GameObject& izquierda = world.CreateObject("izquierda", &marco.transform());
    eng::GameObject& derecha = world.CreateObject("derecha", &marco.transform());
    eng::GameObject& cuero = world.CreateObject("cuero", &marco.transform());
    // Kinematic, so gravity does not pull the pouch down; its collider is a trigger, so it
    // overlaps other shapes without pushing them.
    cuero.AddComponent<eng::Rigidbody2D>().SetKinematic(true);
    auto& area = cuero.AddComponent<eng::CircleCollider2D>();
    area.SetRadius(0.6f);
    area.SetIsTrigger(true);
    // A child of the pouch, so a character seated in it follows the drag.
    asiento = &world.CreateObject("asiento", &cuero.transform()).transform();
    m_punto.name = "punto";
    m_punto.make = [](eng::World& w, eng::Transform* parent) -> eng::GameObject& {
        eng::GameObject& p = w.CreateObject("punto", parent);
        p.AddComponent<eng::SpriteRenderer>();
        return p;
    };
    eng::ConstructionScope scope(world);
    honda = &cuero.AddComponent<Honda>();
    honda->posicionAnchor = &anchor.transform();
    honda->posicionRespawn = asiento;
    honda->rotacionHonda = &cabeza.transform();
    honda->rotacionIzquierda = &izquierda.transform();
    honda->rotacionDerecha = &derecha.transform();
    honda->prefapDots = m_punto;
    // Has to come after the frame is placed and posicionAnchor is set, because it stores the
    // anchor's position and does not track it.
    honda->ActualizarPosicionAnchor();
}

void PlayFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) m_engine->Frame(kDt);
}

void PlayFixture::Cargar(int tipo) {
    // The character gets its type and its seat before it is switched on, so that activation finds
    // them ready.
    pelota->tipoDePersonaje = tipo;
    pelota->personaje = 0;
    pelota->transform().SetParent(asiento, false);
    pelota->transform().SetLocalPosition({0, 0, 0});
    pelota->gameObject().SetActive(true);
    pelota->col->SetEnabled(false);
    camara->pelota = &pelota->transform();
    camara->activador = camara->activador2 = true;
    honda->isPickable = true;
    Frames(1);
}

void PlayFixture::Arrastrar(eng::Vec2 pull, int pasos) {
    eng::Renderer& r = *engine().renderer;
    // The path starts at the pouch and not at the anchor, so a second drag goes on from where the
    // first left it and a returning pouch can be caught.
    eng::Vec2 desde = honda->transform().position().xy();
    eng::Vec2 hasta = honda->anchorPos + pull;
    engine().input.MouseDown(r.WorldToScreen(desde));
    Frames(1);
    for (int i = 1; i <= pasos; ++i) {
        // Counting from 1 makes the last t exactly 1, so the drag ends on the target. With the
        // press, a drag takes pasos + 1 frames. Points are converted at each step, since the
        // camera may have moved.
        float t = static_cast<float>(i) / static_cast<float>(pasos);
        engine().input.MouseMove(r.WorldToScreen(eng::Lerp(desde, hasta, t)));
        Frames(1);
    }
}

void PlayFixture::Soltar() {
    // Released where the pointer last was, so letting go does not alter the pull.
    engine().input.MouseUp(engine().input.pointerPosition());
    Frames(1);
}

void PlayFixture::Tirar(eng::Vec2 pull) {
    Arrastrar(pull);
    Soltar();
}

void PlayFixture::Lanzar(int tipo, eng::Vec2 pull) {
    Cargar(tipo);
    Tirar(pull);
}

void PlayFixture::GameSeconds(float seconds) {
    // The clock adds up rounded steps and could end a hair short of the target, costing one more
    // frame; the small margin prevents that. At full speed 0.2 s takes ten frames, at half speed
    // twenty. The time scale has to stay above zero, or the loop does not end.
    double fin = engine().time.time + static_cast<double>(seconds) - 1e-6;
    while (engine().time.time < fin) m_engine->Frame(kDt);
}

void PlayFixture::Tocar() {
    eng::Vec2 at = engine().renderer->WorldToScreen(PosicionPelota());
    // Press and release both go in before the frame runs, so the character has not moved from
    // under the pointer.
    engine().input.MouseDown(at);
    engine().input.MouseUp(at);
    Frames(1);
}

void PlayFixture::Guardar() {
    // Pending tweens go first, or they could overwrite the values set below. They may be
    // registered under the object or under its transform, so both are cleared.
    engine().tweens.KillTarget(&pelota->gameObject());
    engine().tweens.KillTarget(&pelota->transform());
    pelota->rb->SetKinematic(true);
    pelota->rb->Sleep();
    pelota->col->SetEnabled(false);
    pelota->col->SetIsTrigger(false);
    pelota->colHabilidad->SetEnabled(false);
    pelota->activableHabilidad = false;
    // Detached first, so the rotation and scale that follow are not relative to the pouch.
    pelota->transform().SetParent(nullptr);
    pelota->transform().SetRotation(0);
    pelota->transform().SetLocalScale({1, 1, 1});
    pelota->Resetear();
    pelota->gameObject().SetActive(false);
    pelota->spriteRenderer->SetColor(eng::Color::White());
    pelota->gameObject().tag = "Explosiones";
    // An ability may have left slow motion running, and the pouch cannot be dragged unless the
    // scale is 1.
    engine().time.timeScale = 1;
}

eng::Vec2 PlayFixture::PosicionPelota() const {
    return pelota->transform().position().xy();
}

const eng::Sprite* PlayFixture::SpriteDe(int numero) const {
    return m_catalogue->personajes[0].sprites[static_cast<size_t>(numero)].sprite;
}

int PlayFixture::Sonidos(int numero) const {
    return m_engine->audio->PlayCount(m_catalogue->audiosEfectos[static_cast<size_t>(numero)].name);
}

int PlayFixture::EfectosActivos(int tipo) const {
    int n = 0;
    for (eng::GameObject* o : pool->poolP.at(tipo)) n += o->activeSelf() ? 1 : 0;
    return n;
}

eng::GameObject& PlayFixture::Zona(const std::string& tag, eng::Vec2 centro, eng::Vec2 tamano) {
    return testing_support::TaggedArea(engine().world, tag, centro, tamano);
}

eng::GameObject& PlayFixture::Pared(eng::Vec2 centro, eng::Vec2 tamano) {
    eng::GameObject& o = engine().world.CreateObject("pared");
    o.transform().SetPosition({centro.x, centro.y, 0});
    auto& box = o.AddComponent<eng::BoxCollider2D>();
    box.SetSize(tamano);
    // Kept out of picking, since a test taps the character after it has hit such a wall.
    box.SetPickable(false);
    return o;
}
