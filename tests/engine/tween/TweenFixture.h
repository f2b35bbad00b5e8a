#pragma once
// A tween engine with one float to animate, advanced in exact binary steps so that times in the
// tests land on frame boundaries.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/TweenEngine.h"

namespace tween_test {

inline constexpr float kStep = 0.125f;

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { tweens.SetCapacity(300, 100); }

    // Advances `seconds` of game time, time scale 1.
    void Run(float seconds, float step = kStep) {
        long frames = std::lround(seconds / step);
        for (long i = 0; i < frames; ++i) tweens.Advance(step, step);
    }
    eng::Tween FloatTo(float end, float duration) {
        return tweens.To([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
    eng::Tween OtherTo(float end, float duration) {
        return tweens.To([this] { return y; }, [this](float v) { y = v; }, end, duration);
    }

    eng::TweenEngine tweens;
    float x = 0;
    float y = 0;
};

}  // namespace tween_test
