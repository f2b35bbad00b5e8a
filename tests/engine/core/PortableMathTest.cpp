// The program's own sinf, cosf, sincosf, atan2f and expf: close to the true values, right at
// the edges, the same bits in every build, and the ones Box2D's shared library computes with.

#include <box2d/box2d.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/PortableMath.h"

namespace {

// Units in the last place of a float between `got` and the true `want`.
double Ulps(float got, double want) {
    const float near = static_cast<float>(want);
    const double ulp = std::nextafter(std::fabs(near), std::numeric_limits<float>::infinity()) -
                       std::fabs(near);
    return std::fabs(got - want) / (ulp > 0 ? ulp : std::numeric_limits<float>::denorm_min());
}

uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST(PortableMath, WithinOneUnitInTheLastPlace) {
    double worst[4] = {0, 0, 0, 0};
    for (int i = -200000; i <= 200000; ++i) {
        const float x = static_cast<float>(i) * 0.00173f;  // out to about 350 radians
        const float e = static_cast<float>(i) * 0.00051f;  // e^-102 to e^102
        float s, c;
        sincosf(x, &s, &c);
        worst[0] = std::max(worst[0], Ulps(s, std::sin(static_cast<double>(x))));
        worst[1] = std::max(worst[1], Ulps(c, std::cos(static_cast<double>(x))));
        const float y = std::cos(static_cast<float>(i) * 0.01f) * 3, z = std::sin(x) * 2;
        worst[2] = std::max(worst[2], Ulps(atan2f(y, z), std::atan2(static_cast<double>(y), z)));
        if (std::isfinite(expf(e)) && expf(e) > 1e-37f) {
            worst[3] = std::max(worst[3], Ulps(expf(e), std::exp(static_cast<double>(e))));
        }
        ASSERT_EQ(Bits(s), Bits(sinf(x)));
        ASSERT_EQ(Bits(c), Bits(cosf(x)));
    }
    for (double w : worst) EXPECT_LE(w, 1.0);
}

TEST(PortableMath, TheEdges) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(std::signbit(sinf(-0.0f)));
    EXPECT_EQ(cosf(0), 1);
    EXPECT_TRUE(std::isnan(sinf(inf)) && std::isnan(cosf(-inf)) && std::isnan(sinf(nan)));
    EXPECT_FLOAT_EQ(sinf(3e7f), static_cast<float>(std::sin(3e7)));
    EXPECT_EQ(expf(0), 1);
    EXPECT_EQ(expf(100), inf);
    EXPECT_EQ(expf(-110), 0);
    EXPECT_TRUE(std::isnan(expf(nan)));
    const struct {
        float y, x;
        double want;
    } atan2Cases[] = {{0, 1, 0},       {0, -1, M_PI},         {-0.0f, -1, -M_PI},
                      {1, 0, M_PI / 2}, {-1, -0.0f, -M_PI / 2}, {inf, inf, M_PI / 4},
                      {-inf, -inf, -3 * M_PI / 4}, {1, -inf, M_PI}, {5, inf, 0}};
    for (const auto& c : atan2Cases) {
        EXPECT_FLOAT_EQ(atan2f(c.y, c.x), static_cast<float>(c.want)) << c.y << ", " << c.x;
    }
    EXPECT_TRUE(std::signbit(atan2f(-0.0f, 1)));
    EXPECT_TRUE(std::isnan(atan2f(nan, 1)));
}

// The same inputs give these bits in every build (this one and the browser's alike): a change
// of the functions, or of how the build rounds, changes every replay.
TEST(PortableMath, TheSameBitsInEveryBuild) {
    uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](float f) {
        h ^= Bits(f);
        h *= 1099511628211ULL;
    };
    for (int i = -5000; i <= 5000; ++i) {
        const float x = static_cast<float>(i) * 0.0137f;
        mix(sinf(x));
        mix(cosf(x));
        mix(atan2f(x, 1.5f - static_cast<float>(i % 7)));
        mix(expf(x * 0.2f));
    }
    EXPECT_EQ(h, 1606265159015550315u);
    // Angles far beyond a million radians, in every quadrant, up to the largest floats (a spinning
    // body's angle only grows): the quarter turns counted there exceed any integer type.
    h = 1469598103934665603ULL;
    for (int e = 20; e <= 127; ++e) {
        for (float m : {1.0f, 1.2345678f, 1.5f, 1.75f, 1.9999999f}) {
            const float x = std::ldexp(m, e);
            for (float a : {x, -x}) {
                mix(sinf(a));
                mix(cosf(a));
            }
        }
    }
    EXPECT_EQ(h, 11506811003027064699u);
}

// Box2D's shared library turns angles into rotations with the program's functions, not the C
// library's: found on an angle where the two differ.
TEST(PortableMath, Box2DComputesWithThem) {
    using Sin = float (*)(float);
    auto libraryOwn = reinterpret_cast<Sin>(dlsym(RTLD_NEXT, "sinf"));
    ASSERT_NE(libraryOwn, nullptr);
    float angle = 0;
    for (int i = 1; i < 1000000 && !angle; ++i) {
        const float a = static_cast<float>(i) * 1e-4f;
        if (Bits(libraryOwn(a)) != Bits(sinf(a))) angle = a;
    }
    if (!angle) GTEST_SKIP() << "this C library gives the same sines";
    b2World world({0, -10});
    b2BodyDef def;
    b2Body* body = world.CreateBody(&def);
    body->SetTransform({0, 0}, angle);
    EXPECT_EQ(Bits(body->GetTransform().q.s), Bits(sinf(angle))) << "at " << angle;
    EXPECT_NE(Bits(body->GetTransform().q.s), Bits(libraryOwn(angle)));
}

}  // namespace
