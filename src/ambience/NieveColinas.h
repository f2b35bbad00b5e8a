#pragma once
// The distant land lies under snow on a winter map from the level's first frame: the hills
// show their winter picture, and the green below them its snow. The ground shapes take their
// snow as they rise, while still out of view. It follows the current level from frame to frame,
// as the falling snow does.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ClimaDiaYNoche;

namespace eng {
class Material;
class SpriteRenderer;
}  // namespace eng

class NieveColinas : public eng::Behaviour {
public:
    NieveColinas() { WantUpdates(); }
    const char* TypeName() const override { return "NieveColinas"; }

    const ClimaDiaYNoche* clima = nullptr;  // whether the current level lies on a winter map
    eng::Material* colinas = nullptr;       // the hills' material, blending to its winter picture
    eng::SpriteRenderer* base = nullptr;    // the plain fill from the hills down to the sea

    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override;

    static constexpr eng::Color kVerdeColinas{93 / 255.0f, 157 / 255.0f, 82 / 255.0f, 1};
    static constexpr eng::Color kNieveColinas{197 / 255.0f, 212 / 255.0f, 230 / 255.0f, 1};
};
