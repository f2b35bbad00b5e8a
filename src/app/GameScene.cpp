#include "app/GameScene.h"

#include <string>

#include "Reglas.h"
#include "ambience/ClimaDiaYNoche.h"
#include "ambience/Nevada.h"
#include "ambience/NieveColinas.h"
#include "app/Demostracion.h"
#include "app/GameContent.h"
#include "app/GameSceneHud.h"
#include "camera/AspectUtility.h"
#include "camera/Camara.h"
#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "match/PuntosFlotantes.h"
#include "menu/LevelManager.h"
#include "play/AsientoErguido.h"
#include "play/BandasElasticas.h"
#include "play/Honda.h"
#include "progress/Ads.h"

namespace app {

namespace {

using eng::Vec2;
using eng::Vec3;

// Drawing orders of the scenery, back to front; the level's own objects (ground 0, blocks 5,
// enemies 6, characters 10) fall between them.
constexpr int kOrdenCielo = -30;
constexpr int kOrdenNubes = -25;
constexpr int kOrdenColinas = -20;
constexpr int kOrdenNieve = -10;
constexpr int kOrdenTutorial = -5;
constexpr int kOrdenAgua = 3;
// Both bands pass behind the character, never over its face: the back one behind the fork too,
// the front one before the fork and under the pouch that holds their ends.
constexpr int kOrdenBandaTrasera = 6;
constexpr int kOrdenHorquilla = 7;
constexpr int kOrdenBandaDelantera = 8;
constexpr int kOrdenCuero = 9;
constexpr int kOrdenPuntos = 13;
constexpr int kOrdenPuntosGanados = 30;  // over every effect

// The pouch's turn at rest in its frame; the pull turns it toward the anchor.
constexpr float kReposoCuero = -90;

using reglas::niveles::kNivelMar;

// A picture the scene uses, readied for a window now (some are only handed to components that
// show them later: the aiming dots, the points' digits).
const eng::Sprite* Sprite(eng::World& world, const std::string& name) {
    eng::Renderer& renderer = *world.engine().renderer;
    const eng::Sprite* sprite = renderer.assets.GetSprite(name);
    renderer.Prepare(sprite);
    return sprite;
}

eng::SpriteRenderer& Dibujo(eng::GameObject& o, const eng::Sprite* sprite, int orden,
                            Vec2 tamano = {}) {
    auto& r = o.AddComponent<eng::SpriteRenderer>();
    r.SetSprite(sprite);
    r.sortingOrder = orden;
    r.drawSize = tamano;
    return r;
}

// A fixed trigger area that the pointer passes through.
eng::BoxCollider2D& Zona(eng::GameObject& o, Vec2 tamano) {
    auto& box = o.AddComponent<eng::BoxCollider2D>();
    box.SetSize(tamano);
    box.SetIsTrigger(true);
    box.SetPickable(false);
    return box;
}

void CrearAds(eng::World& world, const ContenedorDatos& c) {
    eng::GameObject& o = world.CreateObject("Ads");
    o.AddComponent<Ads>().contenedorDatos = &c;
}

eng::SpriteRenderer& CrearCamara(eng::World& world, const ContenedorDatos& c) {
    eng::GameObject& o = world.CreateObject("Main Camera");
    auto& cam = o.AddComponent<eng::Camera>();
    cam.backgroundColor = {0.55f, 0.8f, 0.97f, 1};
    auto& camara = o.AddComponent<Camara>();
    camara.mainCamera = &cam;
    camara.niveles = &c;
    o.AddComponent<AspectUtility>().cam = &cam;
    // The sky travels with the camera, wide enough for the widest screen at the widest zoom.
    eng::GameObject& cielo = world.CreateObject("Cielo", &o.transform());
    cielo.transform().SetLocalPosition({0, 0, 20});
    auto& sky = Dibujo(cielo, Sprite(world, "scenery/sky_clear"), kOrdenCielo, {90, 36});
    sky.material = c.materialFondo.material;
    if (sky.material && !sky.material->overlay) {
        sky.material->overlay = Sprite(world, "scenery/sky_cloudy");
    }
    return sky;
}

void CrearPaisaje(eng::World& world, const ContenedorDatos& c, const ClimaDiaYNoche& clima) {
    eng::GameObject& nubes = world.CreateObject("Nubes");
    nubes.transform().SetPosition({0, 7.5f, 0});
    nubes.transform().SetLocalScale({2.5f, 2.5f, 1});
    Dibujo(nubes, Sprite(world, "scenery/clouds"), kOrdenNubes, {56, 2.56f}).material =
        c.materialNubes.material;
    eng::Material& invierno = world.engine().renderer->assets.GetMaterial("colinas");
    invierno.pass = eng::MaterialPass::Sky;
    invierno.blendProperty = eng::Material::PropertyToId("_SnowAmount");
    invierno.blendColor = eng::Color::White();
    invierno.overlay = Sprite(world, "scenery/hills_snow");
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& colinas = world.CreateObject("Colinas" + std::to_string(i + 1));
        colinas.transform().SetPosition({-48.0f + 48.0f * static_cast<float>(i), -3.2f, 0});
        Dibujo(colinas, Sprite(world, "scenery/hills"), kOrdenColinas, {48.2f, 12}).material =
            &invierno;
    }
    // The hills' own colour carries on down to the sea, so no strip of sky shows beneath them
    // while the ground shapes are out of view.
    eng::GameObject& base = world.CreateObject("ColinasBase");
    base.transform().SetPosition({0, -12.6f, 0});
    auto& relleno = Dibujo(base, nullptr, kOrdenColinas, {144, 7});
    relleno.SetColor(NieveColinas::kVerdeColinas);
    auto& nieve = base.AddComponent<NieveColinas>();
    nieve.clima = &clima;
    nieve.colinas = &invierno;
    nieve.base = &relleno;
}

// Light snow behind the play on a winter map: flakes from a band as wide as the widest view at
// the widest zoom, falling through the whole view, about a hundred and fifty alive at a time.
void CrearNevada(eng::World& world, const ClimaDiaYNoche& clima, eng::Transform& camara) {
    eng::GameObject& emisor = world.CreateObject("Copos");
    emisor.SetActive(false);
    auto& copos = emisor.AddComponent<eng::ParticleSystem>();
    copos.frames = {Sprite(world, "scenery/snowflake")};
    copos.loop = true;
    copos.prewarm = true;
    copos.burstCount = 0;
    copos.rateOverTime = 7;
    copos.duration = 1;
    copos.lifetime = 24;
    copos.maxParticles = 180;
    copos.emitBox = {40, 0.5f};
    copos.direction = {0.25f, -1};
    copos.spreadDegrees = 24;
    copos.speed = 1.8f;
    copos.speedSpread = 0.3f;
    copos.startSize = 0.46f;
    copos.endSize = 0.36f;
    copos.startColor = {1, 1, 1, 0.92f};
    copos.endColor = {1, 1, 1, 0.75f};
    copos.sortingOrder = kOrdenNieve;
    eng::GameObject& o = world.CreateObject("Nevada");
    auto& nevada = o.AddComponent<Nevada>();
    nevada.clima = &clima;
    nevada.vista = &camara;
    nevada.copos = &copos;
}

// The weather of the levels: a slow, mild day over sky and ground, and snow on the second map's
// ground. The ground shapes are made when the match starts, after the weather is wired, so it
// reaches their shared material through a shape of its own that never draws.
ClimaDiaYNoche& CrearClima(eng::World& world, const ContenedorDatos& c, eng::SpriteRenderer& cielo) {
    eng::Material* suelo = c.materialDissolve.material;
    if (suelo && !suelo->overlay) suelo->overlay = Sprite(world, "scenery/ground_edge_snow");
    eng::GameObject& o = world.CreateObject("Clima");
    auto& material = o.AddComponent<eng::SpriteShape>();
    material.material = suelo;
    material.SetEnabled(false);
    auto& clima = o.AddComponent<ClimaDiaYNoche>();
    clima.fondo = &cielo;
    clima.spriteShapeRenderer = &material;
    clima.cicloDiaYNoche = true;
    clima.duracionDiaYNoche = 240;
    clima.diaYnocheColor.claves = {{0.0f, {1, 1, 1, 1}},
                                   {0.45f, {1, 0.93f, 0.84f, 1}},
                                   {0.6f, {0.84f, 0.86f, 0.97f, 1}},
                                   {0.75f, {0.93f, 0.9f, 0.98f, 1}},
                                   {1.0f, {1, 1, 1, 1}}};
    clima.mapasConNieve = {1};
    return clima;
}

// The sea along the bottom of every level, and the play area's edges beyond what the camera
// can show (the parking row of the pools, y 20 and x 10 to 49, stays inside them).
void CrearAguaYLimites(eng::World& world, const ContenedorDatos& c) {
    // The picture repeats at its own size, so the band is exactly one picture high.
    eng::GameObject& agua = world.CreateObject("Agua");
    agua.tag = "Water";
    agua.transform().SetPosition({0, kNivelMar - 1.6f, 0});
    agua.transform().SetLocalScale({2.5f, 2.5f, 1});
    Dibujo(agua, Sprite(world, "scenery/water"), kOrdenAgua, {56, 1.28f}).material =
        c.materialAgua.material;
    eng::GameObject& mar = world.CreateObject("Mar");
    mar.tag = "Water";
    mar.transform().SetPosition({0, kNivelMar - 6, 0});
    Zona(mar, {140, 12});

    struct Borde {
        const char* nombre;
        Vec3 posicion;
        Vec2 tamano;
    };
    const Borde bordes[] = {{"LimiteIzquierdo", {-70, 0, 0}, {10, 160}},
                            {"LimiteDerecho", {70, 0, 0}, {10, 160}},
                            {"LimiteSuperior", {0, 60, 0}, {150, 10}}};
    for (const Borde& b : bordes) {
        eng::GameObject& o = world.CreateObject(b.nombre);
        o.tag = "Limites";
        o.transform().SetPosition(b.posicion);
        Zona(o, b.tamano);
    }
}

eng::ObjectTemplate PlantillaPunto(const eng::Sprite* punto) {
    eng::ObjectTemplate t;
    t.name = "Punto";
    t.make = [punto](eng::World& world, eng::Transform* parent) -> eng::GameObject& {
        eng::GameObject& o = world.CreateObject("Punto", parent);
        Dibujo(o, punto, kOrdenPuntos, {0.36f, 0.36f});
        return o;
    };
    return t;
}

// The slingshot: the frame (trunk and head) carries the anchor, the elastic-sound area, the two
// sides of the sling where the bands are tied to the fork, and the pouch; the pouch carries the
// seat of the character and the two ends the bands hold. The pouch rests turned -90 degrees and
// turns with the pull toward the anchor, so everything on it is laid out for that rest.
eng::GameObject& CrearHonda(eng::World& world) {
    eng::GameObject& marco = world.CreateObject("Honda");
    eng::Transform& m = marco.transform();
    eng::GameObject& tronco = world.CreateObject("Tronco", &m);
    tronco.transform().SetLocalPosition({1.6f, -0.72f, 0});
    Dibujo(tronco, Sprite(world, "slingshot/frame"), kOrdenHorquilla, {0.62f, 1.6f});
    eng::GameObject& cabeza = world.CreateObject("Cabeza", &m);
    cabeza.transform().SetLocalPosition({1.6f, 0.38f, 0});
    Dibujo(cabeza, Sprite(world, "slingshot/head"), kOrdenHorquilla, {1.6f, 1.37f});
    eng::GameObject& ancla = world.CreateObject("Ancla", &m);
    ancla.transform().SetLocalPosition({1.6f, 0.55f, 0});
    // Left of the pouch's grab circle at rest (x 0.85 to 2.35), so only a pull crosses it.
    eng::GameObject& elastico = world.CreateObject("SonidoElastic", &m);
    elastico.tag = "SonidoElastic";
    elastico.transform().SetLocalPosition({0.45f, 0.4f, 0});
    Zona(elastico, {0.3f, 3});

    eng::GameObject& cuero = world.CreateObject("Cuero", &m);
    cuero.transform().SetLocalPosition({1.6f, 0.3f, 0});
    cuero.transform().SetLocalRotation(kReposoCuero);
    eng::GameObject& dibujo = world.CreateObject("CueroDibujo", &cuero.transform());
    dibujo.transform().SetLocalRotation(-kReposoCuero);
    Dibujo(dibujo, Sprite(world, "slingshot/pouch"), kOrdenCuero, {0.62f, 0.42f});
    auto& body = cuero.AddComponent<eng::Rigidbody2D>();
    body.SetBodyType(eng::BodyType::Kinematic);
    auto& agarre = cuero.AddComponent<eng::CircleCollider2D>();
    agarre.SetRadius(0.75f);
    agarre.SetIsTrigger(true);
    // The character sits on the pouch's middle, so it flies exactly along the dots.
    eng::GameObject& asiento = world.CreateObject("Asiento", &cuero.transform());
    asiento.AddComponent<AsientoErguido>();
    eng::GameObject& gomas = world.CreateObject("Bandas", &m);
    auto& bandas = gomas.AddComponent<BandasElasticas>();
    eng::GameObject* lados[2];
    for (int i = 0; i < 2; ++i) {
        const float signo = i == 0 ? -1.0f : 1.0f;
        eng::GameObject& punta = world.CreateObject(i == 0 ? "LadoIzquierdo" : "LadoDerecho", &m);
        punta.transform().SetLocalPosition({1.6f + 0.56f * signo, 0.92f, 0});
        lados[i] = &punta;
        // Along the pouch's own y axis, which lies level at rest.
        eng::GameObject& extremo =
            world.CreateObject(i == 0 ? "ExtremoIzquierdo" : "ExtremoDerecho", &cuero.transform());
        extremo.transform().SetLocalPosition({0, 0.3f * signo, 0});
        // The band tied to the left tip passes before the fork, the other behind it; both
        // behind the character.
        eng::GameObject& banda = world.CreateObject(i == 0 ? "BandaDelantera" : "BandaTrasera");
        bandas.puntas[static_cast<size_t>(i)] = &punta.transform();
        bandas.extremos[static_cast<size_t>(i)] = &extremo.transform();
        bandas.dibujos[static_cast<size_t>(i)] =
            &Dibujo(banda, Sprite(world, "slingshot/sling"),
                    i == 0 ? kOrdenBandaDelantera : kOrdenBandaTrasera, {});
    }
    auto& honda = cuero.AddComponent<Honda>();
    honda.posicionAnchor = &ancla.transform();
    honda.posicionRespawn = &asiento.transform();
    honda.rotacionHonda = &cabeza.transform();
    honda.rotacionIzquierda = &lados[0]->transform();
    honda.rotacionDerecha = &lados[1]->transform();
    honda.prefapDots = PlantillaPunto(Sprite(world, "fx/dot"));
    return marco;
}

// Eight rising numbers: more than ever show at once when a structure comes down.
PuntosFlotantes& CrearPuntosFlotantes(eng::World& world) {
    eng::GameObject& o = world.CreateObject("PuntosFlotantes");
    auto& p = o.AddComponent<PuntosFlotantes>();
    for (int d = 0; d < 10; ++d) p.figuras[static_cast<size_t>(d)] = Sprite(world, "fx/puntos_" + std::to_string(d));
    p.mas = Sprite(world, "fx/puntos_mas");
    for (int i = 0; i < 8; ++i) {
        PuntosFlotantes::Cartel c;
        c.objeto = &world.CreateObject("PuntosGanados" + std::to_string(i + 1));
        for (auto& cifra : c.cifras) {
            eng::GameObject& f = world.CreateObject("Cifra", &c.objeto->transform());
            cifra = &Dibujo(f, p.mas, kOrdenPuntosGanados);
        }
        p.carteles.push_back(c);
    }
    return p;
}

ObjectPool& CrearConstructor(eng::World& world, const ContenedorDatos& c, eng::Transform& enemigos) {
    eng::GameObject& o = world.CreateObject("ObjectPool");
    eng::GameObject& respawn = world.CreateObject("posicionRespawn", &o.transform());
    respawn.transform().SetPosition({0, 0, 0});
    auto& pool = o.AddComponent<ObjectPool>();
    pool.niveles = &c;
    pool.posicionRespawn = &respawn.transform();
    pool.respawnEnemigos = &enemigos;
    return pool;
}

void CrearAudio(eng::World& world, CanvasGameManager& gm, const ContenedorDatos& c) {
    // A level opened first (from the command line) plays at the stored volumes too; after the
    // menu they are the values it has applied already.
    LevelManager::AplicarVolumenesGuardados(world.engine().audio->mixer(), world.engine().settings);
    eng::GameObject& musica = world.CreateObject("MusicaFondo");
    auto& fondo = musica.AddComponent<eng::AudioSource>();
    fondo.clip = GameContent::Music(world.engine(), c.MusicaDelNivel(LevelManager::nivel));
    fondo.loop = true;
    fondo.output = eng::AudioGroup::Music;
    fondo.playOnEnable = true;
    eng::GameObject& efectos = world.CreateObject("SonidosEfectos");
    auto& source = efectos.AddComponent<eng::AudioSource>();
    source.output = eng::AudioGroup::Effects;
    gm.musicFondo = &fondo;
    gm.audioSource = &source;
}

}  // namespace

void BuildGameScene(eng::World& world) {
    const ContenedorDatos& c = *GameContent::Catalogue(world.engine());
    eng::ConstructionScope scope(world);
    CrearAds(world, c);
    eng::SpriteRenderer& cielo = CrearCamara(world, c);
    ClimaDiaYNoche& clima = CrearClima(world, c, cielo);
    CrearPaisaje(world, c, clima);
    CrearNevada(world, clima, *cielo.transform().parent());
    CrearAguaYLimites(world, c);
    eng::GameObject& honda = CrearHonda(world);
    eng::GameObject& enemigos = world.CreateObject("Enemigos");
    ObjectPool& pool = CrearConstructor(world, c, enemigos.transform());

    // The tutorial pictures are drawn at the world's scale, so that the slingshot in them is the
    // size of the real one beside them.
    eng::GameObject& tutorial = world.CreateObject("Tutorial");
    auto& spriteTutorial = Dibujo(tutorial, nullptr, kOrdenTutorial, {});

    eng::GameObject& o = world.CreateObject("CanvasGameManager");
    auto& gm = o.AddComponent<CanvasGameManager>();
    gm.honda = &honda;
    gm.enemigos = &enemigos.transform();
    gm.contenedorInfo = &c;
    gm.objectPooling = &pool;
    gm.explosiones = c.FindFondos(ContenedorDatos::kFondosExplosion);
    gm.explosioneshabilidad = c.FindFondos(ContenedorDatos::kFondosExplosionCerdo);
    gm.spriteTutorial = &spriteTutorial;
    gm.puntosFlotantes = &CrearPuntosFlotantes(world);
    // The level's demonstration, when the run can play one.
    if (Demostracion::actual) {
        gm.verDemostracion = [] {
            if (Demostracion::actual) Demostracion::actual->Pedir();
        };
    }
    CrearAudio(world, gm, c);
    BuildGameHud(world, c, gm);
    // A window readies the pictures this level can show, and each next level's as it is laid
    // out (the scene's own objects' follow once it is built); a level shows no other.
    gm.prepararNivel = [&engine = world.engine()] {
        GameContent::PrepareLevel(engine, LevelManager::nivel);
    };
    gm.prepararNivel();
}

}  // namespace app
