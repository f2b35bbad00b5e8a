/*
 * Folds the x, y, z and rotation of every object into one number.
 */
#include "support/PoseHash.h"

#include <cstring>

#include "engine/core/World.h"

namespace testing_support {

uint64_t PoseHash(const eng::World& world) {
    uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            // Shifting takes the lowest byte first, so the result does not depend on the byte
            // order of the machine.
            h ^= (bits >> (8 * i)) & 0xFFu;
            h *= 1099511628211ULL;
        }
    };
    for (const auto& obj : world.objects()) {
        const eng::Vec3 p = obj->transform().position();
        mix(p.x);
        mix(p.y);
        mix(p.z);
        mix(obj->transform().rotation());
    }
    return h;
}

}  // namespace testing_support
