/*
 * Builds and steers a timeline through a small handle. Each call asks the engine for the slot
 * behind the handle and gives up quietly when there is none; the builder calls return the handle
 * again, so they chain. Tweens and callbacks both reach the timeline through Insert, which hands
 * the child to the engine and stretches the length that the next append starts from. Restarting
 * and ending are passed on to the engine.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/TweenEngine.h"

namespace eng {

// Layout calls change nothing once the sequence has started, and take only tweens that are
// still waiting to start and belong to no other sequence.

Sequence Sequence::Append(Tween tween) const {
    auto* s = m_engine ? m_engine->Find(*this) : nullptr;
    if (s) Insert(s->length, tween);
    return *this;
}

// With time 2 and a tween of delay 0.5, duration 1 and 3 loops, the child starts at 2.5, spans 3
// and brings the length to at least 5.5.
Sequence Sequence::Insert(float time, Tween tween) const {
    auto* s = m_engine ? m_engine->Find(*this) : nullptr;
    auto* t = m_engine ? m_engine->Find(tween) : nullptr;
    // Once a delay has begun to count down, delayLeft differs from delay, so such a tween is
    // refused although it has not started.
    if (!s || !t || s->started || t->started || t->parent != TweenEngine::kNone ||
        t->delayLeft != t->delay) {
        return *this;
    }
    float start = time + t->delay;
    m_engine->AddChild(m_slot, tween.m_slot, start);
    float span = t->duration > 0 ? t->duration * static_cast<float>(t->loops) : 0;
    // A tween placed early may end before what is already there, so the length never shrinks.
    s->length = std::max(s->length, start + span);
    return *this;
}

Sequence Sequence::AppendCallback(TweenAction callback) const {
    auto* s = m_engine ? m_engine->Find(*this) : nullptr;
    if (s) InsertCallback(s->length, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float time, TweenAction callback) const {
    auto* s = m_engine ? m_engine->Find(*this) : nullptr;
    // Tested before Call makes its tween: one that Insert then refused would stay in the run list
    // and fire on its own.
    if (!s || s->started) return *this;
    Insert(time, m_engine->Call(0, std::move(callback)));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    auto* s = m_engine ? m_engine->Find(*this) : nullptr;
    // A gap needs no entry of its own; moving the end is enough, as the next append starts there.
    if (s && !s->started) s->length += seconds;
    return *this;
}

Sequence Sequence::SetDelay(float seconds) const {
    auto* s = m_engine ? m_engine->Find(*this) : nullptr;
    if (s && !s->started) s->delay = s->delayLeft = seconds;
    return *this;
}

Sequence Sequence::SetLoops(int loops, LoopType type) const {
    auto* s = m_engine ? m_engine->Find(*this) : nullptr;
    if (s && !s->started) {
        s->loops = loops == kEndless || loops >= 1 ? loops : 1;
        s->loopType = type;
    }
    return *this;
}

Sequence Sequence::SetId(int id) const {
    if (auto* s = m_engine ? m_engine->Find(*this) : nullptr) s->id = id;
    return *this;
}

Sequence Sequence::SetTarget(const void* target) const {
    if (auto* s = m_engine ? m_engine->Find(*this) : nullptr) s->target = target;
    return *this;
}

Sequence Sequence::OnComplete(TweenAction action) const {
    if (auto* s = m_engine ? m_engine->Find(*this) : nullptr) s->onComplete = std::move(action);
    return *this;
}

Sequence Sequence::SetUnscaledTime(bool unscaled) const {
    if (auto* s = m_engine ? m_engine->Find(*this) : nullptr) s->unscaled = unscaled;
    return *this;
}

void Sequence::Pause() const {
    if (auto* s = m_engine ? m_engine->Find(*this) : nullptr) s->paused = true;
}

void Sequence::Play() const {
    if (auto* s = m_engine ? m_engine->Find(*this) : nullptr) s->paused = false;
}

void Sequence::Restart(bool includeDelay) const {
    if (m_engine && m_engine->Find(*this)) m_engine->RestartSequence(m_slot, includeDelay);
}

void Sequence::Kill(bool complete) const {
    if (!m_engine || !m_engine->Find(*this)) return;
    TweenEngine::Batch batch(*m_engine);
    // Tween and sequence slots are numbered separately, so the top bit tells EndEntry which pool
    // the index belongs to.
    m_engine->EndEntry(m_slot | TweenEngine::kSequenceBit, complete);
}

bool Sequence::IsActive() const {
    return m_engine && m_engine->Find(*this);
}

bool Sequence::IsPlaying() const {
    auto* s = m_engine ? m_engine->Find(*this) : nullptr;
    return s && !s->paused;
}

float Sequence::duration() const {
    auto* s = m_engine ? m_engine->Find(*this) : nullptr;
    return s ? s->length : 0;
}

int Sequence::id() const {
    auto* s = m_engine ? m_engine->Find(*this) : nullptr;
    return s ? s->id : kNoTweenId;
}

}  // namespace eng
