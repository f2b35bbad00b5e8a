/*
 * Changes and queries one tween through its handle, writing straight into the engine's slot, so a
 * new setting counts from the next step. Delay and loops are locked once the tween has started or
 * joined a sequence; the other setters stay open. A tween inside a sequence also leaves ending and
 * the playing state to that sequence.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenEngine.h"

namespace eng {

// Each call finds its slot afresh; a stale handle finds none and does nothing.

Tween Tween::SetDelay(float seconds) const {
    auto* t = m_engine ? m_engine->Find(*this) : nullptr;
    // Inside a sequence the delay is already part of the child's place on the timeline. Before the
    // start, a new delay counts in full again: with 0.3 seconds left, SetDelay(2) waits 2 more.
    if (t && !t->started && t->parent == TweenEngine::kNone) t->delay = t->delayLeft = seconds;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    auto* t = m_engine ? m_engine->Find(*this) : nullptr;
    if (t && !t->started && t->parent == TweenEngine::kNone) {
        // A count below 1 that is not kEndless becomes 1.
        t->loops = loops == kEndless || loops >= 1 ? loops : 1;
        t->loopType = type;
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (auto* t = m_engine ? m_engine->Find(*this) : nullptr) t->ease = ease;
    return *this;
}

Tween Tween::SetId(int id) const {
    if (auto* t = m_engine ? m_engine->Find(*this) : nullptr) t->id = id;
    return *this;
}

Tween Tween::SetTarget(const void* target) const {
    if (auto* t = m_engine ? m_engine->Find(*this) : nullptr) t->target = target;
    return *this;
}

Tween Tween::OnComplete(TweenAction action) const {
    auto* t = m_engine ? m_engine->Find(*this) : nullptr;
    // A callback tween keeps its own action in onComplete, so setting a completion here would
    // replace it.
    if (t && t->kind != TweenEngine::Kind::Callback) t->onComplete = std::move(action);
    return *this;
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    if (auto* t = m_engine ? m_engine->Find(*this) : nullptr) t->unscaled = unscaled;
    return *this;
}

void Tween::Kill(bool complete) const {
    auto* t = m_engine ? m_engine->Find(*this) : nullptr;
    if (!t || t->parent != TweenEngine::kNone) return;
    TweenEngine::Batch batch(*m_engine);
    m_engine->EndEntry(m_slot, complete);
}

void Tween::Pause() const {
    if (auto* t = m_engine ? m_engine->Find(*this) : nullptr) t->paused = true;
}

void Tween::Play() const {
    if (auto* t = m_engine ? m_engine->Find(*this) : nullptr) t->paused = false;
}

bool Tween::IsActive() const {
    return m_engine && m_engine->Find(*this);
}

bool Tween::IsPlaying() const {
    auto* t = m_engine ? m_engine->Find(*this) : nullptr;
    if (!t) return false;
    // The child's own paused flag is not looked at here, so Pause on a child does not change this
    // answer.
    if (t->parent != TweenEngine::kNone) return !m_engine->m_sequences[t->parent].paused;
    return !t->paused;
}

int Tween::id() const {
    auto* t = m_engine ? m_engine->Find(*this) : nullptr;
    return t ? t->id : kNoTweenId;
}

}  // namespace eng
