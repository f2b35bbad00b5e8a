#pragma once
// Seedable uniform random numbers. The game draws from one source so that a seed and a script
// replay a match exactly.

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0x7A1C0FFEEULL) : m_gen(seed) {}
    void Seed(uint64_t seed) { m_gen.seed(seed); }
    // A whole number from min (included) to max (excluded); the bounds swap when min > max.
    // Equal bounds give that value.
    int Range(int min, int max);
    // A float from min to max, both included.
    float Range(float min, float max);

private:
    std::mt19937_64 m_gen;
};

}  // namespace eng
