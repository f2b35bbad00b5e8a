/*
 * Keeps a material's properties in a small list searched by number, with one entry per number.
 * Names become numbers through a table shared by all materials, and the setters write through Slot
 * while the getters read through Find. A getter falls back to its default when the entry is absent
 * or holds another kind.
 */
#include "engine/render/Material.h"

#include <unordered_map>

namespace eng {

int Material::PropertyToId(const std::string& name) {
    static std::unordered_map<std::string, int> ids;
    // Looked up before inserting: an emplace makes its node even when the name is known.
    if (auto it = ids.find(name); it != ids.end()) return it->second;
    // The size is read before the insertion, so the first name gets 1 and no name gets 0.
    return ids.emplace(name, static_cast<int>(ids.size()) + 1).first->second;
}

// Setting a known number as another kind changes the entry's kind, so the earlier kind's getter
// then gives its default. The reference lasts only until the next new property, which may move the
// list.
Material::Property& Material::Slot(int id, Kind kind) {
    for (Property& p : m_properties) {
        if (p.id == id) {
            p.kind = kind;
            return p;
        }
    }
    m_properties.push_back({id, kind, 0, Color::White(), {}});
    return m_properties.back();
}

const Material::Property* Material::Find(int id) const {
    for (const Property& p : m_properties) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

void Material::SetFloat(int id, float value) { Slot(id, Kind::Float).f = value; }
void Material::SetColor(int id, Color value) { Slot(id, Kind::Colour).c = value; }
void Material::SetTextureOffset(int id, Vec2 value) { Slot(id, Kind::Offset).v = value; }

float Material::GetFloat(int id, float otherwise) const {
    const Property* p = Find(id);
    return p && p->kind == Kind::Float ? p->f : otherwise;
}

Color Material::GetColor(int id, Color otherwise) const {
    const Property* p = Find(id);
    return p && p->kind == Kind::Colour ? p->c : otherwise;
}

Vec2 Material::GetTextureOffset(int id) const {
    const Property* p = Find(id);
    return p && p->kind == Kind::Offset ? p->v : Vec2{};
}

// A tint property that was never set reads as white and changes nothing.
Color Material::Modulate(Color c) const {
    if (tintProperty >= 0) {
        Color t = GetColor(tintProperty);
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
    // An unset dissolve leaves the shape whole.
    if (dissolveProperty >= 0) c.a *= Clamp01(GetFloat(dissolveProperty, 1));
    return c;
}

}  // namespace eng
