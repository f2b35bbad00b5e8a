#pragma once
// The press feedback of a button: it shrinks under the finger and comes back when the finger
// is lifted or slides off, through the menu's `ZoomBoton`. It takes the place of the control's
// own small shrink, and answers while the game is paused as well.

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

class ZoomAlPulsar : public eng::Behaviour {
public:
    const char* TypeName() const override { return "ZoomAlPulsar"; }

    // Hooks itself to the button (or other control) on its own object.
    void OnCreate() override;

private:
    void Zoom();

    eng::Tween m_zoom;
};
