/*
 * Gives each renderable a serial in order of construction, the last tie-breaker of the draw order,
 * and registers it with the engine's renderer while it is enabled.
 */
#include "engine/render/Renderable.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
uint64_t g_nextSerial = 0;
}

Renderable::Renderable() : m_serial(g_nextSerial++) {}

void Renderable::ForEachSprite(const std::function<void(const Sprite*)>& visit) const {
    // The overlay may be null, so visit must accept null.
    if (material) visit(material->overlay);
}

void Renderable::OnEnable() { engine().renderer->AddRenderable(*this); }
void Renderable::OnDisable() { engine().renderer->RemoveRenderable(*this); }

}  // namespace eng
