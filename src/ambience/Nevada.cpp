#include "ambience/Nevada.h"

#include "ambience/ClimaDiaYNoche.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void Nevada::OnUpdate() {
    if (!clima || !vista || !copos) return;
    eng::GameObject& o = copos->gameObject();
    const eng::Vec3 v = vista->position();
    // Placed before it starts, so that the flakes of the start fill the view it starts in.
    o.transform().SetPosition({v.x, v.y + altura, 0});
    const bool nieva = clima->NivelConNieve();
    if (o.activeSelf() != nieva) o.SetActive(nieva);
}
