#pragma once
// Owns every scene object and runs the component lifecycle: creation handlers when an object is
// first active, enable/disable as effective state changes, start before the first frame,
// per-frame updates, destruction at the end of the frame, and scene loads that replace every
// object not marked to survive them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace eng {

class Engine;
class RoutineRunner;

// Objects made while a scope is open have their handlers run when the outermost scope closes,
// so that the code that makes them can wire every field first, as a stored scene would be.
class ConstructionScope {
public:
    explicit ConstructionScope(World& world);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

private:
    World& m_world;
};

class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    World(Engine& engine, RoutineRunner& routines);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return m_engine; }

    // Making objects. Outside a construction scope handlers run at once.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Makes an object from a template, runs its creation handlers, returns its root.
    GameObject& Instantiate(const ObjectTemplate& tmpl, Transform* parent = nullptr);
    // Marks an object and its children for destruction at the end of the frame.
    void Destroy(GameObject& object);

    // Every live object, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return m_objects; }
    // The first object with this name (active or not, even if its destruction is pending), or null.
    GameObject* Find(const std::string& name) const;

    // Scenes, in build order: index 0 is the first registered.
    void RegisterScene(std::string name, SceneBuilder builder);
    // Takes effect at the end of the frame (or at once with LoadSceneNow).
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    void LoadSceneNow(int buildIndex);
    // Destroys every object at once, those kept across scene loads too; no scene is active and
    // a load asked for is dropped. Not from inside a handler.
    void DestroyAll();
    int activeSceneIndex() const { return m_activeScene; }
    const std::string& activeSceneName() const;
    int sceneCount() const { return static_cast<int>(m_scenes.size()); }
    int FindScene(const std::string& name) const;

    // Called with every object just before it is deleted.
    void AddDestroyListener(std::function<void(GameObject&)> listener);
    // Called once a scene is built and its objects' creation handlers have run.
    void AddSceneLoadListener(std::function<void()> listener);

    // Frame phases, called by the engine's frame loop.
    void RunPendingStarts();
    void RunUpdates();
    void EndOfFrame();

    // Brings a component's handlers in line with its object's activity and its own switch.
    void Sync(Component& component);
    void SyncSubtree(GameObject& root);

private:
    friend class ConstructionScope;
    void CloseScope();
    void DestroyNow(GameObject& object);
    void AddUpdate(Component& c);
    void RemoveUpdate(Component& c);
    void UnloadScene();

    struct Scene {
        std::string name;
        SceneBuilder builder;
    };

    Engine& m_engine;
    RoutineRunner& m_routines;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<std::vector<GameObject*>> m_scopes;
    std::vector<Component*> m_startQueue;
    std::vector<Component*> m_updates;
    std::vector<Component*> m_updateScratch;
    std::vector<GameObject*> m_pendingDestroy;
    std::vector<std::function<void(GameObject&)>> m_destroyListeners;
    std::vector<std::function<void()>> m_sceneLoadListeners;
    std::vector<Scene> m_scenes;
    int m_activeScene = -1;
    int m_pendingScene = -1;
};

}  // namespace eng
