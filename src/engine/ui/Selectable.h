#pragma once
// A UI control that takes the pointer: it can be switched off (`interactable`), and shows its
// state on a target graphic: normal, pressed (darker, a little smaller) or disabled (greyed).
// Listeners of `onHeld` hear when it starts and stops being held down under a finger, for a
// press feedback of their own.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Graphic;

class Selectable : public Component {
public:
    // Room for the one listener every control gets, its press feedback, which a control first
    // shown in play (the level-end buttons) adds only then.
    Selectable() {
        WantUpdates();
        onHeld.reserve(1);
    }

    // The graphic that shows the state; by default the one on this object.
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.55f, 0.55f, 0.55f, 0.6f};
    float pressedScale = 0.94f;
    // How much bigger the target is drawn on top of its state's look (a pulse inviting a press);
    // what the pointer hits stays the same.
    float lookScale = 1;

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on);
    bool pressed() const { return m_pressed; }
    // Pressed with the finger still on it.
    bool held() const { return m_pressed && m_over; }

    // Runs with true when a finger goes down on the interactable control, and with false when
    // it comes up, slides off the control or the control stops taking presses; a finger that
    // slides back on while still down holds it again. Calls always alternate, true first.
    using HeldAction = std::function<void(bool held)>;
    std::vector<HeldAction> onHeld;
    void AddHeldListener(HeldAction action) { onHeld.push_back(std::move(action)); }

    // From the UI system; `over` says whether the pointer is still over this control.
    virtual void PointerDown(Vec2 screen);
    virtual void PointerHeld(Vec2 screen, bool over);
    virtual void PointerUp(Vec2 screen, bool over);

    void OnUpdate() override { ApplyLook(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyLook();
    Graphic* Target();

private:
    // Sets the press state and tells the listeners when `held()` changed.
    void SetPress(bool pressed, bool over);

    bool m_interactable = true;
    bool m_pressed = false;
    bool m_over = false;
    bool m_toldHeld = false;
};

}  // namespace eng
