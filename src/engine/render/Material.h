#pragma once
// Named float, colour and texture-offset properties read by a draw pass. The pass decides what
// they do; the material says which of its properties plays which part (the scroll, the sky's
// cloudiness, the dissolve, the colour tint, the snow), so the names stay the content's own.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Sprite;

enum class MaterialPass {
    Sprite,  // the picture, tinted and faded
    Scroll,  // the picture repeated and moved by a texture offset (water, clouds)
    Sky,     // the picture blended toward `overlay` and `blendColor` by a float
    Ground,  // ground shapes: tint, dissolve and snow along the top edges
};

class Material {
public:
    explicit Material(std::string materialName = "", MaterialPass drawPass = MaterialPass::Sprite)
        : name(std::move(materialName)), pass(drawPass) {}

    // One number per property name, the same for the whole run.
    static int PropertyToId(const std::string& name);

    void SetFloat(int id, float value);
    void SetFloat(const std::string& n, float value) { SetFloat(PropertyToId(n), value); }
    float GetFloat(int id, float otherwise = 0) const;
    float GetFloat(const std::string& n) const { return GetFloat(PropertyToId(n)); }
    void SetColor(int id, Color value);
    void SetColor(const std::string& n, Color value) { SetColor(PropertyToId(n), value); }
    Color GetColor(int id, Color otherwise = Color::White()) const;
    Color GetColor(const std::string& n) const { return GetColor(PropertyToId(n)); }
    void SetTextureOffset(int id, Vec2 value);
    void SetTextureOffset(const std::string& n, Vec2 value) { SetTextureOffset(PropertyToId(n), value); }
    Vec2 GetTextureOffset(int id) const;
    Vec2 GetTextureOffset(const std::string& n) const { return GetTextureOffset(PropertyToId(n)); }

    std::string name;
    MaterialPass pass;
    // Which property plays each part; -1 for none.
    int scrollProperty = -1;    // texture offset, in fractions of the picture
    int blendProperty = -1;     // float 0..1: the sky from clear to cloudy
    int dissolveProperty = -1;  // float 0..1: 0 hidden, 1 whole
    int tintProperty = -1;      // colour multiplied on everything drawn
    int snowProperty = -1;      // float 0..1: snow on the top edges
    const Sprite* overlay = nullptr;  // the cloudy sky, or the snow edge picture
    Color blendColor{0.55f, 0.6f, 0.66f, 1};  // the overcast tone of the sky

    // The colour a pass multiplies onto what it draws: the tint and the dissolve fade.
    Color Modulate(Color c) const;
    float Amount(int property) const { return property >= 0 ? Clamp01(GetFloat(property)) : 0; }

private:
    enum class Kind { Float, Colour, Offset };
    struct Property {
        int id;
        Kind kind;
        float f;
        Color c;
        Vec2 v;
    };
    Property& Slot(int id, Kind kind);
    const Property* Find(int id) const;
    std::vector<Property> m_properties;
};

}  // namespace eng
