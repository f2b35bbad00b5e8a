#pragma once
// Runs a saving loop in a child process and kills it (SIGKILL) at a random point of that loop.
// The child writes one byte to a pipe after each finished save; the parent waits for the first
// byte, measures how long one loop lasts in polls of the pipe, and kills after a random number
// of polls below that, so that the kill lands anywhere in a save, never on the wall clock.

#include <functional>
#include <random>

namespace robust_test {

struct KillOutcome {
    int finishedSaves = 0;    // saves the child reported before it died
    bool killed = false;      // it died of our SIGKILL, not of its own fault
};

class KillDuringSave {
public:
    explicit KillDuringSave(uint64_t seed) : m_random(seed) {}
    // `saveLoop` runs in the child, calls `saved()` after each finished save and never returns.
    KillOutcome Run(const std::function<void(const std::function<void()>& saved)>& saveLoop);

private:
    std::mt19937_64 m_random;
};

}  // namespace robust_test
