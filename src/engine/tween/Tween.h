#pragma once
// A handle to one tween in the engine's pool. It stays safe to use after the tween has ended
// and its slot was reused: every call on a stale handle does nothing.
//
//   engine().tweens.To([this] { return m_size; }, [this](float s) { m_size = s; }, 12.f, 1.5f)
//       .SetDelay(0.5f).SetEase(eng::Ease::Linear).OnComplete([this] { OnZoomed(); });

#include <cstdint>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace eng {

class TweenEngine;

class Tween {
public:
    Tween() = default;

    // Timing can be set until the tween starts (its delay counts as not started).
    Tween SetDelay(float seconds) const;
    // `loops` plays (kEndless for ever); with Yoyo, 2 loops means there and back.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetEase(Ease ease) const;
    Tween SetId(int id) const;
    // The object the tween animates: TweenEngine::KillTarget(target) kills it.
    Tween SetTarget(const void* target) const;
    // Runs once, after the last loop, or when the tween is completed early.
    Tween OnComplete(TweenAction action) const;
    // Unscaled tweens run on with the frames while the time scale is 0.
    Tween SetUnscaledTime(bool unscaled = true) const;

    // Ends the tween; with `complete` it first jumps to its end value and runs its completion
    // (an endless tween has no end: it is only removed). A tween that was put into a sequence
    // is ended only with its sequence.
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;
    bool IsActive() const;
    bool IsPlaying() const;
    int id() const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenEngine;
    friend class Sequence;
    Tween(TweenEngine* engine, uint32_t slot, uint32_t generation)
        : m_engine(engine), m_slot(slot), m_generation(generation) {}

    TweenEngine* m_engine = nullptr;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

}  // namespace eng
