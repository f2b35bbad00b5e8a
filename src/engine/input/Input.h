#pragma once
// Pointer, touch and scroll state for one frame. The platform layer (SDL events) and scripts feed
// it events; game code reads the frame's state. Screen positions are pixels with the origin at
// the top left of the window.
//
// The primary pointer is the mouse's left button or the first finger on the screen; touches are
// the fingers only, so a pinch needs two real touches.

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int64_t fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};  // movement since the last frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

// What a pointer handler of a component receives.
struct PointerEvent {
    Vec2 screenPosition{};
    Vec2 worldPosition{};
};

class Input {
public:
    static constexpr int kMaxTouches = 10;

    // Feeding, between frames.
    void MouseDown(Vec2 screen);
    void MouseMove(Vec2 screen);
    void MouseUp(Vec2 screen);
    void FingerDown(int64_t finger, Vec2 screen);
    void FingerMove(int64_t finger, Vec2 screen);
    void FingerUp(int64_t finger, Vec2 screen);
    void Scroll(float steps);

    // Turns the events fed since the last frame into this frame's state.
    void BeginFrame();

    // The primary pointer.
    bool pointerDown() const { return m_downThisFrame; }  // went down this frame
    bool pointerHeld() const { return m_held; }
    bool pointerUp() const { return m_upThisFrame; }      // went up this frame
    Vec2 pointerPosition() const { return m_position; }

    int touchCount() const { return m_touchCount; }
    const Touch& GetTouch(int i) const { return m_touches[static_cast<size_t>(i)]; }
    // Scroll steps of this frame (positive away from the user).
    float scrollDelta() const { return m_scroll; }

private:
    struct FingerState {
        bool used = false;
        bool down = false;
        bool endedThisFrame = false;
        bool beganThisFrame = false;
        int64_t id = 0;
        Vec2 position{};
        Vec2 lastFramePosition{};
    };
    FingerState* FindFinger(int64_t id);
    void PrimaryDown(Vec2 p);
    void PrimaryUp(Vec2 p);

    // Pending, fed between frames.
    bool m_pendingDown = false;
    bool m_pendingUp = false;
    bool m_mouseHeld = false;
    int64_t m_primaryFinger = -1;
    float m_pendingScroll = 0;
    Vec2 m_pendingPosition{};

    // This frame.
    bool m_downThisFrame = false;
    bool m_upThisFrame = false;
    bool m_held = false;
    Vec2 m_position{};
    float m_scroll = 0;
    std::array<FingerState, kMaxTouches> m_fingers{};
    std::array<Touch, kMaxTouches> m_touches{};
    int m_touchCount = 0;
};

}  // namespace eng
