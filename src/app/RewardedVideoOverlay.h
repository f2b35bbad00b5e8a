#pragma once
// The cover of the local rewarded video: while a video is showing it puts a full-screen panel
// over everything, with the video frame, the seconds left and a close button once the reward is
// earned; the panel takes every press, so nothing beneath it can be touched.

#include "engine/core/Component.h"

namespace eng {
class Button;
class GameObject;
class LocalRewardedVideo;
class Text;
class World;
}  // namespace eng

namespace app {

class RewardedVideoOverlay : public eng::Component {
public:
    RewardedVideoOverlay() { WantUpdates(); }
    const char* TypeName() const override { return "RewardedVideoOverlay"; }

    eng::GameObject* pantalla = nullptr;  // the whole cover, shown only while a video plays
    eng::Text* cuentaAtras = nullptr;
    eng::Button* cerrar = nullptr;

    // Makes the cover on its own canvas, drawn over every other canvas of the scene.
    static RewardedVideoOverlay& Build(eng::World& world);

    void OnUpdate() override;

private:
    eng::LocalRewardedVideo* Video() const;
};

}  // namespace app
