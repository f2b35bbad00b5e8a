#pragma once
// The engine: one frame clock, one world of objects, and the subsystems that serve them. The
// frame loop is explicit here, so the order in which things happen is written in one place.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Product.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Settings.h"
#include "engine/core/Storage.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsDebugShape.h"
#include "engine/tween/TweenEngine.h"

namespace eng {

class PhysicsWorld;
class Renderer;
class UiSystem;
class AudioSystem;
class RewardedVideo;

struct EngineOptions {
    bool headless = false;        // no window and no audio device
    std::string dataFolder;       // where stored files live; empty keeps them in memory
    uint64_t seed = 0x7A1C0FFEEULL;
    std::string assetFolder = "assets";  // where pictures, sounds and content are read from
    Product product{};
    // Why the platform gave no data folder; when set, every save fails and says so.
    std::string noDataFolder = {};
    // Whether the program may end itself: a web page cannot, it stays open until it is closed.
    bool canQuit = true;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame of `frameSeconds` unscaled seconds: input, starts, pointer handlers, physics
    // steps with their events, updates, timed sequences, tweens, then end-of-frame work
    // (destruction, scene loads, stored files). Drawing is separate: Render().
    void Frame(float frameSeconds);
    void Render();

    // Back to how a new engine starts, so that what follows plays exactly as it would from the
    // program's start: every object is destroyed at once (those kept across scene loads too),
    // the physics world is made anew, no routine or tween is left, game time is 0 at time scale
    // 1, the input holds nothing and random numbers start again from `seed`. The window, the
    // sound device, the loaded pictures and sounds, the stored settings and the run's frame
    // count and unscaled time stay. Between frames only.
    void Reset(uint64_t seed);
    // The seed the engine was made with.
    uint64_t seed() const { return m_options.seed; }

    // While the storage is held, nothing reaches the stored files: the settings are a copy in
    // memory and there is no data folder. Releasing it gives back the store as it was, and
    // whatever was set meanwhile is forgotten.
    void HoldStorage();
    void ReleaseStorage();
    bool storageHeld() const { return m_storageHeld; }

    // Ends the frame loop, where the program can end itself (`canQuit`).
    void Quit() { m_quitRequested = m_options.canQuit; }
    bool canQuit() const { return m_options.canQuit; }
    bool quitRequested() const { return m_quitRequested; }
    bool headless() const { return m_options.headless; }
    // Empty while the storage is held.
    const std::string& dataFolder() const;
    const std::string& assetFolder() const { return m_options.assetFolder; }
    const Product& product() const { return m_options.product; }
    // Writes "<program>: <text>" on stderr, the way the engine tells whoever runs it what failed.
    void Report(const std::string& text) const;
    // True the first time it is asked about `what`, false after: for what is worth saying once in
    // a run of the engine.
    bool FirstTime(const std::string& what) { return m_said.insert(what).second; }

private:
    // Made before the subsystems, which may ask FirstTime while they are made.
    std::set<std::string> m_said;

public:
    // Subsystems are declared before the world so that they outlive every object.
    Time time;
    Random random;
    Settings settings;
    Storage storage{settings};  // the data folder's files, the settings store's among them
    Input input;
    RoutineRunner routines;
    TweenEngine tweens;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<UiSystem> ui;
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<RewardedVideo> rewardedVideo;
    World world;

private:
    void DispatchPointer();
    void SendPointer(GameObject& target, void (Component::*handler)(const PointerEvent&));

    EngineOptions m_options;
    Settings m_heldSettings;  // the stored settings, while a copy in memory stands in for them
    bool m_storageHeld = false;
    std::vector<PhysicsDebugShape> m_debugShapes;  // reused by the collider view
    bool m_quitRequested = false;
    GameObject* m_pressed = nullptr;  // the object the primary pointer went down on
    bool m_uiHasPointer = false;
};

}  // namespace eng
