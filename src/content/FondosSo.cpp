/*
 * Plays a frame set on a sprite renderer as a coroutine. The tint, the child effects and the shake
 * come before the first frame, then each picture is set and held for the same time.
 */
#include "content/FondosSo.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The effects are the owner's own children, made with it, so starting them allocates nothing.
void Estallar(const std::vector<std::string>& efectos, eng::GameObject& owner) {
    // Only direct children are searched, and every child with a matching name plays; one without a
    // particle system is passed over.
    for (eng::Transform* child : owner.transform().children()) {
        eng::GameObject& o = child->gameObject();
        for (const std::string& nombre : efectos) {
            if (o.name != nombre) continue;
            if (auto* ps = o.GetComponent<eng::ParticleSystem>()) ps->Play();
        }
    }
}

}  // namespace

eng::Routine FondosSo::Explosiones(eng::SpriteRenderer& spriteRenderer, eng::Color32 color) const {
    spriteRenderer.SetColor(color.ToColor());
    if (!efectos.empty()) Estallar(efectos, spriteRenderer.gameObject());
    if (sacudida > 0) spriteRenderer.engine().renderer->Shake(sacudida, duracionSacudida);
    for (const SpriteRef& frame : fondos) {
        spriteRenderer.SetSprite(frame.sprite);
        // The wait also follows the last frame: four frames of 0.1 seconds end the routine after
        // about 0.4.
        co_await eng::WaitSeconds{velociadExplosion};
    }
}
