/*
 * Reaches the world and engine through the owning object, so these accessors need a component that
 * is already attached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

Transform& Component::transform() const { return m_gameObject->transform(); }
World& Component::world() const { return m_gameObject->world(); }
Engine& Component::engine() const { return m_gameObject->world().engine(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Before attachment only the flag changes; GameObject::Attach syncs it later.
    if (m_gameObject) m_gameObject->world().Sync(*this);
}

}  // namespace eng
