/*
 * Builds the small world that the enemy and tank tests run in, and offers helpers to fill it,
 * advance it and read it. The constructor loads the catalogue, adds test types, resolves pictures
 * and sounds, then wires a match controller, effect pools and an enemies container together.
 * Objects are instantiated from catalogue templates, parked switched off, then activated and given
 * their entry animation. Time moves only through Seconds, so after placing something a test must
 * advance the frames itself. The destructor takes things down in a set order, because the world's
 * objects hold plain pointers into the catalogue.
 */
#include "world/WorldFixture.h"
#include "support/TaggedArea.h"

#include "app/TemplateFactory.h"
#include "content/CatalogueLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "world/Bloques.h"
#include "world/Enemy.h"
#include "world/TanqueExplosivo.h"

namespace {

// Headless, with the asset folder fixed at build time.
std::unique_ptr<eng::Engine> MakeEngine() {
    eng::EngineOptions o;
    o.headless = true;
    o.assetFolder = TIRACHINAS_ASSET_DIR;
    return std::make_unique<eng::Engine>(o);
}

// Each new type is a changed copy, so the shipped entry stays as it was. The new entries go at the
// end and are reached through kBloqueFragil (20), kEnemigo053 (3) and kEnemigo054 (4). These
// constants fit only while the shipped lists hold 20 block types and 3 enemy types.
void AppendTestTypes(ContenedorDatos& c) {
    BloquesSo fragil = c.contenedorTipoBloques[10];
    fragil.damage = 2.5f;
    c.contenedorTipoBloques.push_back(fragil);
    for (float r : {0.53f, 0.54f}) {
        TiposDeEnemigos t = c.contenedorTipoEnemigos[0];
        t.sizeCollider = r;
        c.contenedorTipoEnemigos.push_back(t);
    }
}

eng::Text* NewText(eng::World& world, const char* name) {
    eng::GameObject& o = world.CreateObject(name);
    o.AddComponent<eng::RectTransform>();
    return &o.AddComponent<eng::Text>();
}

// The effect templates' particles, reduced to what the world's code touches.
void FillEffectQueue(eng::World& world, ObjectPool& pool, int tipo, int size) {
    // Every effect starts switched off, so EfectosActivos begins at zero and counts only what the
    // tested code has turned on.
    for (int i = 0; i < size; ++i) {
        eng::GameObject& o = world.CreateObject("efecto" + std::to_string(tipo));
        o.AddComponent<eng::ParticleSystem>();
        o.SetActive(false);
        pool.poolP[tipo].push_back(&o);
    }
}

}  // namespace

WorldFixture::WorldFixture() : m_engine(MakeEngine()) {
    CatalogueLoad load = LoadCatalogue(TIRACHINAS_ASSET_DIR);
    // Without a catalogue nothing below can be wired, so a failed load stops here with the
    // loader's own message.
    if (!load.ok()) throw std::runtime_error(load.error);
    m_catalogue = load.catalogue;
    // Done before pictures and sounds are resolved, so the added types are already in the
    // catalogue for that step.
    AppendTestTypes(*m_catalogue);
    eng::Engine& e = engine();
    m_catalogue->ResolveSprites(
        [&e](const std::string& name) { return e.renderer->assets.GetSprite(name); });
    m_catalogue->ResolveSounds(
        [&e](const std::string& name) { return e.audio->LoadSound(name); });
    // Blocks, enemies and tanks come from the shipped templates, wired by the game's factory.
    m_factory = std::make_unique<TemplateFactory>(e, *m_catalogue);

    eng::World& world = e.world;
    // The controller and the pools stay inactive: only their operations are used here, not
    // their scene set-up.
    eng::GameObject& juego = world.CreateObject("Juego");
    // Switched off before the components are added, so they never sit on an active object.
    juego.SetActive(false);
    gm = &juego.AddComponent<CanvasGameManager>();
    // A static pointer shared by the whole program: each fixture sets it to its own controller,
    // and the destructor clears it.
    CanvasGameManager::gm = gm;
    pool = &juego.AddComponent<ObjectPool>();
    pool->niveles = m_catalogue.get();
    // Fills kinds 0 to 4; kind 3, the one EscombrosCon reads, gets ten objects and the others
    // five.
    for (int tipo = 0; tipo < 5; ++tipo) FillEffectQueue(world, *pool, tipo, tipo == 3 ? 10 : 5);

    gm->contenedorInfo = m_catalogue.get();
    gm->objectPooling = pool;
    gm->explosiones = m_catalogue->FindFondos("explosion_enemy");
    gm->explosioneshabilidad = m_catalogue->FindFondos("explosion_character");
    gm->audioSource = &world.CreateObject("Sonidos").AddComponent<eng::AudioSource>();
    gm->textPuntuacion = NewText(world, "Puntuacion");
    gm->textPuntuacion2 = NewText(world, "Puntuacion2");
    // The level-end buttons, which the win shows.
    for (int i = 0; i < 4; ++i) {
        // All four start hidden, so a test that finds button 2 active knows the win turned it on.
        eng::GameObject& boton = world.CreateObject("Boton" + std::to_string(i));
        boton.AddComponent<eng::RectTransform>();
        gm->botonActivables.push_back(&boton.AddComponent<eng::Button>());
        boton.SetActive(false);
    }
    gm->spawn = 5;
    // Tests compare the score with multiples of this field, so two deaths are expected to give
    // 2000.
    gm->sumarPuntos = 1000;
    gm->activadorBloquesPuntos = true;

    anchor = &world.CreateObject("Respawn").transform();
    enemigos = &world.CreateObject("Enemigos").transform();
    // Controller and pool share the same container as the fixture, so the child count seen by a
    // test is the one they work with.
    gm->enemigos = enemigos;
    pool->posicionRespawn = anchor;
    pool->respawnEnemigos = enemigos;
}

WorldFixture::~WorldFixture() {
    // Cleared first, so the static pointer never refers to a controller that has been destroyed.
    CanvasGameManager::gm = nullptr;
    // Left to themselves, members are destroyed in reverse order of declaration, with the
    // catalogue first and the engine last. The explicit resets turn this round: the engine and its
    // objects go while the factory and catalogue they refer to still exist.
    m_engine.reset();
    m_factory.reset();
}

// Rounds to the nearest whole frame at 60 per second: 1.5 s gives 90 frames and 0.25 s gives 15.
// Less than half a frame advances nothing. Each call rounds separately, so many short waits can
// drift from one long wait.
void WorldFixture::Seconds(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) m_engine->Frame(1.0f / 60.0f);
}

eng::GameObject& WorldFixture::Aparcado(const char* plantilla) {
    // The name must exist in the catalogue, since the result is used without a check.
    const TemplateDesc* desc = m_catalogue->FindTemplate(plantilla);
    eng::GameObject& o = engine().world.Instantiate(m_factory->Get(*desc));
    // Each object is parked one unit further along, the first at (10, 20) and the next at (11,
    // 20), so no two share a spot and all are far above the places used by tests.
    o.transform().SetPosition({static_cast<float>(m_parking++), 20, 0});
    return o;
}

Bloques& WorldFixture::NuevoBloque() {
    eng::GameObject& o = Aparcado("bloque");
    o.transform().SetParent(anchor, true);
    o.SetActive(false);
    return *o.GetComponent<Bloques>();
}

Enemy& WorldFixture::NuevoEnemigo() {
    eng::GameObject& o = Aparcado("enemigo");
    // Not put under the anchor as blocks and tanks are; ColocarEnemigo gives it the enemies
    // container as parent.
    o.SetActive(false);
    return *o.GetComponent<Enemy>();
}

TanqueExplosivo& WorldFixture::NuevoTanque() {
    eng::GameObject& o = Aparcado("tanque");
    o.transform().SetParent(anchor, true);
    o.SetActive(false);
    return *o.GetComponent<TanqueExplosivo>();
}

Bloques& WorldFixture::ColocarBloque(eng::Vec3 posicion, int tipo, bool isKinematic,
                                     bool congelarRotacion) {
    Bloques& b = NuevoBloque();
    b.gameObject().SetActive(true);
    b.AnimacionEntrada(posicion, 0, isKinematic, tipo, congelarRotacion);
    return b;
}

Enemy& WorldFixture::ColocarEnemigo(eng::Vec3 posicion, int tipo, bool isKinematic) {
    Enemy& e = NuevoEnemigo();
    // An enemy's entry takes no position, unlike those of blocks and tanks, so place and parent
    // are set here while it is still off.
    e.transform().SetPosition(posicion);
    e.transform().SetParent(enemigos, true);
    // Body and eyes start fully transparent, so the entry fades in from nothing and the enemy
    // doesn't flash up on its first frame.
    e.spriteRenderer->SetColor({1, 1, 1, 0});
    e.spriteRendererOjos->SetColor({1, 1, 1, 0});
    e.gameObject().SetActive(true);
    e.AnimacionEntrada(tipo, isKinematic);
    return e;
}

TanqueExplosivo& WorldFixture::ColocarTanque(eng::Vec3 posicion, bool isKinematic) {
    TanqueExplosivo& t = NuevoTanque();
    t.gameObject().SetActive(true);
    t.AnimacionEntrada(posicion, 0, isKinematic);
    return t;
}

eng::GameObject& WorldFixture::Suelo(eng::Vec2 centro, eng::Vec2 tamano) {
    eng::GameObject& o = engine().world.CreateObject("suelo");
    o.transform().SetPosition({centro.x, centro.y, 0});
    // A collider with no rigid body, so the floor stays put whatever lands on it.
    o.AddComponent<eng::BoxCollider2D>().SetSize(tamano);
    return o;
}

eng::GameObject& WorldFixture::Zona(const std::string& tag, eng::Vec2 centro, eng::Vec2 tamano) {
    return testing_support::TaggedArea(engine().world, tag, centro, tamano);
}

eng::Rigidbody2D& WorldFixture::Pelota(eng::Vec2 posicion, eng::Vec2 velocidad, float radio,
                                       float gravedad, float masa) {
    eng::GameObject& o = engine().world.CreateObject("pelota");
    o.transform().SetPosition({posicion.x, posicion.y, 0});
    auto& rb = o.AddComponent<eng::Rigidbody2D>();
    // With the default of zero gravity the ball flies in a straight line, so its arrival can be
    // worked out from distance and speed.
    rb.SetGravityScale(gravedad);
    rb.SetMass(masa);
    o.AddComponent<eng::CircleCollider2D>().SetRadius(radio);
    rb.SetVelocity(velocidad);
    return rb;
}

// Only the relative velocity is filled in, all of it along x, so its length is exactly the number
// given. That lets a test hit a limit such as 1.5 precisely, which simulated bodies couldn't
// promise.
eng::Contact2D WorldFixture::Golpe(float velocidad) {
    eng::Contact2D c;
    c.relativeVelocity = {velocidad, 0};
    return c;
}

// Counts by the catalogue name of the effect, over the engine's whole life. Tests with several
// cases therefore compare two readings.
int WorldFixture::Sonidos(int numero) const {
    return m_engine->audio->PlayCount(
        m_catalogue->audiosEfectos[static_cast<size_t>(numero)].name);
}

int WorldFixture::EfectosActivos(int tipo) const {
    int n = 0;
    // Asking for a kind that has no pool throws instead of quietly adding an empty one.
    for (eng::GameObject* o : pool->poolP.at(tipo)) n += o->activeSelf() ? 1 : 0;
    return n;
}

int WorldFixture::EscombrosCon(const eng::Sprite* sprite) const {
    int n = 0;
    for (eng::GameObject* o : pool->poolP.at(3)) {
        const auto* ps = o->GetComponent<eng::ParticleSystem>();
        // Counts an object only while it is switched on and its first frame is this picture. The
        // test for an empty list has to come before frames[0] is read, because an effect that was
        // never given frames has none.
        n += o->activeSelf() && !ps->frames.empty() && ps->frames[0] == sprite ? 1 : 0;
    }
    return n;
}
