/*
 * Draws two sprites as straight bands between the fork's tips and the pouch's ends, choosing the
 * pairing afresh on every update before stretching them.
 */
#include "play/BandasElasticas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The sprite sits on the midpoint, turned along a→b and as long as the gap: from (0,0) to (3,4) it
// is centred at (1.5,2), turned about 53 degrees, 5 long.
void Estirar(eng::SpriteRenderer& dibujo, eng::Vec2 a, eng::Vec2 b, float grosor) {
    eng::Vec2 d = b - a;
    eng::Transform& t = dibujo.transform();
    t.SetPosition(eng::Vec3((a + b) * 0.5f));
    t.SetRotation(std::atan2(d.y, d.x) * eng::kRadToDeg);
    dibujo.drawSize = {d.Magnitude(), grosor};
}

}  // namespace

void BandasElasticas::OnUpdate() {
    const eng::Vec2 p0 = puntas[0]->position().xy(), p1 = puntas[1]->position().xy();
    const eng::Vec2 e0 = extremos[0]->position().xy(), e1 = extremos[1]->position().xy();
    // Of the two ways to tie two tips to two ends, the shorter never crosses.
    const bool cruzar = (p0 - e1).Magnitude() + (p1 - e0).Magnitude() <
                        (p0 - e0).Magnitude() + (p1 - e1).Magnitude();
    Estirar(*dibujos[0], p0, cruzar ? e1 : e0, grosor);
    Estirar(*dibujos[1], p1, cruzar ? e0 : e1, grosor);
}
