#pragma once
// Periodic value noise for textures that must tile: the pattern repeats every `period` cells.
#include <cstdint>

namespace art {

float hash01(int x, int y, uint32_t seed);
float valueNoise(float x, float y, int periodX, int periodY, uint32_t seed);
// Fractal sum of octaves in [0, 1]; period doubles with each octave so tiling is kept.
float fbm(float x, float y, int periodX, int periodY, uint32_t seed, int octaves = 4);

// Deterministic pseudo-random stream for placing details.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 1u) {}
  float next();  // [0, 1)
  float range(float a, float b) { return a + (b - a) * next(); }
 private:
  uint32_t s_;
};

}  // namespace art
