/*
 * Checks a parsed object template against the component registry, the catalogue and the asset
 * files, descending through its children with a growing path. For each component, ValidateTemplate
 * first has Checker test the parameters by their schema, then RequireEffects test that the frame
 * sets they name find their effects on the template. RequireComponents and RequireChild are
 * separate demands that a caller makes of a particular template. Problems end in Fault.
 */
#include "content/TemplateValidator.h"

#include "content/JsonObject.h"

using nlohmann::json;

namespace {
struct Checker {
    const ContenedorDatos& c;
    const AssetFiles& files;

    // The Json readers run for their faults and their values serve only further checks. With no
    // default case, a new ParamKind needs its own line here to be checked at all.
    void Value(const ParamSchema& schema, const json& v, const std::string& path) const {
        switch (schema.kind) {
            case ParamKind::Number: JsonFloat(v, path); break;
            case ParamKind::Int: JsonInt(v, path); break;
            case ParamKind::Bool: JsonBool(v, path); break;
            case ParamKind::Text: JsonString(v, path); break;
            case ParamKind::Vec2: JsonVec2(v, path); break;
            case ParamKind::Vec3: JsonVec3(v, path); break;
            case ParamKind::Color: JsonColor32(v, path); break;
            case ParamKind::Choice: Choice(schema, JsonString(v, path), path); break;
            case ParamKind::Points: Points(schema, v, path); break;
            case ParamKind::Sprite: files.RequireSprite(JsonString(v, path), path, true); break;
            case ParamKind::Sprites: Sprites(v, path); break;
            case ParamKind::Sound: files.RequireSound(JsonString(v, path), path); break;
            case ParamKind::Material:
                // JsonString has already rejected anything but text, so get<std::string>() in the
                // message cannot fail on the type.
                if (!c.FindMaterial(JsonString(v, path)))
                    Fault(path, "no material \"" + v.get<std::string>() + "\" in materials");
                break;
            case ParamKind::FrameSet:
                if (!c.FindFondos(JsonString(v, path)))
                    Fault(path, "no frame set \"" + v.get<std::string>() + "\" in framesets");
                break;
        }
    }

    static void Choice(const ParamSchema& schema, const std::string& s, const std::string& path) {
        std::string all;
        for (const auto& choice : schema.choices) {
            if (choice == s) return;
            all += (all.empty() ? "" : ", ") + choice;
        }
        Fault(path, "\"" + s + "\" is not one of " + all);
    }

    static void Points(const ParamSchema& schema, const json& v, const std::string& path) {
        const json& a = JsonArray(v, path);
        for (size_t i = 0; i < a.size(); ++i) JsonVec2(a[i], ElementPath(path, i));
        if (static_cast<int>(a.size()) < schema.minCount)
            Fault(path, "needs at least " + std::to_string(schema.minCount) + " points");
    }

    void Sprites(const json& v, const std::string& path) const {
        const json& a = JsonArray(v, path);
        for (size_t i = 0; i < a.size(); ++i)
            files.RequireSprite(JsonString(a[i], ElementPath(path, i)), ElementPath(path, i), false);
    }

    void Component(const ComponentDesc& comp, const std::string& path,
                   const ComponentRegistry& registry) const {
        const ComponentSchema* schema = registry.Find(comp.type);
        // `schema` is dereferenced below, so this relies on Fault not returning; the same holds
        // for `p` in the loop.
        if (!schema) Fault(FieldPath(path, "type"), "unknown component type \"" + comp.type + "\"");
        const std::string params = FieldPath(path, "params");
        for (auto it = comp.params.begin(); it != comp.params.end(); ++it) {
            const ParamSchema* p = schema->Find(it.key());
            if (!p) Fault(FieldPath(params, it.key()), "unknown parameter of " + comp.type);
            Value(*p, it.value(), FieldPath(params, it.key()));
        }
        // The first pass looked at what was written, this one at what was left out. A misspelt
        // required name is therefore reported as unknown, before it is missed here.
        for (const auto& p : schema->params) {
            if (p.required && !comp.params.contains(p.name))
                Fault(FieldPath(params, p.name), comp.type + " needs this parameter");
        }
    }
};

// A frame set that bursts its owner's effects finds them as children with particle systems.
void RequireEffects(const TemplateDesc& t, const ComponentDesc& comp, const std::string& path,
                    const ContenedorDatos& c, const ComponentRegistry& registry) {
    // Needs Checker::Component to have passed for this component: that is what proves the type is
    // registered, the parameter is text and the frame set exists, all of which are used here
    // without a test.
    const ComponentSchema* schema = registry.Find(comp.type);
    for (const auto& p : schema->params) {
        if (p.kind != ParamKind::FrameSet || !comp.params.contains(p.name)) continue;
        const std::string name = comp.params[p.name].get<std::string>();
        RequireBursts(t, FieldPath(FieldPath(path, "params"), p.name), name, *c.FindFondos(name));
    }
}

// Searches depth first below `t`; a component on `t` itself does not count, and an object without
// children gives false.
bool HasSomewhere(const TemplateDesc& t, const std::string& type) {
    for (const auto& child : t.children) {
        if (child.Find(type) || HasSomewhere(child, type)) return true;
    }
    return false;
}
}  // namespace

void ValidateTemplate(const TemplateDesc& t, const std::string& path, const ContenedorDatos& c,
                      const AssetFiles& files, const ComponentRegistry& registry) {
    if (auto problem = ContentNameProblem(t.name); !problem.empty())
        Fault(FieldPath(path, "name"), problem);
    for (char ch : t.tag) {
        // Without the cast, bytes from 0x80 up, as in UTF-8 accents, would be negative where char
        // is signed and pass for control characters.
        if (static_cast<unsigned char>(ch) < 0x20) Fault(FieldPath(path, "tag"), "control character");
    }
    Checker checker{c, files};
    for (size_t i = 0; i < t.components.size(); ++i) {
        const std::string at = ElementPath(FieldPath(path, "components"), i);
        checker.Component(t.components[i], at, registry);
        RequireEffects(t, t.components[i], at, c, registry);
    }
    // Each child is checked as a template of its own, so a frame set on a child looks for its
    // effects among that child's children, not among its siblings.
    for (size_t i = 0; i < t.children.size(); ++i)
        ValidateTemplate(t.children[i], ElementPath(FieldPath(path, "children"), i), c, files,
                         registry);
}

void RequireComponents(const TemplateDesc& t, const std::string& path,
                       const std::vector<std::string>& types, bool inChildren) {
    for (const auto& type : types) {
        const bool found = inChildren ? HasSomewhere(t, type) : t.Find(type) != nullptr;
        if (!found)
            Fault(path, "template \"" + t.name + "\" needs a " + type +
                            (inChildren ? " on a child object" : " component"));
    }
}

const TemplateDesc& RequireChild(const TemplateDesc& t, const std::string& path,
                                 const std::string& name, const std::string& type) {
    for (const auto& child : t.children) {
        // A child with the right name but without `type` is passed over, so a later namesake can
        // still match; an empty `type` accepts the name alone. The reference points into `t` and
        // lives no longer than its children.
        if (child.name == name && (type.empty() || child.Find(type))) return child;
    }
    Fault(path, "template \"" + t.name + "\" needs a child \"" + name + "\"" +
                    (type.empty() ? std::string() : " with a " + type));
}

void RequireBursts(const TemplateDesc& t, const std::string& path, const std::string& setName,
                   const FondosSo& set) {
    for (const std::string& efecto : set.efectos) {
        bool found = false;
        // Only direct children count, as in RequireChild, and one namesake with a ParticleSystem
        // is enough.
        for (const auto& child : t.children) found |= child.name == efecto && child.Find("ParticleSystem");
        if (!found)
            Fault(path, "frame set \"" + setName + "\" bursts \"" + efecto + "\", which template \"" +
                            t.name + "\" lacks as a child with a ParticleSystem");
    }
}
