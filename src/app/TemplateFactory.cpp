/*
 * Turns template descriptions into live game objects. Get hands out one cached ObjectTemplate per
 * description, whose make function calls Build; Build creates the object, adds its engine
 * components, builds the children by recursion and adds the game components last. Engine
 * components go through a fixed chain of type names, game components through maker functions, with
 * registered makers tried before the built-in table. The built-in makers mostly fill a component's
 * pointers with parts already on the object or below it, so the order inside Build matters.
 * Registered makers are shared by all factories in the process.
 */
#include "app/TemplateFactory.h"

#include <cstdio>
#include <set>

#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/Ball.h"
#include "play/ExplosionHabilidad2.h"
#include "play/Objectos.h"
#include "world/Bloques.h"
#include "world/Enemy.h"
#include "world/TanqueExplosivo.h"

namespace {

using Maker = TemplateFactory::Maker;
using Context = TemplateFactory::Context;

// A function-local static is built on first use, so a Register call made while other files'
// globals are still being initialised finds a ready map.
std::map<std::string, Maker>& Registered() {
    static std::map<std::string, Maker> makers;
    return makers;
}

// Decides in which of Build's two passes a component is made. A new game type needs its name here
// as well as a maker: without it the type is taken for an engine component and ends in the "no
// engine component" message. The last two names have no built-in maker and depend on Register.
const std::set<std::string>& GameTypes() {
    static const std::set<std::string> types = {"Bloques", "Enemy", "TanqueExplosivo", "Ball",
                                                "ExplosionHabilidad2", "Objectos",
                                                "BotonMapas", "BotonesNiveles"};
    return types;
}

eng::Color ColorOf(const ComponentDesc& d, const std::string& name, eng::Color fallback) {
    if (!d.Has(name)) return fallback;
    return d.Color(name, {}).ToColor();
}

const eng::Sprite* SpriteOf(eng::Engine& engine, const std::string& name) {
    // An empty name means no picture, so the asset store is not asked for one.
    return name.empty() ? nullptr : engine.renderer->assets.GetSprite(name);
}

// The first circle collider of the object that is (or is not) a trigger.
eng::CircleCollider2D* Circle(const eng::GameObject& object, bool trigger) {
    // An object can carry a solid circle and a trigger circle at once, and a lookup by type alone
    // could not tell them apart. The result is null when no circle matches.
    for (const auto& c : object.components()) {
        auto* circle = dynamic_cast<eng::CircleCollider2D*>(c.get());
        if (circle && circle->isTrigger() == trigger) return circle;
    }
    return nullptr;
}

// ---- engine components ---------------------------------------------------------------------

void SetUpCollider(eng::Collider2D& c, const ComponentDesc& d) {
    c.SetIsTrigger(d.Bool("isTrigger", false));
    c.SetUsedByEffector(d.Bool("usedByEffector", false));
    c.SetOffset(d.Vec2("offset", {}));
    // Friction and bounciness are set just when the description names them; otherwise the collider
    // keeps the values it was constructed with. The other settings here are written each time.
    if (d.Has("friction")) c.SetFriction(d.Number("friction", 0.4f));
    if (d.Has("bounciness")) c.SetBounciness(d.Number("bounciness", 0));
    c.SetEnabled(d.Bool("enabled", true));
}

void AddSpriteRenderer(eng::GameObject& o, const ComponentDesc& d, eng::Engine& engine) {
    auto& r = o.AddComponent<eng::SpriteRenderer>();
    r.SetSprite(SpriteOf(engine, d.String("sprite")));
    r.SetColor(ColorOf(d, "color", eng::Color::White()));
    r.sortingOrder = d.Int("sortingOrder", 0);
    r.flipX = d.Bool("flipX", false);
    r.flipY = d.Bool("flipY", false);
    r.SetEnabled(d.Bool("enabled", true));
}

// A missing bodyType counts as "dynamic". Any other word, "static" included, gives a kinematic
// body.
void AddRigidbody(eng::GameObject& o, const ComponentDesc& d) {
    auto& rb = o.AddComponent<eng::Rigidbody2D>();
    // A body that must never move is a kinematic one that nothing moves.
    rb.SetKinematic(d.String("bodyType", "dynamic") != "dynamic");
    if (d.Has("mass")) rb.SetMass(d.Number("mass", 1));
    rb.SetGravityScale(d.Number("gravityScale", 1));
    if (d.Has("linearDrag")) rb.SetLinearDrag(d.Number("linearDrag", 0));
    if (d.Has("angularDrag")) rb.SetAngularDrag(d.Number("angularDrag", 0.05f));
    rb.SetFreezeRotation(d.Bool("freezeRotation", false));
    if (d.Bool("startAsleep", false)) rb.Sleep();
}

void AddPointEffector(eng::GameObject& o, const ComponentDesc& d) {
    auto& e = o.AddComponent<eng::PointEffector2D>();
    e.forceMagnitude = d.Number("forceMagnitude", 0);
    e.distanceScale = d.Number("distanceScale", 1);
    const std::string mode = d.String("forceMode", "constant");
    // A mode that is neither of the two inverse ones, a misspelt word included, falls back to a
    // constant force.
    e.forceMode = mode == "inverseLinear"    ? eng::EffectorForceMode::InverseLinear
                  : mode == "inverseSquared" ? eng::EffectorForceMode::InverseSquared
                                             : eng::EffectorForceMode::Constant;
    e.SetEnabled(d.Bool("enabled", true));
}

void AddTrail(eng::GameObject& o, const ComponentDesc& d, eng::Engine& engine) {
    auto& t = o.AddComponent<eng::TrailRenderer>();
    t.time = d.Number("time", 0.5f);
    // Passing the trail's own value as the fallback keeps the engine's default in one place: a
    // field missing from the description leaves the trail as constructed.
    t.startWidth = d.Number("startWidth", t.startWidth);
    t.endWidth = d.Number("endWidth", t.endWidth);
    t.startColor = ColorOf(d, "startColor", t.startColor);
    t.endColor = ColorOf(d, "endColor", t.endColor);
    t.sortingOrder = d.Int("sortingOrder", 0);
    t.minVertexDistance = d.Number("minVertexDistance", t.minVertexDistance);
    t.sprite = SpriteOf(engine, d.String("sprite"));
    // "emitting" switches the whole component on or off, not just the laying of new points.
    t.SetEnabled(d.Bool("emitting", true));
}

// As with trails, most missing fields keep the values that the particle system was constructed
// with, so a description needs to list only what differs.
void AddParticles(eng::GameObject& o, const ComponentDesc& d, eng::Engine& engine) {
    auto& p = o.AddComponent<eng::ParticleSystem>();
    p.maxParticles = d.Int("maxParticles", p.maxParticles);
    p.duration = d.Number("duration", p.duration);
    p.lifetime = d.Number("lifetime", p.lifetime);
    p.speed = d.Number("startSpeed", p.speed);
    p.startSize = d.Number("startSize", p.startSize);
    p.endSize = d.Number("endSize", p.endSize);
    p.startColor = ColorOf(d, "startColor", p.startColor);
    p.endColor = ColorOf(d, "endColor", p.endColor);
    p.gravity = d.Number("gravityModifier", p.gravity);
    p.burstCount = d.Int("emitBurst", p.burstCount);
    p.spreadDegrees = d.Number("spread", p.spreadDegrees);
    p.drag = d.Number("drag", p.drag);
    p.speedSpread = d.Number("speedSpread", p.speedSpread);
    p.playOnEnable = d.Bool("playOnEnable", p.playOnEnable);
    // Frames keep the order of the description. An empty name still takes a place in the list, as
    // a null sprite.
    for (const auto& name : d.Strings("sprites")) p.frames.push_back(SpriteOf(engine, name));
    p.sortingOrder = d.Int("sortingOrder", 0);
    if (d.Bool("deactivateWhenDone", false)) p.stopAction = eng::ParticleStopAction::Disable;
}

void AddSpriteShape(eng::GameObject& o, const ComponentDesc& d, eng::Engine& engine) {
    auto& assets = engine.renderer->assets;
    auto& s = o.AddComponent<eng::SpriteShape>();
    const std::string fill = d.String("fillSprite");
    const std::string edge = d.String("edgeSprite");
    // The template's own look; each level assigns its profile when it rebuilds the shape.
    eng::SpriteShapeProfile& profile = assets.GetProfile("template:" + fill + "|" + edge);
    profile.fill = SpriteOf(engine, fill);
    profile.edge = SpriteOf(engine, edge);
    profile.edgeHeight = d.Number("edgeWidth", profile.edgeHeight);
    s.SetProfile(&profile);
    if (d.Has("material")) s.material = &assets.GetMaterial(d.String("material"));
    s.sortingOrder = d.Int("sortingOrder", 0);
}

// Interface pieces share one rectangle per object, sized by whichever piece gives a size.
eng::RectTransform& Rect(eng::GameObject& o, const ComponentDesc& d) {
    // The first interface piece on the object creates the rectangle and takes its position from
    // the transform, which Build has set by then. Later pieces reuse it, and the last one with a
    // "size" wins: an Image of 200x80 followed by a Text without a size leaves 200x80, while a
    // Text of 180x60 would replace it.
    auto* rect = o.GetComponent<eng::RectTransform>();
    if (!rect) {
        rect = &o.AddComponent<eng::RectTransform>();
        eng::Vec3 p = o.transform().localPosition();
        rect->anchoredPosition = {p.x, p.y};
    }
    if (d.Has("size")) rect->sizeDelta = d.Vec2("size", rect->sizeDelta);
    return *rect;
}

void AddImage(eng::GameObject& o, const ComponentDesc& d, eng::Engine& engine) {
    Rect(o, d);
    auto& image = o.AddComponent<eng::Image>();
    image.sprite = SpriteOf(engine, d.String("sprite"));
    image.color = ColorOf(d, "color", eng::Color::White());
}

void AddButton(eng::GameObject& o, const ComponentDesc& d) {
    Rect(o, d);
    auto& button = o.AddComponent<eng::Button>();
    // Finds a graphic that is already on the object. Components are added in the order of the
    // description, so the button's picture or text must be listed before the Button; otherwise
    // this pointer is null.
    button.targetGraphic = o.GetComponent<eng::Graphic>();
    button.SetInteractable(d.Bool("interactable", true));
}

void AddText(eng::GameObject& o, const ComponentDesc& d) {
    Rect(o, d);
    auto& text = o.AddComponent<eng::Text>();
    text.text = d.String("text");
    text.fontSize = d.Int("fontSize", text.fontSize);
    text.color = ColorOf(d, "color", eng::Color::White());
    const std::string align = d.String("alignment", "center");
    // Only the horizontal side can be chosen; the text is always centred vertically. Words other
    // than "left" and "right" give the centre.
    text.alignment = align == "left"    ? eng::TextAnchor::MiddleLeft
                     : align == "right" ? eng::TextAnchor::MiddleRight
                                        : eng::TextAnchor::MiddleCenter;
}

// ---- game components -----------------------------------------------------------------------

const FondosSo* Frames(const Context& c, const ComponentDesc& d, const std::string& name) {
    return c.catalogue.FindFondos(d.String(name));
}

// Each lookup gives null when the block has no such part, so a block with a box collider alone
// ends up with null polygon and circle pointers.
void MakeBloques(eng::GameObject& o, const ComponentDesc& d, const Context& c) {
    auto& b = o.AddComponent<Bloques>();
    b.spriteRenderer = o.GetComponent<eng::SpriteRenderer>();
    b.rb = o.GetComponent<eng::Rigidbody2D>();
    b.polygonCollider = o.GetComponent<eng::PolygonCollider2D>();
    b.circleCollider = o.GetComponent<eng::CircleCollider2D>();
    b.boxCollider = o.GetComponent<eng::BoxCollider2D>();
    b.spritesDeParticulas = Frames(c, d, "spritesDeParticulas");
    for (eng::Transform* child : o.transform().children()) {
        if (child->gameObject().name != "Pilares") continue;
        size_t i = 0;
        for (eng::Transform* pilar : child->children()) {
            auto* r = pilar->gameObject().GetComponent<eng::SpriteRenderer>();
            // There are two places, filled by the first two children that have a sprite renderer.
            // With children A (no renderer), B, C and D, B takes place 0, C takes place 1 and D is
            // passed over.
            if (r && i < 2) b.pilar[i++] = r;
        }
    }
}

void MakeEnemy(eng::GameObject& o, const ComponentDesc&, const Context&) {
    auto& e = o.AddComponent<Enemy>();
    e.rb = o.GetComponent<eng::Rigidbody2D>();
    e.spriteRenderer = o.GetComponent<eng::SpriteRenderer>();
    e.circleCollider2D = o.GetComponent<eng::CircleCollider2D>();
    // The eyes are the first child that draws a picture.
    for (eng::Transform* child : o.transform().children()) {
        // The search starts at the children, so the enemy's own renderer is not taken for the
        // eyes. Each child is searched together with what lies below it, and the first hit ends
        // the loop.
        if (auto* r = child->gameObject().GetComponentInChildren<eng::SpriteRenderer>()) {
            e.spriteRendererOjos = r;
            break;
        }
    }
}

void MakeTanque(eng::GameObject& o, const ComponentDesc& d, const Context& c) {
    auto& t = o.AddComponent<TanqueExplosivo>();
    // The circle is the blast area that the effector pushes through.
    t.collider2d = o.GetComponent<eng::CircleCollider2D>();
    t.boxCollider2D = o.GetComponent<eng::BoxCollider2D>();
    t.rb = o.GetComponent<eng::Rigidbody2D>();
    t.pointEffector2D = o.GetComponent<eng::PointEffector2D>();
    t.spriteRenderer = o.GetComponent<eng::SpriteRenderer>();
    t.spritesAnim = Frames(c, d, "spritesAnim");
}

void MakeBall(eng::GameObject& o, const ComponentDesc&, const Context&) {
    auto& b = o.AddComponent<Ball>();
    b.trailRenderer = o.GetComponent<eng::TrailRenderer>();
    b.spriteRenderer = o.GetComponent<eng::SpriteRenderer>();
    b.rb = o.GetComponent<eng::Rigidbody2D>();
    // The solid circle is the body's collider; the trigger circle is the ability's tap area.
    b.col = Circle(o, false);
    // Both circles are picked by their trigger flag, so their order in the description does not
    // matter. The flag has been set by SetUpCollider in the earlier pass.
    b.colHabilidad = Circle(o, true);
    b.pointEffector = o.GetComponent<eng::PointEffector2D>();
    // The particle system may sit on a child, which exists by now because Build makes the children
    // before the game components.
    b.particulasRastreo = o.GetComponentInChildren<eng::ParticleSystem>();
}

void MakeBomba(eng::GameObject& o, const ComponentDesc& d, const Context& c) {
    auto& e = o.AddComponent<ExplosionHabilidad2>();
    e.explosion = Frames(c, d, "explosion");
    e.spriteRenderer = o.GetComponent<eng::SpriteRenderer>();
    e.rb = o.GetComponent<eng::Rigidbody2D>();
    e.col = o.GetComponent<eng::CircleCollider2D>();
    e.pointEffector2D = o.GetComponent<eng::PointEffector2D>();
    e.trailRenderer = o.GetComponent<eng::TrailRenderer>();
}

void MakeObjectos(eng::GameObject& o, const ComponentDesc&, const Context&) {
    auto& b = o.AddComponent<Objectos>();
    b.rb = o.GetComponent<eng::Rigidbody2D>();
    b.trailRenderer = o.GetComponent<eng::TrailRenderer>();
}

// The pointer leads into a static table and stays good until the program ends. It is null for a
// type without a built-in maker.
const Maker* BuiltIn(const std::string& type) {
    static const std::map<std::string, Maker> makers = {
        {"Bloques", MakeBloques}, {"Enemy", MakeEnemy},       {"TanqueExplosivo", MakeTanque},
        {"Ball", MakeBall},       {"ExplosionHabilidad2", MakeBomba}, {"Objectos", MakeObjectos}};
    auto it = makers.find(type);
    return it == makers.end() ? nullptr : &it->second;
}

}  // namespace

TemplateFactory::TemplateFactory(eng::Engine& engine, const ContenedorDatos& catalogue)
    : m_engine(engine), m_catalogue(catalogue) {}

// A second maker for the same type replaces the first. Makers are looked up when an object is
// built, so a change also reaches templates that Get has already handed out.
void TemplateFactory::Register(const std::string& type, Maker maker) {
    Registered()[type] = std::move(maker);
}

// A name that was not registered is ignored. Afterwards a type such as "Ball" goes back to its
// built-in maker, while "BotonMapas" has none and just prints a message when built.
void TemplateFactory::Unregister(const std::string& type) { Registered().erase(type); }

// The cache goes by the description's address, not its contents: two equal descriptions at
// different addresses get two templates. The make function keeps that address and this factory's,
// so both must stay alive and in place for as long as the template is used. The template itself is
// held through a unique_ptr, so the returned reference still holds when more templates are added.
const eng::ObjectTemplate& TemplateFactory::Get(const TemplateDesc& desc) {
    auto& slot = m_templates[&desc];
    if (!slot) {
        slot = std::make_unique<eng::ObjectTemplate>();
        slot->name = desc.name;
        const TemplateDesc* d = &desc;
        slot->make = [this, d](eng::World& world, eng::Transform* parent) -> eng::GameObject& {
            return Build(*d, world, parent);
        };
    }
    return *slot;
}

// Builds one object and everything below it, depth first. A component that nobody can make is
// reported and left out, and the rest of the object is still built.
eng::GameObject& TemplateFactory::Build(const TemplateDesc& desc, eng::World& world,
                                        eng::Transform* parent) const {
    eng::GameObject& object = world.CreateObject(desc.name, parent);
    object.tag = desc.tag;
    // The position comes before the components because Rect copies it into the anchored position
    // of interface pieces.
    object.transform().SetLocalPosition(desc.position);
    for (const auto& c : desc.components) {
        if (!GameTypes().count(c.type)) AddEngineComponent(object, c);
    }
    // Each child goes through both passes before its parent's game components are added. A
    // parent's maker can therefore use its children's game components, but a child's maker finds
    // just the engine components of its parent.
    for (const auto& child : desc.children) Build(child, world, &object.transform());
    // Game components last, so that their fields can point at everything below them.
    for (const auto& c : desc.components) {
        if (GameTypes().count(c.type)) AddGameComponent(object, c);
    }
    return object;
}

void TemplateFactory::AddEngineComponent(eng::GameObject& o, const ComponentDesc& d) const {
    const std::string& t = d.type;
    if (t == "SpriteRenderer") {
        AddSpriteRenderer(o, d, m_engine);
    } else if (t == "Rigidbody2D") {
        AddRigidbody(o, d);
    } else if (t == "CircleCollider2D") {
        auto& c = o.AddComponent<eng::CircleCollider2D>();
        c.SetRadius(d.Number("radius", 0.5f));
        SetUpCollider(c, d);
    } else if (t == "BoxCollider2D") {
        auto& c = o.AddComponent<eng::BoxCollider2D>();
        c.SetSize(d.Vec2("size", {1, 1}));
        SetUpCollider(c, d);
    } else if (t == "PolygonCollider2D") {
        auto& c = o.AddComponent<eng::PolygonCollider2D>();
        c.SetPoints(d.Points("points"));
        SetUpCollider(c, d);
    } else if (t == "EdgeCollider2D") {
        auto& c = o.AddComponent<eng::EdgeCollider2D>();
        // Without "points" the edge keeps the shape it was constructed with, whereas the polygon
        // above takes its points from the description in any case.
        if (d.Has("points")) c.SetPoints(d.Points("points"));
        SetUpCollider(c, d);
    } else if (t == "PointEffector2D") {
        AddPointEffector(o, d);
    } else if (t == "TrailRenderer") {
        AddTrail(o, d, m_engine);
    } else if (t == "ParticleSystem") {
        AddParticles(o, d, m_engine);
    } else if (t == "SpriteShape") {
        AddSpriteShape(o, d, m_engine);
    } else if (t == "Image") {
        AddImage(o, d, m_engine);
    } else if (t == "Button") {
        AddButton(o, d);
    } else if (t == "Text") {
        AddText(o, d);
    } else {
        // An unknown type is not fatal: the object goes on without that component, and the message
        // names the template and the type.
        std::fprintf(stderr, "tirachinas: template %s: no engine component %s\n",
                     o.name.c_str(), t.c_str());
    }
}

void TemplateFactory::AddGameComponent(eng::GameObject& o, const ComponentDesc& d) const {
    // The context lives for this one call. A maker may copy the references inside it, but must not
    // keep a pointer or reference to the context itself.
    const Context context{m_engine, m_catalogue};
    // Registered makers come first, so registering a maker for "Enemy" overrides MakeEnemy until
    // it is unregistered.
    auto it = Registered().find(d.type);
    if (it != Registered().end()) {
        it->second(o, d, context);
    } else if (const Maker* maker = BuiltIn(d.type)) {
        (*maker)(o, d, context);
    } else {
        // The menu's buttons are made by the menu code's own makers (Register).
        std::fprintf(stderr, "tirachinas: template %s: %s has no maker registered\n",
                     o.name.c_str(), d.type.c_str());
    }
}
