/*
 * Steps standalone tweens and sequences from one run list, whose entries are slot indices with the
 * top bit marking a sequence. A new tween takes a slot from a free list and joins the run list;
 * Advance then counts down its delay, captures its start value, renders eased values through the
 * setter and finishes it after the last loop. Finishing only marks the slot ended and queues it.
 * Collect frees it when the outermost Batch closes, so indices and running actions stay valid
 * until then. A slot's generation ties handles to one use of it.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>

namespace eng {

namespace {
// Beyond the reserved room, pools grow by this many slots at a time.
constexpr uint32_t kGrowStep = 32;
}  // namespace

// Capacity is rounded up to whole steps and never shrinks: asking for 100 tweens from empty gives
// 128. Growth from here is not counted in m_growths.
void TweenEngine::SetCapacity(int tweens, int sequences) {
    while (tweenCapacity() < tweens) Grow(false);
    while (sequenceCapacity() < sequences) Grow(true);
}

void TweenEngine::Grow(bool sequences) {
    if (sequences) {
        uint32_t first = static_cast<uint32_t>(m_sequences.size());
        m_sequences.resize(m_sequences.size() + kGrowStep);
        m_freeSequences.reserve(m_sequences.size());
        // Lowest index first out of the free list, so that runs are easy to follow.
        for (uint32_t i = first + kGrowStep; i-- > first;) m_freeSequences.push_back(i);
    } else {
        uint32_t first = static_cast<uint32_t>(m_tweens.size());
        m_tweens.resize(m_tweens.size() + kGrowStep);
        m_freeTweens.reserve(m_tweens.size());
        for (uint32_t i = first + kGrowStep; i-- > first;) m_freeTweens.push_back(i);
    }
    // Both lists get room for every slot of both pools, so pushing an entry during play does not
    // allocate.
    m_active.reserve(m_tweens.size() + m_sequences.size());
    m_pending.reserve(m_tweens.size() + m_sequences.size());
}

uint32_t TweenEngine::AllocateTween() {
    if (m_freeTweens.empty()) {
        Grow(false);
        ++m_growths;
    }
    uint32_t index = m_freeTweens.back();
    m_freeTweens.pop_back();
    TweenSlot& t = m_tweens[index];
    // The generation outlives the reset; starting again from 1 could make an old handle match the
    // new tween.
    uint32_t generation = t.generation;
    t = TweenSlot{};
    t.generation = generation;
    t.alive = true;
    return index;
}

uint32_t TweenEngine::AllocateSequence() {
    if (m_freeSequences.empty()) {
        Grow(true);
        ++m_growths;
    }
    uint32_t index = m_freeSequences.back();
    m_freeSequences.pop_back();
    SequenceSlot& s = m_sequences[index];
    uint32_t generation = s.generation;
    s = SequenceSlot{};
    s.generation = generation;
    s.alive = true;
    return index;
}

Tween TweenEngine::Create(Kind kind, Getter getter, Setter setter, TweenValue end, float duration) {
    uint32_t index = AllocateTween();
    TweenSlot& t = m_tweens[index];
    t.kind = kind;
    t.getter = std::move(getter);
    t.setter = std::move(setter);
    t.end = end;
    t.duration = duration;
    m_active.push_back(index);
    ++m_liveTweens;
    return Tween(this, index, t.generation);
}

Tween TweenEngine::Call(float delay, TweenAction action) {
    Tween t = Create(Kind::Callback, {}, {}, {}, 0);
    TweenSlot& slot = m_tweens[t.m_slot];
    slot.onComplete = std::move(action);
    // `delay` keeps the full length while `delayLeft` counts down. Even with no delay the action
    // waits for a step of Advance.
    slot.delay = slot.delayLeft = delay;
    return t;
}

Sequence TweenEngine::NewSequence() {
    uint32_t index = AllocateSequence();
    m_active.push_back(index | kSequenceBit);
    ++m_liveSequences;
    return Sequence(this, index, m_sequences[index].generation);
}

TweenEngine::TweenSlot* TweenEngine::Find(const Tween& t) {
    if (t.m_engine != this || t.m_slot >= m_tweens.size()) return nullptr;
    TweenSlot& slot = m_tweens[t.m_slot];
    return slot.alive && slot.generation == t.m_generation ? &slot : nullptr;
}

TweenEngine::SequenceSlot* TweenEngine::Find(const Sequence& s) {
    if (s.m_engine != this || s.m_slot >= m_sequences.size()) return nullptr;
    SequenceSlot& slot = m_sequences[s.m_slot];
    return slot.alive && slot.generation == s.m_generation ? &slot : nullptr;
}

// Drops ended entries from the run list and returns their slots to the pools.
void TweenEngine::Collect() {
    if (m_pending.empty()) return;
    auto ended = [this](uint32_t entry) {
        if (IsSequenceEntry(entry)) return !m_sequences[entry & ~kSequenceBit].alive;
        const TweenSlot& t = m_tweens[entry];
        // A tween taken into a sequence leaves the list while still alive, since its sequence
        // steps it from then on.
        return !t.alive || t.parent != kNone;
    };
    // Entries must go before their slots are freed, or a reused slot would be listed twice and
    // stepped twice a frame.
    m_active.erase(std::remove_if(m_active.begin(), m_active.end(), ended), m_active.end());
    for (uint32_t entry : m_pending) {
        if (IsSequenceEntry(entry)) {
            uint32_t index = entry & ~kSequenceBit;
            m_sequences[index].onComplete.Reset();
            m_freeSequences.push_back(index);
        } else {
            TweenSlot& t = m_tweens[entry];
            t.getter.Reset();
            t.setter.Reset();
            t.onComplete.Reset();
            m_freeTweens.push_back(entry);
        }
    }
    m_pending.clear();
}

void TweenEngine::Advance(float scaledDelta, float unscaledDelta) {
    Batch batch(*this);
    // Tweens started during this pass wait for the next frame.
    size_t count = m_active.size();
    // Indexing is needed because actions may append to m_active and move its storage; the open
    // Batch keeps entries from being removed.
    for (size_t i = 0; i < count; ++i) {
        uint32_t entry = m_active[i];
        if (IsSequenceEntry(entry)) {
            uint32_t index = entry & ~kSequenceBit;
            const SequenceSlot& s = m_sequences[index];
            if (s.alive) StepSequence(index, s.unscaled ? unscaledDelta : scaledDelta);
        } else {
            const TweenSlot& t = m_tweens[entry];
            if (t.alive && t.parent == kNone) {
                StepTween(entry, t.unscaled ? unscaledDelta : scaledDelta);
            }
        }
    }
}

void TweenEngine::StepTween(uint32_t index, float dt) {
    TweenSlot& t = m_tweens[index];
    if (t.paused || dt <= 0) return;
    if (t.delayLeft > 0) {
        t.delayLeft -= dt;
        if (t.delayLeft > 0) return;
        // Time left over from the delay goes into the first loop: 0.1 s of delay and a step of
        // 0.25 s leave 0.15 s to play.
        dt = -t.delayLeft;
        t.delayLeft = 0;
    }
    if (t.kind == Kind::Callback) {
        FinishTween(index, true);
        return;
    }
    if (!t.started) StartTween(t);
    uint32_t generation = t.generation;
    t.loopTime += dt;
    // A zero duration ends at once, even with endless loops; the loop below would never finish and
    // the division further down would be by zero.
    bool done = t.duration <= 0;
    // One long step can cross several loops. With a duration of 0.5, 3 loops and loopTime 1.2, two
    // loops are counted off and the third renders at 0.2 / 0.5 = 0.4.
    while (!done && t.loopTime >= t.duration) {
        if (t.loops != kEndless && t.completedLoops + 1 >= t.loops) {
            done = true;
        } else {
            t.loopTime -= t.duration;
            ++t.completedLoops;
        }
    }
    if (done) {
        RenderEnd(t);
        // The setter may have ended this very tween.
        if (t.alive && t.generation == generation) FinishTween(index, true);
    } else {
        Render(t, t.completedLoops, t.loopTime / t.duration);
    }
}

// For the shortest way from 350 to 10 degrees the start becomes -10, so the angle rises by 20.
void TweenEngine::StartTween(TweenSlot& t) {
    t.started = true;
    if (!t.getter) return;
    t.start = t.getter();
    // Shift the start by whole turns to lie within half a turn of the end: the way from there
    // is the shortest, and the tween still lands exactly on the end angle it was given.
    if (t.kind == Kind::AngleShortest)
        t.start.v[0] = t.end.v[0] - DeltaAngle(t.start.v[0], t.end.v[0]);
}

void TweenEngine::Render(TweenSlot& t, int loop, float fraction) {
    if (t.kind == Kind::Callback || !t.setter) return;
    // Odd loops run backwards along the same curve: fraction 0.25 of loop 1 shows the value of
    // 0.75.
    if (t.loopType == LoopType::Yoyo && (loop & 1) != 0) fraction = 1 - fraction;
    TweenValue v;
    // The end value is assigned directly, so rounding in the curve or the interpolation cannot
    // miss it.
    if (fraction >= 1) {
        v = t.end;
    } else {
        float e = EaseValue(t.ease, fraction);
        for (int i = 0; i < 4; ++i) v.v[i] = Lerp(t.start.v[i], t.end.v[i], e);
    }
    if (t.kind == Kind::Alpha) {
        float alpha = fraction >= 1 ? t.end.v[3] : v.v[3];
        // Only the interpolated alpha is used; the other channels come from the current colour,
        // since the stored end holds zeros there.
        v = t.getter();
        v.v[3] = alpha;
    }
    t.setter(v);
}

// The end depends on the last loop's direction: a Yoyo tween of 2 loops finishes in loop 1, which
// is reversed, and so lands on its start value.
void TweenEngine::RenderEnd(TweenSlot& t) {
    int lastLoop = t.loops == kEndless ? t.completedLoops : t.loops - 1;
    Render(t, lastLoop, 1);
}

void TweenEngine::CompleteTween(uint32_t index) {
    TweenSlot& t = m_tweens[index];
    uint32_t generation = t.generation;
    if (t.kind != Kind::Callback) {
        // A tween completed during its delay has no start value yet, and one that ends on a
        // reversed loop needs it.
        if (!t.started) StartTween(t);
        RenderEnd(t);
    }
    if (t.alive && t.generation == generation) FinishTween(index, true);
}

// Marks the tween ended at once (its handles go stale), then runs its completion; the slot
// itself is freed by Collect().
void TweenEngine::FinishTween(uint32_t index, bool runCompletion) {
    Batch batch(*this);
    TweenSlot& t = m_tweens[index];
    t.alive = false;
    ++t.generation;
    m_pending.push_back(index);
    if (t.parent == kNone) --m_liveTweens;
    // The action runs from inside its slot. The Batch keeps the slot from being freed, and the
    // deque keeps `t` valid if the action makes tweens that grow the pool.
    if (runCompletion && t.onComplete) t.onComplete();
}

void TweenEngine::EndEntry(uint32_t entry, bool complete) {
    if (IsSequenceEntry(entry)) {
        uint32_t index = entry & ~kSequenceBit;
        if (complete && m_sequences[index].loops != kEndless) {
            CompleteSequence(index);
        } else {
            FinishSequence(index, false);
        }
    } else if (complete && m_tweens[entry].loops != kEndless) {
        // An endless entry never gets here, so asking to complete it removes it without a final
        // value or its action.
        CompleteTween(entry);
    } else {
        FinishTween(entry, false);
    }
}

// The run list can still hold ended tweens and ones taken into a sequence until Collect runs, so
// anything walking it must check this.
bool TweenEngine::IsLive(uint32_t entry) const {
    if (IsSequenceEntry(entry)) return m_sequences[entry & ~kSequenceBit].alive;
    const TweenSlot& t = m_tweens[entry];
    return t.alive && t.parent == kNone;
}

// A sequence answers with its own identifier; those of the tweens inside it are not consulted.
int TweenEngine::EntryId(uint32_t entry) const {
    return IsSequenceEntry(entry) ? m_sequences[entry & ~kSequenceBit].id : m_tweens[entry].id;
}

void TweenEngine::KillTarget(const void* target, bool complete) {
    // Null is the default target, so without this check a null argument would end every entry that
    // was given none.
    if (!target) return;
    EndWhere(complete, [this, target](uint32_t entry) {
        return IsSequenceEntry(entry) ? HoldsTarget(m_sequences[entry & ~kSequenceBit], target)
                                      : m_tweens[entry].target == target;
    });
}

void TweenEngine::KillAll(bool complete) {
    EndWhere(complete, [](uint32_t) { return true; });
}

void TweenEngine::CompleteAllExcept(std::span<const int> spared) {
    EndWhere(true, [this, spared](uint32_t entry) {
        return std::find(spared.begin(), spared.end(), EntryId(entry)) == spared.end();
    });
}

int TweenEngine::CountWithId(int id) const {
    int n = 0;
    for (uint32_t entry : m_active) n += IsLive(entry) && EntryId(entry) == id;
    return n;
}

}  // namespace eng
