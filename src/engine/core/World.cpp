/*
 * Owns the game objects and runs their components through creation, enabling, start, update and
 * destruction. New objects wait in a construction scope until the outermost one closes; Sync then
 * brings each component's state in line with whether its object is active and it is enabled. Sync
 * fills the start queue and the update list, which RunPendingStarts and RunUpdates walk. Destroy
 * and LoadScene only note a request, and EndOfFrame carries it out, so pointers held during a
 * frame's walks stay good.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Routine.h"

namespace eng {

ConstructionScope::ConstructionScope(World& world) : m_world(world) {
    m_world.m_scopes.emplace_back();
}

ConstructionScope::~ConstructionScope() { m_world.CloseScope(); }

World::World(Engine& engine, RoutineRunner& routines) : m_engine(engine), m_routines(routines) {
    // Room made ahead, so that these lists do not allocate during play until one passes 1024
    // entries.
    m_updates.reserve(1024);
    m_updateScratch.reserve(1024);
    m_startQueue.reserve(1024);
}

World::~World() { DestroyAll(); }

void World::DestroyAll() {
    // Tear down children before parents so that no handler sees a half-deleted hierarchy.
    while (!m_objects.empty()) {
        // The search starts afresh each round, because DestroyNow removes a whole subtree and
        // handlers may add objects.
        GameObject* root = nullptr;
        for (auto& o : m_objects) {
            if (!o->transform().parent()) {
                root = o.get();
                break;
            }
        }
        if (!root) root = m_objects.back().get();
        DestroyNow(*root);
    }
    // These pointers now lead to deleted objects, so they are dropped without being followed.
    m_pendingDestroy.clear();
    m_activeScene = -1;
    m_pendingScene = -1;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    m_objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& obj = *m_objects.back();
    if (parent) obj.transform().SetParent(parent, false);
    // Outside a scope the object counts as constructed at once; inside one, Sync ignores its
    // components until the outermost scope closes.
    if (m_scopes.empty()) {
        obj.m_constructed = true;
    } else {
        m_scopes.back().push_back(&obj);
    }
    return obj;
}

GameObject& World::Instantiate(const ObjectTemplate& tmpl, Transform* parent) {
    // The scope closes after `make` has returned, so no handler runs on a half-built hierarchy.
    // Within a scene builder the objects wait longer, for the scene's own scope.
    ConstructionScope scope(*this);
    return tmpl.make(*this, parent);
}

void World::CloseScope() {
    std::vector<GameObject*> made = std::move(m_scopes.back());
    m_scopes.pop_back();
    // An inner scope hands its objects to the one around it: a template of three objects made in a
    // scene builder adds three to the scene's list.
    if (!m_scopes.empty()) {
        auto& outer = m_scopes.back();
        outer.insert(outer.end(), made.begin(), made.end());
        return;
    }
    // All are marked before the first handler runs, so a handler that activates another object of
    // the batch finds it ready for Sync.
    for (GameObject* obj : made) obj->m_constructed = true;
    for (GameObject* obj : made) {
        if (obj->m_destroyPending) continue;
        // By index, with the size read each time, since a handler may add components to this
        // object.
        for (size_t i = 0; i < obj->m_components.size(); ++i) Sync(*obj->m_components[i]);
    }
}

// Safe to repeat: the flags let each handler run only on a real change. OnCreate runs once, when
// the object is first active, even if the component is disabled.
void World::Sync(Component& c) {
    GameObject& go = c.gameObject();
    if (!go.m_constructed) return;
    bool objectActive = go.activeInHierarchy();
    if (objectActive && !c.m_created) {
        c.m_created = true;
        c.OnCreate();
        // OnCreate may have deactivated the object, so this is asked again before enabling.
        objectActive = go.activeInHierarchy();
    }
    bool wanted = objectActive && c.m_enabled;
    if (wanted && !c.m_live) {
        // Set before OnEnable, so that a Sync from inside the handler does not enable the
        // component twice.
        c.m_live = true;
        AddUpdate(c);
        c.OnEnable();
        // OnEnable may have switched the component off again, hence the check of m_live. The
        // queued flag prevents a second entry when it is toggled before its start.
        if (!c.m_started && !c.m_startQueued && c.m_live) {
            c.m_startQueued = true;
            m_startQueue.push_back(&c);
        }
    } else if (!wanted && c.m_live) {
        c.m_live = false;
        RemoveUpdate(c);
        c.OnDisable();
    }
    // A deactivated object ends every timed sequence of its components.
    if (!objectActive) m_routines.StopAll(&c);
}

void World::SyncSubtree(GameObject& root) {
    for (size_t i = 0; i < root.m_components.size(); ++i) Sync(*root.m_components[i]);
    // By index, without a copy: activation in play must not allocate. A handler that reparents
    // a child during the walk may make it skip one; the walk never reads past the end.
    const std::vector<Transform*>& children = root.transform().children();
    for (size_t i = 0; i < children.size(); ++i) SyncSubtree(children[i]->gameObject());
}

void World::AddUpdate(Component& c) {
    if (!c.m_wantsUpdate || c.m_updateIndex >= 0) return;
    c.m_updateIndex = static_cast<int>(m_updates.size());
    m_updates.push_back(&c);
}

// The last entry fills the gap: removing A from A, B, C leaves C, B, so update order is not kept.
// The index is set to -1 last, because when `c` is itself the last entry the line above the pop
// writes its old index back.
void World::RemoveUpdate(Component& c) {
    if (c.m_updateIndex < 0) return;
    auto i = static_cast<size_t>(c.m_updateIndex);
    m_updates[i] = m_updates.back();
    m_updates[i]->m_updateIndex = c.m_updateIndex;
    m_updates.pop_back();
    c.m_updateIndex = -1;
}

void World::RunPendingStarts() {
    // OnStart may enable components that join the queue; walking by index starts them in this same
    // pass.
    for (size_t i = 0; i < m_startQueue.size(); ++i) {
        Component* c = m_startQueue[i];
        // DestroyNow blanks the entries of destroyed components.
        if (!c) continue;
        c->m_startQueued = false;
        if (c->m_live && !c->m_started) {
            c->m_started = true;
            c->OnStart();
        }
    }
    m_startQueue.clear();
}

void World::RunUpdates() {
    // Handlers may change m_updates, and removal reorders it, so a copy is walked. Components
    // enabled meanwhile wait for the next call, and those switched off are skipped by m_live.
    m_updateScratch.assign(m_updates.begin(), m_updates.end());
    for (Component* c : m_updateScratch) {
        if (c->m_live && c->m_started) c->OnUpdate();
    }
}

// The object stays active and keeps updating until EndOfFrame; the flag keeps it from being queued
// twice.
void World::Destroy(GameObject& object) {
    if (object.m_destroyPending) return;
    object.m_destroyPending = true;
    m_pendingDestroy.push_back(&object);
}

void World::EndOfFrame() {
    // Handlers may destroy further objects, so batches are taken until none is left.
    while (!m_pendingDestroy.empty()) {
        std::vector<GameObject*> batch = std::move(m_pendingDestroy);
        m_pendingDestroy.clear();
        for (GameObject* obj : batch) {
            // An object may already have gone with its parent in this batch, so the pointer is
            // only compared, not followed, until it is found.
            auto alive = std::find_if(m_objects.begin(), m_objects.end(),
                                      [obj](const auto& p) { return p.get() == obj; });
            if (alive != m_objects.end()) DestroyNow(*obj);
        }
    }
    if (m_pendingScene >= 0) {
        int scene = m_pendingScene;
        // Cleared before loading, so that a LoadScene call made by the new scene is kept for the
        // next end of frame.
        m_pendingScene = -1;
        LoadSceneNow(scene);
    }
}

void World::DestroyNow(GameObject& object) {
    object.m_destroyPending = true;
    // A copy, because each child leaves its parent's list as it is destroyed.
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) DestroyNow(child->gameObject());
    for (auto& c : object.m_components) {
        if (c->m_live) {
            c->m_live = false;
            RemoveUpdate(*c);
            c->OnDisable();
        }
        m_routines.StopAll(c.get());
        // A component whose object was never active had no OnCreate, so it gets no OnDestroy
        // either.
        if (c->m_created) c->OnDestroy();
        // The entry is blanked, not erased, since RunPendingStarts may be walking the queue by
        // index.
        if (c->m_startQueued) std::replace(m_startQueue.begin(), m_startQueue.end(), c.get(),
                                           static_cast<Component*>(nullptr));
    }
    // Listeners still get a valid object under its parent, but its children are gone and its
    // components have had their last calls.
    for (auto& listener : m_destroyListeners) listener(object);
    object.transform().SetParent(nullptr, false);
    auto it = std::find_if(m_objects.begin(), m_objects.end(),
                           [&object](const auto& p) { return p.get() == &object; });
    if (it != m_objects.end()) m_objects.erase(it);
}

// The first match in the order of m_objects wins; inactive objects and those waiting to be
// destroyed are found too.
GameObject* World::Find(const std::string& name) const {
    for (const auto& o : m_objects) {
        if (o->name == name) return o.get();
    }
    return nullptr;
}

void World::AddDestroyListener(std::function<void(GameObject&)> listener) {
    m_destroyListeners.push_back(std::move(listener));
}

void World::AddSceneLoadListener(std::function<void()> listener) {
    m_sceneLoadListeners.push_back(std::move(listener));
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    m_scenes.push_back({std::move(name), std::move(builder)});
}

int World::FindScene(const std::string& name) const {
    for (size_t i = 0; i < m_scenes.size(); ++i) {
        if (m_scenes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// An unknown name becomes -1, which the other overload turns down.
bool World::LoadScene(const std::string& name) { return LoadScene(FindScene(name)); }

bool World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) return false;
    // Of several requests in one frame, the last one wins.
    m_pendingScene = buildIndex;
    return true;
}

const std::string& World::activeSceneName() const {
    static const std::string none;
    return m_activeScene >= 0 ? m_scenes[static_cast<size_t>(m_activeScene)].name : none;
}

void World::UnloadScene() {
    // Collected first, because DestroyNow erases from m_objects. Only roots are asked about
    // keepOnSceneLoad, so a child shares its root's fate whatever its own flag says.
    std::vector<GameObject*> doomed;
    for (auto& o : m_objects) {
        if (!o->transform().parent() && !o->keepOnSceneLoad) doomed.push_back(o.get());
    }
    for (GameObject* o : doomed) DestroyNow(*o);
}

void World::LoadSceneNow(int buildIndex) {
    UnloadScene();
    m_activeScene = buildIndex;
    {
        // The inner block closes the scope before the listeners run, so by then the active objects
        // of the new scene have been created and enabled.
        ConstructionScope scope(*this);
        m_scenes[static_cast<size_t>(buildIndex)].builder(*this);
    }
    for (auto& listener : m_sceneLoadListeners) listener();
}

}  // namespace eng
