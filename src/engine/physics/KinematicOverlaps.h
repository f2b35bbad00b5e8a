#pragma once
// Internal to the physics: Box2D pairs nothing unless one side is dynamic, yet a kinematic
// body's trigger must still notice static and kinematic colliders (and a kinematic body must
// notice trigger areas). This finds those overlaps after each step and records the new ones.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class b2Body;
class b2Fixture;

namespace eng {

class ContactRecorder;
class Rigidbody2D;

class KinematicOverlaps {
public:
    // Room for what a full level's kinematic pieces meet, so that play allocates nothing.
    explicit KinematicOverlaps(std::size_t room) {
        m_found.reserve(room);
        m_previous.reserve(room);
        m_current.reserve(room);
    }
    // After each step: BeginStep, Visit for every kinematic body, EndStep.
    void BeginStep() { m_current.clear(); }
    void Visit(Rigidbody2D& body, ContactRecorder& recorder);
    void EndStep();
    // Overlaps found in the last step, as pairs of collider serials (smaller first).
    const std::vector<std::pair<uint64_t, uint64_t>>& overlaps() const { return m_previous; }

private:
    void VisitBody(b2Body& body, ContactRecorder& recorder);
    using Pair = std::pair<uint64_t, uint64_t>;
    std::vector<Pair> m_previous;
    std::vector<Pair> m_current;
    std::vector<b2Fixture*> m_found;
};

}  // namespace eng
