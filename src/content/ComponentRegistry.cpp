/*
 * Builds the table of component types and their parameters, and answers lookups in it. Small
 * helpers each make one ParamSchema, and two functions use them to register the engine's and the
 * game's types. Default() fills a single registry on its first call and hands out that same object
 * from then on. Lookups scan the lists for an exact, case-sensitive name and give null when there
 * is none.
 */
#include "content/ComponentRegistry.h"

namespace {
using K = ParamKind;

// An optional parameter without choices or a minimum count.
ParamSchema P(std::string name, K kind) { return {std::move(name), kind, false, {}, 0}; }
// minCount stays 0 unless given, which sets no lower limit on the number of points.
ParamSchema Required(std::string name, K kind, int minCount = 0) {
    return {std::move(name), kind, true, {}, minCount};
}
// A choice made here is optional as well, so a template may leave it out.
ParamSchema Choice(std::string name, std::vector<std::string> choices) {
    return {std::move(name), K::Choice, false, std::move(choices), 0};
}

// Every collider: its switch, trigger and effector flags, offset and surface.
std::vector<ParamSchema> Collider(std::vector<ParamSchema> shape) {
    // The shape's own parameters stay in front and the seven shared ones follow, so
    // CircleCollider2D ends up with eight, radius first.
    for (auto p : {P("enabled", K::Bool), P("isTrigger", K::Bool), P("usedByEffector", K::Bool),
                   P("offset", K::Vec2), P("friction", K::Number), P("bounciness", K::Number),
                   P("density", K::Number)})
        shape.push_back(p);
    return shape;
}

// The strings are the names that templates must spell exactly, so renaming one here means changing
// the content with it. A new engine component needs an entry here before templates can use it.
void AddEngineComponents(ComponentRegistry& r) {
    r.Add({"SpriteRenderer", {P("sprite", K::Sprite), P("color", K::Color),
                              P("sortingOrder", K::Int), P("flipX", K::Bool), P("flipY", K::Bool),
                              P("enabled", K::Bool)}});
    r.Add({"Rigidbody2D",
           {Choice("bodyType", {"dynamic", "kinematic", "static"}), P("mass", K::Number),
            P("gravityScale", K::Number), P("linearDrag", K::Number), P("angularDrag", K::Number),
            P("freezeRotation", K::Bool), P("startAsleep", K::Bool)}});
    r.Add({"CircleCollider2D", Collider({Required("radius", K::Number)})});
    r.Add({"BoxCollider2D", Collider({Required("size", K::Vec2)})});
    // A polygon needs three corners to enclose an area. The edge collider below leaves its points
    // optional and sets no minimum.
    r.Add({"PolygonCollider2D", Collider({Required("points", K::Points, 3)})});
    r.Add({"EdgeCollider2D", Collider({P("points", K::Points)})});
    r.Add({"PointEffector2D", {Required("forceMagnitude", K::Number), P("forceVariation", K::Number),
                               P("distanceScale", K::Number), P("drag", K::Number),
                               P("angularDrag", K::Number),
                               Choice("forceMode", {"constant", "inverseLinear", "inverseSquared"}),
                               P("enabled", K::Bool)}});
    r.Add({"TrailRenderer", {Required("time", K::Number), P("startWidth", K::Number),
                             P("endWidth", K::Number), P("startColor", K::Color),
                             P("endColor", K::Color), P("sortingOrder", K::Int),
                             P("emitting", K::Bool), P("minVertexDistance", K::Number),
                             P("sprite", K::Sprite)}});
    // Only the particle limit and the duration must be authored; the other parameters may be left
    // out.
    r.Add({"ParticleSystem",
           {Required("maxParticles", K::Int), Required("duration", K::Number),
            P("lifetime", K::Number), P("startSpeed", K::Number), P("startSize", K::Number),
            P("endSize", K::Number), P("startColor", K::Color), P("endColor", K::Color),
            P("gravityModifier", K::Number), P("emitBurst", K::Int), P("spread", K::Number),
            P("rotationSpeed", K::Number), P("sprites", K::Sprites), P("sortingOrder", K::Int),
            P("deactivateWhenDone", K::Bool), P("drag", K::Number), P("speedSpread", K::Number),
            P("playOnEnable", K::Bool)}});
    r.Add({"SpriteShape", {P("fillSprite", K::Sprite), P("edgeSprite", K::Sprite),
                           P("material", K::Material), P("sortingOrder", K::Int),
                           P("edgeWidth", K::Number), P("fillScale", K::Number)}});
    // Interface pieces of the menu buttons.
    r.Add({"Image", {P("sprite", K::Sprite), P("color", K::Color), P("size", K::Vec2)}});
    r.Add({"Button", {P("interactable", K::Bool), P("size", K::Vec2)}});
    r.Add({"Text", {P("text", K::Text), P("fontSize", K::Int), P("color", K::Color),
                    P("size", K::Vec2), Choice("alignment", {"left", "center", "right"})}});
}

// The FrameSet parameters hold the name of an entry in the catalogue's framesets, not the pictures
// themselves.
void AddGameComponents(ComponentRegistry& r) {
    r.Add({"Bloques", {Required("spritesDeParticulas", K::FrameSet)}});
    // An empty list still registers the type: Find on the registry returns its schema, but no
    // parameter name is found in it.
    r.Add({"Enemy", {}});
    r.Add({"TanqueExplosivo", {Required("spritesAnim", K::FrameSet)}});
    r.Add({"Ball", {}});
    r.Add({"ExplosionHabilidad2", {Required("explosion", K::FrameSet)}});
    r.Add({"Objectos", {}});
    r.Add({"BotonMapas", {}});
    r.Add({"BotonesNiveles", {}});
}
}  // namespace

// The result points into params and stays good only while that list is unchanged.
const ParamSchema* ComponentSchema::Find(const std::string& name) const {
    for (const auto& p : params) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// Adding can move the stored schemas, so pointers obtained from Find earlier must not be used
// afterwards. Of two schemas with the same type, Find returns the one added first.
void ComponentRegistry::Add(ComponentSchema schema) { m_schemas.push_back(std::move(schema)); }

const ComponentSchema* ComponentRegistry::Find(const std::string& type) const {
    for (const auto& s : m_schemas) {
        if (s.type == type) return &s;
    }
    return nullptr;
}

const ComponentRegistry& ComponentRegistry::Default() {
    // The lambda completes the registry before anyone sees it, and the language runs this
    // initialisation once even when threads race for it. As the object is const from then on,
    // pointers into it hold for the rest of the program.
    static const ComponentRegistry registry = [] {
        ComponentRegistry r;
        AddEngineComponents(r);
        AddGameComponents(r);
        return r;
    }();
    return registry;
}
