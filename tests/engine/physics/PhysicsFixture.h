/*
 * Gives each physics test its own headless engine, short builders for balls, crates and ground
 * lines, and a recorder of the events they get. Object places an object and adds the Events
 * recorder; Ball, Crate and Ground build on it, and EventsOf reads the recorder back. Nothing
 * moves until a test runs Frames.
 */
#pragma once
// A headless engine and helpers to place bodies and count the events they receive.

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace eng;

// Throws instead of returning null, so a missing component fails the test with the object's name
// and not with a crash.
template <class T>
T& Need(const GameObject& o) {
    T* t = o.GetComponent<T>();
    if (!t) throw std::logic_error("missing component on " + o.name);
    return *t;
}

// Keeps what the physics told its object.
struct Events : Component {
    // Copies, kept after the handler returns; the objects they point to must still exist when a
    // test reads them.
    std::vector<Contact2D> contacts;
    std::vector<std::string> triggers;
    void OnContactStart(const Contact2D& c) override { contacts.push_back(c); }
    void OnTriggerStart(Collider2D& other) override { triggers.push_back(other.gameObject().tag); }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Static, because it runs in a member initializer.
    static EngineOptions Headless() {
        EngineOptions o;
        o.headless = true;
        return o;
    }

    // Must stay declared before physics, which is bound to a part of it; members are initialized
    // in order of declaration.
    Engine engine{Headless()};
    PhysicsWorld& physics = *engine.physics;

    // The position is in world space even under a parent. Objects made straight from engine.world
    // have no Events, so EventsOf throws on them.
    GameObject& Object(const std::string& name, Vec2 at, Transform* parent = nullptr) {
        GameObject& o = engine.world.CreateObject(name, parent);
        o.transform().SetPosition({at.x, at.y, 0});
        o.AddComponent<Events>();
        return o;
    }
    // A dynamic ball of radius 0.5.
    Rigidbody2D& Ball(const std::string& name, Vec2 at) {
        GameObject& o = Object(name, at);
        o.AddComponent<CircleCollider2D>();
        return o.AddComponent<Rigidbody2D>();
    }
    // Relies on the collider's default size of 1 by 1: on ground at y = 0 a crate rests with its
    // centre at 0.5.
    Rigidbody2D& Crate(const std::string& name, Vec2 at) {
        GameObject& o = Object(name, at);
        o.AddComponent<BoxCollider2D>();
        return o.AddComponent<Rigidbody2D>();
    }
    // A static two-sided line from x = -halfWidth to +halfWidth at height y.
    EdgeCollider2D& Ground(float y, float halfWidth = 20) {
        GameObject& o = Object("ground", {0, y});
        auto& edge = o.AddComponent<EdgeCollider2D>();
        // Points are relative to the object, which carries the height, so a test can lift the line
        // by moving the object.
        edge.SetPoints({{-halfWidth, 0}, {halfWidth, 0}});
        return edge;
    }
    template <class T>
    static T& Get(const GameObject& o) {
        return Need<T>(o);
    }
    static Events& EventsOf(const GameObject& o) { return Get<Events>(o); }
    static Events& EventsOf(const Component& c) { return Get<Events>(c.gameObject()); }

    void Frames(int n) {
        // A frame is 3 1/3 fixed steps of 0.005 s, so 60 frames make 200 steps at normal time
        // scale.
        for (int i = 0; i < n; ++i) engine.Frame(1 / 60.f);
    }
};

}  // namespace physics_test
