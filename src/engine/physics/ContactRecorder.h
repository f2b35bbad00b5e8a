#pragma once
// Internal to the physics: listens to Box2D during a step and records which colliders started
// touching, with what they need to know, for delivery once the world is unlocked.

#include <cstdint>
#include <utility>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;

struct RecordedContact {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    uint64_t serialA = 0, serialB = 0;
    int slotA = -1, slotB = -1;
    bool trigger = false;
    Vec2 point, normal;      // normal from a toward b
    Vec2 relativeVelocity;   // b's velocity relative to a's at the point
};

class ContactRecorder : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void RecordTrigger(Collider2D& a, Collider2D& b);

    // A body whose type changes loses its contacts and Box2D makes them again within the next
    // two steps (it finds the pair at the end of one and touches it at the start of the next);
    // the pairs that were touching must not start a second time.
    void SpareRetouch(uint64_t serialA, uint64_t serialB);
    // Room for this many spared pairs at once (the pig's blast turns a body touching many).
    void ReserveSpares(size_t n) { m_spared.reserve(n); }
    void BeginStep() { ++m_step; }
    void EndStep();

    std::vector<RecordedContact>& events() { return m_events; }

private:
    static std::pair<uint64_t, uint64_t> Key(uint64_t a, uint64_t b) {
        return a < b ? std::pair{a, b} : std::pair{b, a};
    }
    bool Spared(const Collider2D& a, const Collider2D& b) const;
    RecordedContact Start(Collider2D& a, Collider2D& b, bool trigger) const;

    std::vector<RecordedContact> m_events;
    struct Spare {
        std::pair<uint64_t, uint64_t> key;
        int64_t lastStep;
    };
    std::vector<Spare> m_spared;
    int64_t m_step = 0;
};

}  // namespace eng
