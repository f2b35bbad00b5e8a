#pragma once
// A fingerprint of where everything stands: FNV-1a over the bits of every object's position and
// rotation, in creation order. Two runs that agree to the bit give the same number.

#include <cstdint>

namespace eng {
class World;
}

namespace testing_support {

uint64_t PoseHash(const eng::World& world);

}  // namespace testing_support
