#include "engine/core/Random.h"

#include <utility>

namespace eng {

int Random::Range(int min, int max) {
    if (min > max) std::swap(min, max);
    if (min == max) return min;
    // Own arithmetic instead of std::uniform_int_distribution, whose results differ between
    // standard libraries: a seed must replay the same game everywhere.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do {
        v = m_gen();
    } while (v >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(v % span));
}

float Random::Range(float min, float max) {
    double unit = static_cast<double>(m_gen() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(min + (max - min) * unit);
}

}  // namespace eng
