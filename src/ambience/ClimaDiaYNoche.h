#pragma once
// Day-night and snow for a scene's background: tints the background picture and the ground
// shapes' shared material along one day's gradient, for ever, and covers the ground shapes
// with snow while the current level lies on a winter map. What starts them is set in the scene:
// `cicloDiaYNoche` runs the day from the moment the object is enabled, and the snow follows
// the current level number from frame to frame (so a next level in the same scene sees it).
// A tween clean-up of a restart removes endless tweens: the day picks up again from dawn.

#include <vector>

#include "ambience/GradienteColor.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace eng {
class Renderable;
class SpriteRenderer;
}  // namespace eng

class ClimaDiaYNoche : public eng::Behaviour {
public:
    ClimaDiaYNoche() { WantUpdates(); }
    const char* TypeName() const override { return "ClimaDiaYNoche"; }

    GradienteColor diaYnocheColor;
    float duracionDiaYNoche = 120;
    eng::SpriteRenderer* fondo = nullptr;
    eng::Renderable* spriteShapeRenderer = nullptr;  // its shared material takes tint and snow

    bool cicloDiaYNoche = false;
    std::vector<int> mapasConNieve;  // maps (from 0) whose levels are snowed on

    // Declared with the weather; they change nothing.
    void RotacionSolyLuna() {}
    void ParticulasClima() {}
    void NubesDinamicas() {}

    // Whether the current level (LevelManager::nivel) lies on a winter map.
    bool NivelConNieve() const;

    void OnEnable() override;
    void OnStart() override {}
    void OnUpdate() override;

private:
    void DiaYNoche();
    void Nieve();
    void QuitarNieve();

    bool m_nieve = false;
    eng::Tween m_diaFondo;
    eng::Tween m_diaSuelo;
};
