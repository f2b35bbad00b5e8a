#pragma once
// The value a tween carries, whatever its type: up to four floats, so that one code path
// eases floats, vectors, colours and angles alike.

#include "engine/core/Math.h"

namespace eng {

struct TweenValue {
    float v[4] = {0, 0, 0, 0};

    static TweenValue Of(float f) { return {{f, 0, 0, 0}}; }
    static TweenValue Of(Vec2 p) { return {{p.x, p.y, 0, 0}}; }
    static TweenValue Of(Vec3 p) { return {{p.x, p.y, p.z, 0}}; }
    static TweenValue Of(Color c) { return {{c.r, c.g, c.b, c.a}}; }

    float AsFloat() const { return v[0]; }
    Vec2 AsVec2() const { return {v[0], v[1]}; }
    Vec3 AsVec3() const { return {v[0], v[1], v[2]}; }
    Color AsColor() const { return {v[0], v[1], v[2], v[3]}; }
};

}  // namespace eng
