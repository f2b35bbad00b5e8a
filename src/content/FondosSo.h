#pragma once
// A set of sprite frames (explosions, debris pictures) with the picture its owner shows at rest
// and the time each frame stays on screen. An explosion's set may also name the particle
// effects of its owner that burst with the frames (smoke, sparks), and shake the picture.

#include <string>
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
    // Child objects of the renderer's object whose particle systems play when the frames start.
    std::vector<std::string> efectos;
    // A shake of the world's picture as the frames start: strength (of the screen's height)
    // and seconds; none when 0.
    float sacudida = 0;
    float duracionSacudida = 0;

    // Plays the frames on `spriteRenderer`, tinted with `color`, each for `velociadExplosion`
    // seconds of game time; the last frame stays. Run it on the caller's behaviour:
    //   StartRoutine(frames.Explosiones(*spriteRenderer, color));
    // The frame set and the renderer must outlive the sequence (the catalogue always does; the
    // renderer's object stops the sequence when it is deactivated or destroyed).
    eng::Routine Explosiones(eng::SpriteRenderer& spriteRenderer, eng::Color32 color) const;
};
