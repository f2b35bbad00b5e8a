#pragma once
// Runs every tween and tween sequence of the game, advanced once a frame in game time. Slots
// come from pools reserved up front, and setters and completion actions are stored inline, so
// that starting, running and ending tweens in play allocates nothing while the pools last
// (beyond them the pools grow, and growths() tells).
//
// A tween captures its start value when it starts, after its delay, not when it is made.
// Completion actions may start, kill or complete tweens, from inside any call of this class.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"

namespace eng {

class TweenEngine {
public:
    using Getter = InplaceFunction<TweenValue()>;
    using Setter = InplaceFunction<void(const TweenValue&)>;

    TweenEngine() = default;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Reserves room for this many tweens (sequence steps and callbacks included) and sequences.
    void SetCapacity(int tweens, int sequences);
    void Advance(float scaledDelta, float unscaledDelta);

    // Tweens through a getter and a setter, called each frame: `getter()` returns the value type,
    // `setter(value)` takes it. Both are stored inline; capture pointers, not containers.
    template <class G, class S>
    Tween To(G getter, S setter, float end, float duration) {
        return Make<float>(Kind::Float, std::move(getter), std::move(setter), end, duration);
    }
    template <class G, class S>
    Tween To(G getter, S setter, Vec2 end, float duration) {
        return Make<Vec2>(Kind::Vec, std::move(getter), std::move(setter), end, duration);
    }
    template <class G, class S>
    Tween To(G getter, S setter, Vec3 end, float duration) {
        return Make<Vec3>(Kind::Vec, std::move(getter), std::move(setter), end, duration);
    }
    template <class G, class S>
    Tween To(G getter, S setter, Color end, float duration) {
        return Make<Color>(Kind::Vec, std::move(getter), std::move(setter), end, duration);
    }
    // Fades a colour's alpha; its red, green and blue are read afresh each frame and kept.
    template <class G, class S>
    Tween ToAlpha(G getColor, S setColor, float endAlpha, float duration) {
        return Make<Color>(Kind::Alpha, std::move(getColor), std::move(setColor),
                           Color{0, 0, 0, endAlpha}, duration);
    }
    // Turns an angle in degrees about z.
    template <class G, class S>
    Tween ToAngle(G getter, S setter, float endDegrees, float duration,
                  RotateMode mode = RotateMode::Shortest) {
        Kind kind = mode == RotateMode::Shortest ? Kind::AngleShortest : Kind::Float;
        return Make<float>(kind, std::move(getter), std::move(setter), endDegrees, duration);
    }
    // Runs `action` once after `delay` seconds.
    Tween Call(float delay, TweenAction action);
    Sequence NewSequence();

    // Ends every tween and sequence that animates `target` (sequences holding a tween of it
    // too): what an object's destruction needs, so nothing writes to it afterwards.
    void KillTarget(const void* target, bool complete = false);
    // Ends every tween and sequence (a world made anew, Engine::Reset).
    void KillAll(bool complete = false);
    // Completes and removes every tween and sequence whose identifier is not in `spared`: each
    // jumps to its end value and its completion runs; an endless one is only removed. Tweens
    // started by those completions survive.
    void CompleteAllExcept(std::span<const int> spared);
    void CompleteAllExcept(std::initializer_list<int> spared) {
        CompleteAllExcept(std::span<const int>(spared.begin(), spared.size()));
    }

    // Running tweens and sequences, counting those in their delay or paused, but not the tweens
    // inside sequences.
    int activeCount() const { return m_liveTweens + m_liveSequences; }
    int CountWithId(int id) const;
    int tweenCapacity() const { return static_cast<int>(m_tweens.size()); }
    int sequenceCapacity() const { return static_cast<int>(m_sequences.size()); }
    // Times a pool had to grow past its reserved room.
    int growths() const { return m_growths; }

private:
    friend class Tween;
    friend class Sequence;
    static constexpr uint32_t kNone = UINT32_MAX;

    enum class Kind : uint8_t { Float, Vec, Alpha, AngleShortest, Callback };

    struct TweenSlot {
        Getter getter;
        Setter setter;
        TweenAction onComplete;  // for a callback, the callback itself
        TweenValue start, end;
        const void* target = nullptr;
        float duration = 0, delay = 0, delayLeft = 0, loopTime = 0;
        float sequenceStart = 0;  // where it lies on its sequence's timeline
        int loops = 1, completedLoops = 0, id = kNoTweenId;
        uint32_t generation = 1;
        uint32_t parent = kNone, next = kNone, prev = kNone;  // sequence and siblings
        Kind kind = Kind::Float;
        Ease ease = kDefaultEase;
        LoopType loopType = LoopType::Restart;
        bool alive = false, started = false, paused = false, unscaled = false;
        bool passDone = false;  // reached its end (or, played backwards, its start) this loop
    };
    struct SequenceSlot {
        TweenAction onComplete;
        const void* target = nullptr;
        float length = 0, delay = 0, delayLeft = 0, passTime = 0;
        int loops = 1, completedLoops = 0, id = kNoTweenId;
        uint32_t generation = 1;
        uint32_t first = kNone, last = kNone;
        uint32_t restarts = 0;
        LoopType loopType = LoopType::Restart;
        bool alive = false, started = false, paused = false, unscaled = false;
    };

    // Defers freeing slots until no call of this class is on the stack, so that a running
    // completion action never sees its slot reused and iteration never sees the list shift.
    class Batch {
    public:
        explicit Batch(TweenEngine& e) : m_e(e) { ++m_e.m_depth; }
        ~Batch() {
            if (--m_e.m_depth == 0) m_e.Collect();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        TweenEngine& m_e;
    };

    template <class T, class G, class S>
    Tween Make(Kind kind, G getter, S setter, T end, float duration) {
        static_assert(std::is_invocable_v<G&>, "getter takes no argument");
        static_assert(std::is_invocable_v<S&, T>, "setter takes the tween's value");
        Getter g = [get = std::move(getter)]() mutable { return TweenValue::Of(T(get())); };
        Setter s = [set = std::move(setter)](const TweenValue& v) mutable { set(As<T>(v)); };
        return Create(kind, std::move(g), std::move(s), TweenValue::Of(end), duration);
    }
    template <class T>
    static T As(const TweenValue& v) {
        if constexpr (std::is_same_v<T, float>) return v.AsFloat();
        if constexpr (std::is_same_v<T, Vec2>) return v.AsVec2();
        if constexpr (std::is_same_v<T, Vec3>) return v.AsVec3();
        if constexpr (std::is_same_v<T, Color>) return v.AsColor();
    }

    Tween Create(Kind kind, Getter getter, Setter setter, TweenValue end, float duration);
    uint32_t AllocateTween();
    uint32_t AllocateSequence();
    void Grow(bool sequences);
    void Collect();
    TweenSlot* Find(const Tween& t);
    SequenceSlot* Find(const Sequence& s);
    static bool IsSequenceEntry(uint32_t entry) { return (entry & kSequenceBit) != 0; }
    static constexpr uint32_t kSequenceBit = 0x80000000u;

    // Tweens: TweenEngine.cpp.
    void StepTween(uint32_t index, float dt);
    void StartTween(TweenSlot& t);
    void Render(TweenSlot& t, int loop, float fraction);
    void RenderEnd(TweenSlot& t);
    void CompleteTween(uint32_t index);
    void FinishTween(uint32_t index, bool runCompletion);
    void EndEntry(uint32_t entry, bool complete);
    bool IsLive(uint32_t entry) const;
    int EntryId(uint32_t entry) const;
    // Ends every live entry that `match` picks. Only what runs at the call: entries that
    // completions start meanwhile are left alone.
    template <class Match>
    void EndWhere(bool complete, Match match) {
        Batch batch(*this);
        size_t count = m_active.size();
        for (size_t i = 0; i < count; ++i) {
            uint32_t entry = m_active[i];
            if (IsLive(entry) && match(entry)) EndEntry(entry, complete);
        }
    }

    // Sequences: TweenSequences.cpp.
    void AddChild(uint32_t sequence, uint32_t child, float start);
    void StepSequence(uint32_t index, float dt);
    bool RenderPass(uint32_t index);
    bool RenderForward(uint32_t index, float position);
    bool RenderBackward(uint32_t index, float position);
    void RenderChildAt(uint32_t child, float local);
    bool Interrupted(uint32_t index, uint32_t generation, uint32_t restarts) const;
    void BeginPass(SequenceSlot& s, bool rewind);
    void Rewind(SequenceSlot& s);
    void RestartSequence(uint32_t index, bool includeDelay);
    void CompleteSequence(uint32_t index);
    void FinishSequence(uint32_t index, bool runCompletion);
    bool HoldsTarget(const SequenceSlot& s, const void* target) const;

    std::deque<TweenSlot> m_tweens;  // a deque: slots never move when the pool grows
    std::deque<SequenceSlot> m_sequences;
    std::vector<uint32_t> m_freeTweens, m_freeSequences;
    std::vector<uint32_t> m_active;   // standalone tweens and sequences, in starting order
    std::vector<uint32_t> m_pending;  // ended entries whose slots are freed by Collect()
    int m_depth = 0;
    int m_liveTweens = 0;
    int m_liveSequences = 0;
    int m_growths = 0;
};

}  // namespace eng
