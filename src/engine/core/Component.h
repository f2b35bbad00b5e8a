#pragma once
// The base of everything attached to a GameObject. The engine calls the handlers by timing:
// creation when the object is first active, enable/disable as the component's effective state
// changes, start before the first frame it takes part in, update every frame (when asked for),
// and the physics and pointer handlers as those events happen.

#include <string>

#include "engine/core/Math.h"

namespace eng {

class Engine;
class GameObject;
class Transform;
class World;
class Collider2D;
struct Contact2D;
struct PointerEvent;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    World& world() const;
    Engine& engine() const;

    // The component's own switch; it only takes part while its object is active too.
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return m_live; }

    // A readable type name for state dumps and messages.
    virtual const char* TypeName() const { return "Component"; }

    // Handlers.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnContactStart(const Contact2D&) {}
    virtual void OnTriggerStart(Collider2D&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    // Components that need OnUpdate every frame say so once, in their constructor.
    void WantUpdates() { m_wantsUpdate = true; }

private:
    friend class World;
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_wantsUpdate = false;
    int m_updateIndex = -1;
};

}  // namespace eng
