#pragma once
// The seat of the slingshot's pouch: it moves with the pouch but keeps the loaded character
// upright. The pouch rests a quarter turn round and turns with every pull, so a character
// turning with it would lie on its side at rest and face the sky while aimed.

#include "engine/core/Behaviour.h"

class AsientoErguido : public eng::Behaviour {
public:
    const char* TypeName() const override { return "AsientoErguido"; }

    AsientoErguido() { WantUpdates(); }
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;
};
