#pragma once
// Turns the catalogue's object templates into engine templates: make() builds the hierarchy
// (names, tags, local positions, children) with every component and its authored values, then
// wires the game components' fields to the components of their object and its children. Which
// field points where is decided here, not in the components.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/ComponentDesc.h"
#include "content/TemplateDesc.h"
#include "engine/core/Template.h"

namespace eng {
class Engine;
class GameObject;
class Transform;
class World;
}  // namespace eng

struct ContenedorDatos;

class TemplateFactory {
public:
    struct Context {
        eng::Engine& engine;
        const ContenedorDatos& catalogue;
    };
    // Adds one game component of its type to `object` and wires it. It runs once the object's
    // children exist and its engine components are in place.
    using Maker = std::function<void(eng::GameObject& object, const ComponentDesc& desc,
                                     const Context& context)>;

    TemplateFactory(eng::Engine& engine, const ContenedorDatos& catalogue);
    TemplateFactory(const TemplateFactory&) = delete;
    TemplateFactory& operator=(const TemplateFactory&) = delete;

    // The engine template of a catalogue template, made on first request and kept as long as
    // the factory, so TemplateRef::tmpl may point at it.
    const eng::ObjectTemplate& Get(const TemplateDesc& desc);

    // Builds the hierarchy of `desc` under `parent` now; the caller owns the construction scope.
    eng::GameObject& Build(const TemplateDesc& desc, eng::World& world,
                           eng::Transform* parent) const;

    // A maker for a game component type that lives outside the level and play code (the menu's
    // buttons); replaces an earlier maker of that type, the built-in ones included.
    static void Register(const std::string& type, Maker maker);
    static void Unregister(const std::string& type);

private:
    void AddEngineComponent(eng::GameObject& object, const ComponentDesc& desc) const;
    void AddGameComponent(eng::GameObject& object, const ComponentDesc& desc) const;

    eng::Engine& m_engine;
    const ContenedorDatos& m_catalogue;
    std::map<const TemplateDesc*, std::unique_ptr<eng::ObjectTemplate>> m_templates;
};
