// The inline callable that tweens keep their setters and actions in.
#include <gtest/gtest.h>

#include <array>

#include "engine/tween/InplaceFunction.h"

namespace {

// Copies and moves raise alive as well, and the destructor lowers it, so it shows how many
// instances the wrapper keeps. Calls go to an outside counter, which outlives them.
struct Counted {
    static inline int alive = 0;
    int* calls;
    explicit Counted(int* c) : calls(c) { ++alive; }
    Counted(Counted&& o) noexcept : calls(o.calls) { ++alive; }
    Counted(const Counted& o) : calls(o.calls) { ++alive; }
    ~Counted() { --alive; }
    void operator()() const { ++*calls; }
};

TEST(InplaceFunction, MovesAndDestroysItsCallableExactlyOnce) {
    int calls = 0;
    {
        eng::InplaceFunction<void()> a = Counted(&calls);
        EXPECT_EQ(Counted::alive, 1);
        eng::InplaceFunction<void()> b = std::move(a);
        EXPECT_FALSE(a);
        // The move built an instance in b and destroyed the one in a, rather than leaving a
        // moved-from callable behind.
        EXPECT_EQ(Counted::alive, 1);
        b();
        eng::InplaceFunction<void()> c;
        c = std::move(b);
        c();
        c = Counted(&calls);  // the old callable goes first
        EXPECT_EQ(Counted::alive, 1);
        c.Reset();
        EXPECT_EQ(Counted::alive, 0);
        c = Counted(&calls);
    }
    // The last callable was left for c's destructor.
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(calls, 2);
}

TEST(InplaceFunction, HoldsCapturesUpToItsCapacityAndPassesArguments) {
    // The value sits in the last element, so a capture cut short would show.
    std::array<int, 14> big{};
    big[13] = 7;
    eng::InplaceFunction<int(int)> f = [big](int k) mutable { return big[13] += k; };
    EXPECT_EQ(f(1), 8);
    EXPECT_EQ(f(1), 9);  // state lives in the stored callable
}

}  // namespace
