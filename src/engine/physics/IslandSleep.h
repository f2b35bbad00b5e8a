#pragma once
// Puts to sleep every island of touching bodies that has kept almost still for a while. Box2D 2.4
// sleeps an island only below 0.01 units/s and 2 degrees/s; with the game's short steps a heap's
// contacts leave a piece or two creeping just above that for good, and one creeping piece keeps
// its whole island in the solver. Run after each step, this sleeps such islands at the looser
// speed below. Islands are drawn as Box2D draws them (solid touching contacts, not through static
// bodies), so Box2D's own waking still applies: a touch from an awake body, a push, a lost support.

#include <cstddef>
#include <cstdint>
#include <vector>

class b2Body;
class b2World;

namespace eng {

// How long a body has kept below the sleep speed, kept beside the body.
struct SleepClock {
    float stillFor = 0;
    uint32_t searched = 0;  // the pass that last took it into an island
};

class IslandSleep {
public:
    // An island sleeps once the fastest point of each of its bodies (its centre's speed plus its
    // turn times its reach) has stayed under kSleepSpeed for kTimeToSleep. The speed is under
    // what one step of gravity gives a body at rest (9.81 × 0.005 = 0.049), so a body that starts
    // to fall is never taken for a still one; it is a tenth of a pixel a frame on the aiming view
    // and far below every speed a rule of the game compares (1.5 units/s and up).
    static constexpr float kSleepSpeed = 0.04f;
    static constexpr float kTimeToSleep = 0.5f;

    // Where a body's clock is kept; null for a body this must never put to sleep.
    using ClockOf = SleepClock* (*)(b2Body& body);

    IslandSleep(ClockOf clockOf, size_t bodies);
    // After a step of `step` seconds: the clocks advance and the islands due to sleep sleep.
    void AfterStep(b2World& world, float step);

private:
    bool Gather(b2Body& seed);
    void SleepIsland();

    ClockOf m_clockOf;
    uint32_t m_pass = 0;
    std::vector<b2Body*> m_stack;
    std::vector<b2Body*> m_island;
};

}  // namespace eng
