#include "content/FondosSo.h"

#include "engine/render/SpriteRenderer.h"

eng::Routine FondosSo::Explosiones(eng::SpriteRenderer& spriteRenderer, eng::Color32 color) const {
    spriteRenderer.SetColor(color.ToColor());
    for (const SpriteRef& frame : fondos) {
        spriteRenderer.SetSprite(frame.sprite);
        co_await eng::WaitSeconds{velociadExplosion};
    }
}
