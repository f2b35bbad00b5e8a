/*
 * Checks the engine's small value helpers first, then how transforms and activation combine along
 * a parent chain. The helper tests are plain calls compared with results worked out by hand or
 * with ranges. The hierarchy tests need a HeadlessEngine, since objects are created through its
 * world, and in the longer one the later expectations build on the pose left by the earlier steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "support/TestEngine.h"

namespace {

using testing_support::HeadlessEngine;

TEST(RandomRange, SeededSequencesRepeatAndStayInRange) {
    eng::Random a(42), b(42), c(43);
    std::set<int> seen;
    bool differs = false;
    for (int i = 0; i < 5000; ++i) {
        int x = a.Range(52000, 51000);  // bounds given high first, as the score rule does
        EXPECT_EQ(x, b.Range(52000, 51000));
        EXPECT_GE(x, 51000);
        EXPECT_LT(x, 52000);
        seen.insert(x);
        // Single draws of two seeds may coincide, so one difference over the whole run is enough.
        differs |= x != c.Range(52000, 51000);
    }
    EXPECT_TRUE(differs);
    // With even draws a value is missed with chance 0.999^5000, about 0.7%, so some 993 values are
    // expected and 900 leaves room.
    EXPECT_GT(seen.size(), 900u);  // about every value of the 1000 shows up
}

TEST(RandomRange, EdgeBounds) {
    eng::Random r(1);
    for (int i = 0; i < 100; ++i) {
        // Equal bounds give the bound itself; 7 to 8 can give only 7, as the upper bound is
        // excluded.
        EXPECT_EQ(r.Range(7, 7), 7);
        EXPECT_EQ(r.Range(7, 8), 7);
        int v = r.Range(10, 50);
        EXPECT_TRUE(v >= 10 && v < 50);
    }
}

TEST(SmoothDamp, MatchesTheCriticallyDampedStep) {
    float v = 0;
    float x = eng::SmoothDamp(0, 10, v, 0.5f, 1 / 60.0f);
    // omega 4, k = 1/15, e = 1/(1 + k + 0.48k^2 + 0.235k^3), s = (0 + 4*(-10))/60
    double k = 4.0 / 60, e = 1 / (1 + k + 0.48 * k * k + 0.235 * k * k * k);
    double s = (4 * -10.0) / 60;
    EXPECT_NEAR(x, 10 + (-10 + s) * e, 1e-4);
    EXPECT_NEAR(v, (0 - 4 * s) * e, 1e-4);
    // Never passes the target: a huge step lands on it and stops.
    float v2 = 100;
    // Without the stop, the same formula with k = 0.4 would give about 6.8, far beyond 1.
    EXPECT_FLOAT_EQ(eng::SmoothDamp(0, 1, v2, 0.5f, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(v2, 0.0f);
}

TEST(DeltaAngle, ShortestTurn) {
    // The plain difference is -340; a whole turn is added to get the short way, +20.
    EXPECT_FLOAT_EQ(eng::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(eng::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(eng::DeltaAngle(0, -90), -90);
    EXPECT_FLOAT_EQ(eng::DeltaAngle(-360, 0), 0);
}

TEST(TransformHierarchy, WorldAndLocalValuesCompose) {
    HeadlessEngine e;
    auto& parent = e->world.CreateObject("P");
    parent.transform().SetLocalPosition({10, 5, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2, 1});
    auto& child = e->world.CreateObject("C", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    // Local (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2), then moved by (10, 5) to (10,
    // 7).
    eng::Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 7, 1e-5);
    EXPECT_FLOAT_EQ(child.transform().rotation(), 90);
    EXPECT_FLOAT_EQ(child.transform().lossyScale().x, 2);

    // The way back: (10, 9) less (10, 5) is (0, 4), turned back to (4, 0), and halved to local (2,
    // 0).
    child.transform().SetPosition({10, 9, 0});
    EXPECT_NEAR(child.transform().localPosition().x, 2, 1e-5);
    EXPECT_NEAR(child.transform().localPosition().y, 0, 1e-5);

    // Moving the parent carries the child; detaching keeps the world pose.
    parent.transform().SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(child.transform().position().y, 4, 1e-5);
    child.transform().SetParent(nullptr);
    EXPECT_NEAR(child.transform().position().y, 4, 1e-5);
    EXPECT_FLOAT_EQ(child.transform().rotation(), 90);
    EXPECT_FLOAT_EQ(child.transform().localScale().x, 2);
}

TEST(TransformHierarchy, ParentingRefusesCycles) {
    HeadlessEngine e;
    auto& a = e->world.CreateObject("A");
    auto& b = e->world.CreateObject("B", &a.transform());
    // B already hangs below A, so this link would close a loop; the call must leave both parents
    // as they were.
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(b.transform().parent(), &a.transform());
}

TEST(Activation, InactiveParentHidesTheSubtree) {
    HeadlessEngine e;
    auto& a = e->world.CreateObject("A");
    auto& b = e->world.CreateObject("B", &a.transform());
    a.SetActive(false);
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(b.activeInHierarchy());
}

}  // namespace
