#pragma once
// One elastic band of the slingshot, drawn stretched every frame from a fork tip to the pouch
// so that the pull shows; it only draws, it takes no part in the shot.

#include "engine/core/Behaviour.h"
#include "game/EngineTypes.h"

class BandaElastica : public eng::Behaviour {
public:
    const char* TypeName() const override { return "BandaElastica"; }

    eng::Transform* desde = nullptr;   // the fork tip
    eng::Transform* hasta = nullptr;   // where the band holds the pouch
    eng::SpriteRenderer* dibujo = nullptr;
    float grosor = 0.14f;

    BandaElastica() { WantUpdates(); }
    void OnUpdate() override;
};
