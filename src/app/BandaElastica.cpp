/*
 * Centres the picture between both ends, turns it along them and makes it as long as their
 * distance: (0,0) to (3,4) gives length 5.
 */
#include "app/BandaElastica.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void BandaElastica::OnUpdate() {
    eng::Vec2 a = desde->position().xy();
    eng::Vec2 b = hasta->position().xy();
    eng::Vec2 d = b - a;
    transform().SetPosition(eng::Vec3((a + b) * 0.5f));
    transform().SetRotation(std::atan2(d.y, d.x) * eng::kRadToDeg);
    dibujo->drawSize = {d.Magnitude(), grosor};
}
