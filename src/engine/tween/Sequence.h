#pragma once
// A handle to a tween sequence: tweens and callbacks laid out on one timeline, played as one
// tween with its own delay, loops and completion. Like Tween, it is safe to keep after the
// sequence has ended. Build it before its first frame; a sequence that has started keeps its
// layout.
//
//   eng::Sequence s = engine().tweens.NewSequence();
//   s.InsertCallback(1, [this] { ShowFrame(1); }).InsertCallback(2, [this] { ShowFrame(2); })
//       .SetDelay(1).SetLoops(eng::kEndless);

#include <cstdint>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace eng {

class TweenEngine;

class Sequence {
public:
    Sequence() = default;

    // Places the tween (with its delay and loops) at the end of the timeline.
    Sequence Append(Tween tween) const;
    // Places the tween at `time` seconds from the timeline's start, beside what is there.
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendCallback(TweenAction callback) const;
    Sequence InsertCallback(float time, TweenAction callback) const;
    Sequence AppendInterval(float seconds) const;

    Sequence SetDelay(float seconds) const;
    Sequence SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Sequence SetId(int id) const;
    Sequence SetTarget(const void* target) const;
    Sequence OnComplete(TweenAction action) const;
    Sequence SetUnscaledTime(bool unscaled = true) const;

    void Pause() const;
    void Play() const;
    // Back to the start of the first loop, every tween at its start value, and playing.
    void Restart(bool includeDelay = true) const;
    void Kill(bool complete = false) const;
    bool IsActive() const;
    bool IsPlaying() const;
    // Length of one loop, in seconds.
    float duration() const;
    int id() const;

    bool operator==(const Sequence&) const = default;

private:
    friend class TweenEngine;
    Sequence(TweenEngine* engine, uint32_t slot, uint32_t generation)
        : m_engine(engine), m_slot(slot), m_generation(generation) {}

    TweenEngine* m_engine = nullptr;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

}  // namespace eng
