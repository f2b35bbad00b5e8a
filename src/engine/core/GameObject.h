#pragma once
// A scene object: a name, a tag, an active flag, a transform in a hierarchy, and components.
// Objects are owned by the World; they are destroyed only at the end of a frame.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class World;

class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag;

    World& world() const { return *m_world; }
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    // Activation: an inactive parent makes its whole subtree inactive.
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Kept through scene loads (only root objects can be).
    bool keepOnSceneLoad = false;
    bool destroyPending() const { return m_destroyPending; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    // This object first, then its children depth first, inactive ones included.
    template <class T>
    T* GetComponentInChildren() {
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : m_transform.children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component);

    World* m_world;
    Transform m_transform;
    bool m_activeSelf = true;
    bool m_destroyPending = false;
    bool m_constructed = false;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace eng
