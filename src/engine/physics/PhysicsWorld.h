#pragma once
// Placeholder: the physics world is built in its own change. Only what the frame loop calls.

#include "engine/core/Math.h"

namespace eng {

class Engine;
class GameObject;

enum class SimulationMode { Automatic, Script };

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : m_engine(engine) {}
    void SetSimulationMode(SimulationMode mode) { m_mode = mode; }
    SimulationMode simulationMode() const { return m_mode; }
    // Runs the fixed steps that `scaledDelta` seconds of game time hold (none when the
    // simulation stands still), then delivers the recorded contact and trigger events.
    void Advance(float /*scaledDelta*/) {}
    Vec2 gravity() const { return {0, -9.81f}; }
    // The object whose pickable collider lies under a world point, or null.
    GameObject* Pick(Vec2 /*worldPoint*/) { return nullptr; }

private:
    Engine& m_engine;
    SimulationMode m_mode = SimulationMode::Automatic;
};

}  // namespace eng
