/*
 * Keeps an object's active flag and components, and tells the World after each change so that it
 * can bring the affected components up to date.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name_)
    : name(std::move(name_)), m_world(&world), m_transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &m_transform; t; t = t->parent()) {
        if (!t->gameObject().m_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    m_world->SyncSubtree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Must precede Sync: the component reaches its object through this pointer.
    component->m_gameObject = this;
    // Taken before the move, which leaves `component` empty.
    Component& ref = *component;
    m_components.push_back(std::move(component));
    m_world->Sync(ref);
}

}  // namespace eng
