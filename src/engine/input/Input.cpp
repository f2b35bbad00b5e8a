/*
 * Collects mouse, finger and scroll events between frames and turns them into one steady state per
 * frame. The feeding calls write pending fields and finger slots, and BeginFrame then publishes
 * them, so readers see no change from these events until it runs. Mouse and fingers share one
 * primary pointer through PrimaryDown and PrimaryUp, while touches come from the finger slots
 * alone.
 */
#include "engine/input/Input.h"

namespace eng {

void Input::PrimaryDown(Vec2 p) {
    m_pendingDown = true;
    m_pendingPosition = p;
}

void Input::PrimaryUp(Vec2 p) {
    m_pendingUp = true;
    m_pendingPosition = p;
}

void Input::MouseDown(Vec2 screen) {
    m_mouseHeld = true;
    PrimaryDown(screen);
}

void Input::MouseMove(Vec2 screen) {
    // While a finger is primary, mouse motion must not drag the pointer away from it.
    if (m_primaryFinger < 0) m_pendingPosition = screen;
}

void Input::MouseUp(Vec2 screen) {
    if (!m_mouseHeld) return;
    m_mouseHeld = false;
    PrimaryUp(screen);
}

Input::FingerState* Input::FindFinger(int64_t id) {
    for (auto& f : m_fingers) {
        if (f.used && f.id == id) return &f;
    }
    return nullptr;
}

void Input::FingerDown(int64_t finger, Vec2 screen) {
    // A repeated down for a tracked finger is ignored; a new finger is dropped when all slots are
    // taken.
    if (FindFinger(finger)) return;
    for (auto& f : m_fingers) {
        if (f.used) continue;
        f = FingerState{true, true, false, true, finger, screen, screen};
        if (m_primaryFinger < 0 && !m_mouseHeld) {
            m_primaryFinger = finger;
            PrimaryDown(screen);
        }
        return;
    }
}

void Input::FingerMove(int64_t finger, Vec2 screen) {
    FingerState* f = FindFinger(finger);
    if (!f || !f->down) return;
    f->position = screen;
    if (finger == m_primaryFinger) m_pendingPosition = screen;
}

void Input::FingerUp(int64_t finger, Vec2 screen) {
    FingerState* f = FindFinger(finger);
    if (!f || !f->down) return;
    f->position = screen;
    // The slot stays used so that BeginFrame can still report the touch before freeing it.
    f->down = false;
    f->endedThisFrame = true;
    if (finger == m_primaryFinger) {
        // Fingers still down don't inherit the role; the next new press can take it.
        m_primaryFinger = -1;
        PrimaryUp(screen);
    }
}

void Input::Scroll(float steps) { m_pendingScroll += steps; }

void Input::BeginFrame() {
    m_position = m_pendingPosition;
    m_downThisFrame = m_pendingDown;
    m_upThisFrame = m_pendingUp;
    // A press and release fed in one frame show as a press now and a release next frame, so
    // that a quick tap is still seen as held for one frame.
    if (m_pendingDown && m_pendingUp) {
        m_upThisFrame = false;
        // Kept pending for the next call: frame 1 gives down and held, frame 2 gives up and not
        // held.
        m_pendingUp = true;
        m_held = true;
    } else {
        m_pendingUp = false;
        if (m_downThisFrame) m_held = true;
        if (m_upThisFrame) m_held = false;
    }
    m_pendingDown = false;
    m_scroll = m_pendingScroll;
    m_pendingScroll = 0;

    m_touchCount = 0;
    for (auto& f : m_fingers) {
        if (!f.used) continue;
        Touch& t = m_touches[static_cast<size_t>(m_touchCount++)];
        t.fingerId = f.id;
        t.position = f.position;
        // A new touch has no earlier frame to measure from, so its movement is zero.
        t.deltaPosition = f.beganThisFrame ? Vec2{} : f.position - f.lastFramePosition;
        t.phase = f.beganThisFrame ? TouchPhase::Began
                  : !f.down        ? TouchPhase::Ended
                  : t.deltaPosition == Vec2{} ? TouchPhase::Stationary
                                              : TouchPhase::Moved;
        f.lastFramePosition = f.position;
        f.beganThisFrame = false;
        if (!f.down) f.used = false;  // an ended touch is reported for one frame
    }
}

}  // namespace eng
