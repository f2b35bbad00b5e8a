#pragma once
// The component types that templates may use, with the parameters each one takes: their kind,
// whether they are required, and for names the content section they must be found in. A type
// or parameter that is not listed here is a content fault.

#include <string>
#include <vector>

enum class ParamKind {
    Number,    // finite float
    Int,       // whole number
    Bool,
    Choice,    // one of `choices`
    Text,      // any string
    Vec2,
    Vec3,
    Color,     // [r, g, b, a], 0..255
    Points,    // array of at least `minCount` [x, y]
    Sprite,    // picture name below sprites/ ("" for none)
    Sprites,   // array of picture names
    Sound,     // sound name
    Material,  // a name in the catalogue's materials
    FrameSet,  // a name in the catalogue's framesets
};

struct ParamSchema {
    std::string name;
    ParamKind kind = ParamKind::Number;
    bool required = false;
    std::vector<std::string> choices;
    int minCount = 0;
};

struct ComponentSchema {
    std::string type;
    std::vector<ParamSchema> params;

    const ParamSchema* Find(const std::string& name) const;
};

class ComponentRegistry {
public:
    // The engine's and the game's components.
    static const ComponentRegistry& Default();

    void Add(ComponentSchema schema);
    const ComponentSchema* Find(const std::string& type) const;

private:
    std::vector<ComponentSchema> m_schemas;
};
