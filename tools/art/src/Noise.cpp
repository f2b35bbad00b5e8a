/*
 * Turns integer grid points into repeatable values, blends the four around a position into smooth
 * noise and layers that at doubling frequencies. The noise depends only on its arguments, while
 * the generator advances its own state at each draw.
 */
#include "Noise.h"

#include <cmath>

namespace art {

float hash01(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

// The remainder of a negative v is negative in C++, hence the second step: wrap(-1, 8) gives -1 +
// 8 = 7. A period of 0 turns repetition off.
static int wrap(int v, int p) { return p > 0 ? ((v % p) + p) % p : v; }

float valueNoise(float x, float y, int periodX, int periodY, uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  auto h = [&](int i, int j) { return hash01(wrap(x0 + i, periodX), wrap(y0 + j, periodY), seed); };
  const float a = h(0, 0) + (h(1, 0) - h(0, 0)) * fx;
  const float b = h(0, 1) + (h(1, 1) - h(0, 1)) * fx;
  return a + (b - a) * fy;
}

float fbm(float x, float y, int periodX, int periodY, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * valueNoise(x, y, periodX, periodY, seed + static_cast<uint32_t>(o) * 131u);
    norm += amp;
    x *= 2; y *= 2; periodX *= 2; periodY *= 2; amp *= 0.5f;
  }
  // With 4 octaves norm is 0.9375; dividing by it restores the full range, so octaves must be at
  // least 1.
  return sum / norm;
}

float Rng::next() {
  s_ ^= s_ << 13; s_ ^= s_ >> 17; s_ ^= s_ << 5;
  return static_cast<float>(s_ & 0xFFFFFF) / 16777216.0f;
}

}  // namespace art
