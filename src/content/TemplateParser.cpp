/*
 * Builds template, material and frame-set descriptors from JSON. Each parser wraps its value in a
 * JsonObject, reads the fields through it and ends with Finish(). The path passed down is extended
 * for nested values, so a fault names the exact spot. Component parameters stay raw JSON here;
 * ValidateTemplate checks them later against the component schemas.
 */
#include "content/TemplateParser.h"

#include "content/JsonObject.h"

using nlohmann::json;

namespace {
ComponentDesc ParseComponent(const json& j, const std::string& path) {
    JsonObject o(j, path);
    ComponentDesc c;
    c.type = o.String("type");
    if (o.Has("params")) {
        c.params = o.Get("params");
        // Only the outer shape is checked, since the kind each value must have depends on the
        // component's schema.
        if (!c.params.is_object()) Fault(o.PathOf("params"), "expected an object of values");
    }
    o.Finish();
    return c;
}

// An absent key gives an empty map, but a present value that is not an object faults. `read`
// converts one value and gets that entry's own path for its messages.
template <class T, class F>
std::map<std::string, T> ParseMap(JsonObject& o, const std::string& key, F read) {
    std::map<std::string, T> out;
    if (!o.Has(key)) return out;
    const json& m = o.Get(key);
    if (!m.is_object()) Fault(o.PathOf(key), "expected an object of named values");
    for (auto it = m.begin(); it != m.end(); ++it)
        out[it.key()] = read(it.value(), FieldPath(o.PathOf(key), it.key()));
    return out;
}
}  // namespace

TemplateDesc ParseTemplateDesc(const json& j, const std::string& path) {
    JsonObject o(j, path);
    TemplateDesc t;
    t.name = o.String("name");
    if (o.Has("tag")) t.tag = o.String("tag");
    if (o.Has("position")) t.position = o.Vec3("position");
    t.components = o.Array("components", ParseComponent);
    // Children are whole templates, read by this same function.
    if (o.Has("children")) t.children = o.Array("children", ParseTemplateDesc);
    o.Finish();
    return t;
}

MaterialDesc ParseMaterialDesc(const json& j, const std::string& path) {
    JsonObject o(j, path);
    MaterialDesc m;
    m.name = o.String("name");
    m.floats = ParseMap<float>(o, "floats", JsonFloat);
    m.colors = ParseMap<eng::Color>(o, "colors", [](const json& v, const std::string& p) {
        return JsonColor32(v, p).ToColor();
    });
    m.offsets = ParseMap<eng::Vec2>(o, "offsets", JsonVec2);
    o.Finish();
    return m;
}

FondosSo ParseFondosSo(const json& j, const std::string& path) {
    JsonObject o(j, path);
    FondosSo f;
    f.fondos = o.Array("fondos", JsonSprite);
    f.spriteDefault = o.Sprite("spriteDefault");
    f.velociadExplosion = o.Float("velociadExplosion");
    if (o.Has("efectos")) f.efectos = o.Array("efectos", JsonString);
    if (o.Has("sacudida")) {
        const eng::Vec2 s = o.Vec2("sacudida");
        // Both limits are allowed: [0.1, 2] passes, while [0.2, 1] faults on its strength.
        if (s.x < 0 || s.x > 0.1f || s.y < 0 || s.y > 2)
            Fault(o.PathOf("sacudida"), "expected [strength 0 to 0.1 of the screen, 0 to 2 seconds]");
        f.sacudida = s.x;
        f.duracionSacudida = s.y;
    }
    o.Finish();
    // Zero passes.
    if (f.velociadExplosion < 0) Fault(o.PathOf("velociadExplosion"), "must not be negative");
    return f;
}
