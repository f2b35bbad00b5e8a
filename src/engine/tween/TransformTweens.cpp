/*
 * Builds each tween from a getter and a setter that read and write one property of a transform,
 * then tags it with that transform as its target. The lambdas hold a raw pointer, so the transform
 * must outlive the tween; the tag is what lets TweenEngine::KillTarget end the tween first. End
 * values are absolute, not offsets, and the start is read when the tween starts, not when these
 * functions are called.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenEngine.h"

namespace eng {

Tween LocalMove(TweenEngine& tweens, Transform& t, Vec3 end, float duration) {
    Transform* p = &t;
    return tweens
        .To([p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, end,
            duration)
        .SetTarget(p);
}

Tween LocalMoveX(TweenEngine& tweens, Transform& t, float end, float duration) {
    Transform* p = &t;
    return tweens
        .To([p] { return p->localPosition().x; },
            [p](float x) {
                // y and z are read afresh at each step, so changes made to them during the tween
                // are kept.
                Vec3 v = p->localPosition();
                p->SetLocalPosition({x, v.y, v.z});
            },
            end, duration)
        .SetTarget(p);
}

Tween Move(TweenEngine& tweens, Transform& t, Vec3 end, float duration) {
    Transform* p = &t;
    return tweens
        .To([p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, end, duration)
        .SetTarget(p);
}

Tween MoveX(TweenEngine& tweens, Transform& t, float end, float duration) {
    Transform* p = &t;
    return tweens
        .To([p] { return p->position().x; },
            [p](float x) {
                Vec3 v = p->position();
                p->SetPosition({x, v.y, v.z});
            },
            end, duration)
        .SetTarget(p);
}

Tween MoveY(TweenEngine& tweens, Transform& t, float end, float duration) {
    Transform* p = &t;
    return tweens
        .To([p] { return p->position().y; },
            [p](float y) {
                // MoveX and MoveY can run side by side on one transform, because each writes back
                // the current value of the axes it does not drive.
                Vec3 v = p->position();
                p->SetPosition({v.x, y, v.z});
            },
            end, duration)
        .SetTarget(p);
}

// The mode picks the way round: Shortest shifts the start by whole turns, while any other mode
// interpolates the plain numbers, so 350 to 10 turns back through 340 degrees.
Tween LocalRotate(TweenEngine& tweens, Transform& t, float endDegrees, float duration,
                  RotateMode mode) {
    Transform* p = &t;
    return tweens
        .ToAngle([p] { return p->localRotation(); }, [p](float r) { p->SetLocalRotation(r); },
                 endDegrees, duration, mode)
        .SetTarget(p);
}

Tween Rotate(TweenEngine& tweens, Transform& t, float endDegrees, float duration, RotateMode mode) {
    Transform* p = &t;
    return tweens
        .ToAngle([p] { return p->rotation(); }, [p](float r) { p->SetRotation(r); }, endDegrees,
                 duration, mode)
        .SetTarget(p);
}

Tween LocalScale(TweenEngine& tweens, Transform& t, Vec3 end, float duration) {
    Transform* p = &t;
    return tweens
        .To([p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, end, duration)
        .SetTarget(p);
}

Tween LocalScaleXY(TweenEngine& tweens, Transform& t, Vec2 end, float duration) {
    Transform* p = &t;
    return tweens
        .To([p] { return p->localScale().xy(); },
            [p](Vec2 s) {
                // z comes from the current scale, not from a copy taken at the start.
                p->SetLocalScale({s.x, s.y, p->localScale().z});
            },
            end, duration)
        .SetTarget(p);
}

}  // namespace eng
