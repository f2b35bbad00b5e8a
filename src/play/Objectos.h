#pragma once
// A banana thrown by the monkey: a physical object that stays in the level, hitting blocks and
// enemies, until the level is reset.

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"

class Objectos : public eng::Behaviour {
public:
    const char* TypeName() const override { return "Objectos"; }

    eng::Rigidbody2D* rb = nullptr;
    eng::TrailRenderer* trailRenderer = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnContactStart(const eng::Contact2D& contact) override;
    void OnTriggerStart(eng::Collider2D& other) override;
};
