// The sequence half of TweenEngine: laying tweens out on a timeline and playing it.
#include <algorithm>

#include "engine/tween/TweenEngine.h"

namespace eng {

namespace {
float Span(float duration, int loops) {
    return duration > 0 ? duration * static_cast<float>(loops) : 0;
}
}  // namespace

// Keeps the children sorted by where they start, later insertions after equal ones, so that a
// forward pass meets them in timeline order.
void TweenEngine::AddChild(uint32_t sequence, uint32_t child, float start) {
    SequenceSlot& s = m_sequences[sequence];
    TweenSlot& c = m_tweens[child];
    c.parent = sequence;
    c.sequenceStart = start;
    if (c.loops == kEndless) c.loops = 1;  // an endless step would never let the timeline end
    --m_liveTweens;
    uint32_t after = s.last;
    while (after != kNone && m_tweens[after].sequenceStart > start) after = m_tweens[after].prev;
    c.prev = after;
    c.next = after == kNone ? s.first : m_tweens[after].next;
    if (c.next != kNone) {
        m_tweens[c.next].prev = child;
    } else {
        s.last = child;
    }
    if (after != kNone) {
        m_tweens[after].next = child;
    } else {
        s.first = child;
    }
}

void TweenEngine::StepSequence(uint32_t index, float dt) {
    SequenceSlot& s = m_sequences[index];
    if (s.paused || dt <= 0) return;
    s.started = true;
    if (s.delayLeft > 0) {
        s.delayLeft -= dt;
        if (s.delayLeft > 0) return;
        dt = -s.delayLeft;
        s.delayLeft = 0;
    }
    float remaining = dt;
    for (;;) {
        // A timeline of nothing but instant steps plays once, whatever its loops.
        if (s.length <= 0) {
            if (RenderPass(index)) FinishSequence(index, true);
            return;
        }
        float left = s.length - s.passTime;
        if (remaining < left) {
            s.passTime += remaining;
            RenderPass(index);
            return;
        }
        remaining -= left;
        s.passTime = s.length;
        if (!RenderPass(index)) return;
        ++s.completedLoops;
        if (s.loops != kEndless && s.completedLoops >= s.loops) {
            FinishSequence(index, true);
            return;
        }
        BeginPass(s, s.loopType == LoopType::Restart);
    }
}

// Plays the current loop up to its playhead; false when a step's action ended the sequence.
bool TweenEngine::RenderPass(uint32_t index) {
    const SequenceSlot& s = m_sequences[index];
    bool backward = s.loopType == LoopType::Yoyo && (s.completedLoops & 1) != 0;
    return backward ? RenderBackward(index, s.length - s.passTime)
                    : RenderForward(index, s.passTime);
}

bool TweenEngine::RenderForward(uint32_t index, float position) {
    const uint32_t generation = m_sequences[index].generation;
    const uint32_t restarts = m_sequences[index].restarts;
    for (uint32_t c = m_sequences[index].first; c != kNone;) {
        TweenSlot& t = m_tweens[c];
        uint32_t next = t.next;
        if (t.sequenceStart > position) break;
        if (!t.passDone) {
            RenderChildAt(c, position - t.sequenceStart);
            if (Interrupted(index, generation, restarts)) return false;
        }
        c = next;
    }
    return true;
}

// Renders a child at `local` seconds into its own span, forward; at its end it is done for
// this loop and its completion (or, for a callback, the callback) runs.
void TweenEngine::RenderChildAt(uint32_t child, float local) {
    TweenSlot& t = m_tweens[child];
    if (t.kind == Kind::Callback) {
        t.passDone = true;
        if (t.onComplete) t.onComplete();
        return;
    }
    if (!t.started) StartTween(t);
    if (t.duration <= 0 || local >= Span(t.duration, t.loops)) {
        RenderEnd(t);
        t.passDone = true;
        if (t.onComplete) t.onComplete();
        return;
    }
    int loop = std::min(static_cast<int>(local / t.duration), t.loops - 1);
    Render(t, loop, (local - static_cast<float>(loop) * t.duration) / t.duration);
}

// A backward loop of a back-and-forth sequence: children from the last, each played back to
// its start once the playhead comes down into it.
bool TweenEngine::RenderBackward(uint32_t index, float position) {
    const uint32_t generation = m_sequences[index].generation;
    const uint32_t restarts = m_sequences[index].restarts;
    for (uint32_t c = m_sequences[index].last; c != kNone;) {
        TweenSlot& t = m_tweens[c];
        uint32_t prev = t.prev;
        float local = position - t.sequenceStart;
        if (!t.passDone && local <= Span(t.duration, t.loops)) {
            if (t.kind == Kind::Callback) {
                if (local <= 0) {
                    t.passDone = true;
                    if (t.onComplete) t.onComplete();
                }
            } else {
                if (!t.started) StartTween(t);
                if (local <= 0) {
                    t.passDone = true;
                    Render(t, 0, 0);
                } else {
                    int loop = std::min(static_cast<int>(local / t.duration), t.loops - 1);
                    Render(t, loop, (local - static_cast<float>(loop) * t.duration) / t.duration);
                }
            }
            if (Interrupted(index, generation, restarts)) return false;
        }
        c = prev;
    }
    return true;
}

// A step's action killed or restarted the sequence: the pass in hand no longer applies.
bool TweenEngine::Interrupted(uint32_t index, uint32_t generation, uint32_t restarts) const {
    const SequenceSlot& s = m_sequences[index];
    return !s.alive || s.generation != generation || s.restarts != restarts;
}

void TweenEngine::BeginPass(SequenceSlot& s, bool rewind) {
    if (rewind) Rewind(s);
    for (uint32_t c = s.first; c != kNone; c = m_tweens[c].next) m_tweens[c].passDone = false;
    s.passTime = 0;
}

// Puts every child that has started back at its start value, last first, as playing the
// timeline back to 0 would; callbacks do not run.
void TweenEngine::Rewind(SequenceSlot& s) {
    for (uint32_t c = s.last; c != kNone; c = m_tweens[c].prev) {
        TweenSlot& t = m_tweens[c];
        if (t.started && t.kind != Kind::Callback) Render(t, 0, 0);
    }
}

void TweenEngine::RestartSequence(uint32_t index, bool includeDelay) {
    Batch batch(*this);
    SequenceSlot& s = m_sequences[index];
    BeginPass(s, true);
    s.completedLoops = 0;
    ++s.restarts;
    s.delayLeft = includeDelay ? s.delay : 0;
    s.paused = false;
}

// Jumps to the end of the last loop: steps not yet reached in the current loop play to their
// ends (their callbacks run), then the sequence's completion.
void TweenEngine::CompleteSequence(uint32_t index) {
    Batch batch(*this);
    SequenceSlot& s = m_sequences[index];
    s.started = true;
    s.delayLeft = 0;
    int last = s.loops - 1;
    if (s.completedLoops != last) {
        bool yoyo = s.loopType == LoopType::Yoyo;
        if (yoyo && (last & 1) != 0 && (s.completedLoops & 1) == 0) {
            // The last loop comes back: reach the turning point first.
            s.passTime = s.length;
            if (!RenderPass(index)) return;
        }
        s.completedLoops = last;
        BeginPass(s, false);
    }
    s.passTime = s.length;
    if (RenderPass(index)) FinishSequence(index, true);
}

void TweenEngine::FinishSequence(uint32_t index, bool runCompletion) {
    Batch batch(*this);
    SequenceSlot& s = m_sequences[index];
    s.alive = false;
    ++s.generation;
    m_pending.push_back(index | kSequenceBit);
    --m_liveSequences;
    for (uint32_t c = s.first; c != kNone; c = m_tweens[c].next) {
        TweenSlot& t = m_tweens[c];
        t.alive = false;
        ++t.generation;
        m_pending.push_back(c);
    }
    if (runCompletion && s.onComplete) s.onComplete();
}

bool TweenEngine::HoldsTarget(const SequenceSlot& s, const void* target) const {
    if (s.target == target) return true;
    for (uint32_t c = s.first; c != kNone; c = m_tweens[c].next) {
        if (m_tweens[c].target == target) return true;
    }
    return false;
}

}  // namespace eng
