#pragma once
// Snow falling over the levels of a winter map, behind the play: a looping particle system kept
// above the camera's view, which starts full, as if it had been snowing before the level began.
// It follows the current level from frame to frame, so a next level onto a winter map brings
// the snow with it and one back off it takes the snow away.

#include "engine/core/Behaviour.h"

class ClimaDiaYNoche;

namespace eng {
class ParticleSystem;
class Transform;
}  // namespace eng

class Nevada : public eng::Behaviour {
public:
    Nevada() { WantUpdates(); }
    const char* TypeName() const override { return "Nevada"; }

    const ClimaDiaYNoche* clima = nullptr;  // whether the current level lies on a winter map
    eng::Transform* vista = nullptr;        // the camera whose view the snow fills
    eng::ParticleSystem* copos = nullptr;   // on an object of its own, inactive until it snows
    float altura = 16;                      // above the view's centre where the flakes start

    void OnUpdate() override;
};
