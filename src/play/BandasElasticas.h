#pragma once
// The slingshot's two elastic bands, drawn stretched every frame from the fork's tips to the two
// ends of the pouch so that the pull shows; they only draw, they take no part in the shot.
// Each tip holds whichever end keeps the bands from crossing: the pouch turns with the pull, and
// the end that lies on the left at rest lies below once the pouch is pulled back.

#include <array>

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"

class BandasElasticas : public eng::Behaviour {
public:
    const char* TypeName() const override { return "BandasElasticas"; }

    std::array<eng::Transform*, 2> puntas{};    // where the bands are tied to the fork
    std::array<eng::Transform*, 2> extremos{};  // the pouch's two ends
    std::array<eng::SpriteRenderer*, 2> dibujos{};  // band i starts at tip i
    float grosor = 0.14f;

    BandasElasticas() { WantUpdates(); }
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;
};
