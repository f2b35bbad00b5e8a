#pragma once
// A set of sprite frames (explosions, debris pictures) with the picture its owner shows at rest
// and the time each frame stays on screen.

#include <vector>

#include "content/SpriteRef.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class SpriteRenderer;
}

struct FondosSo {
    std::vector<SpriteRef> fondos;
    SpriteRef spriteDefault;
    float velociadExplosion = 0;

    // Plays the frames on `spriteRenderer`, tinted with `color`, each for `velociadExplosion`
    // seconds of game time; the last frame stays. Run it on the caller's behaviour:
    //   StartRoutine(frames.Explosiones(*spriteRenderer, color));
    // The frame set and the renderer must outlive the sequence (the catalogue always does; the
    // renderer's object stops the sequence when it is deactivated or destroyed).
    eng::Routine Explosiones(eng::SpriteRenderer& spriteRenderer, eng::Color32 color) const;
};
