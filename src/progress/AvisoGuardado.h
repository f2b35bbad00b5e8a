#pragma once
// The notice that tells the player, on every screen, when what they do is not being saved: the
// data folder belongs to another copy of the game (another window, another tab), or a save could
// not be written (a folder it may not write, a full disk, no data folder at all). It is a strip
// at the top of the screen, between the corner buttons, over everything but the rewarded video's
// cover; it shows while the engine's storage says so, goes once a save gets through, and takes
// no presses.

#include "engine/core/Behaviour.h"

namespace eng {
class GameObject;
class Text;
class World;
}  // namespace eng

class AvisoGuardado : public eng::Behaviour {
public:
    const char* TypeName() const override { return "AvisoGuardado"; }

    eng::GameObject* franja = nullptr;  // the strip, shown only while saving fails
    eng::Text* texto = nullptr;

    // Makes the notice on a canvas of its own, drawn over the scene's other canvases.
    static AvisoGuardado& Crear(eng::World& world);

    AvisoGuardado() { WantUpdates(); }
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;
};
