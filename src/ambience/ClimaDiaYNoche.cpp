#include "ambience/ClimaDiaYNoche.h"

#include <algorithm>

#include "Reglas.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "menu/LevelManager.h"

namespace {
int Propiedad(const char* nombre) { return eng::Material::PropertyToId(nombre); }
}  // namespace

bool ClimaDiaYNoche::NivelConNieve() const {
    if (LevelManager::nivel < 1) return false;
    const int mapa = (LevelManager::nivel - 1) / reglas::niveles::kPorMapa;
    return std::find(mapasConNieve.begin(), mapasConNieve.end(), mapa) != mapasConNieve.end();
}

void ClimaDiaYNoche::OnEnable() {
    if (cicloDiaYNoche) DiaYNoche();
    // The ground material is shared across scenes: a scene that starts off a winter map must
    // not inherit the last scene's snow.
    m_nieve = NivelConNieve();
    if (m_nieve) {
        Nieve();
    } else {
        QuitarNieve();
    }
}

void ClimaDiaYNoche::OnUpdate() {
    // Both tweens must be gone: starting again while one still ran would put a second tween on the
    // same colour.
    if (cicloDiaYNoche && !m_diaFondo.IsActive() && !m_diaSuelo.IsActive()) DiaYNoche();
    const bool nieve = NivelConNieve();
    if (nieve == m_nieve) return;
    m_nieve = nieve;
    if (nieve) {
        Nieve();
    } else {
        QuitarNieve();
    }
}

// The day takes the tween library's default easing, as every tween that names none.
void ClimaDiaYNoche::DiaYNoche() {
    eng::TweenEngine& tweens = engine().tweens;
    // The tweens keep a pointer to the member, not a copy, so this component must outlive them.
    const GradienteColor* gradiente = &diaYnocheColor;
    if (eng::SpriteRenderer* f = fondo) {
        m_diaFondo = tweens.To([] { return 0.0f; }, [f, gradiente](float t) { f->SetColor(gradiente->Evaluate(t)); },
                  1.0f, duracionDiaYNoche)
            .SetLoops(eng::kEndless)
            .SetTarget(&gameObject());
    }
    if (eng::Material* m = spriteShapeRenderer ? spriteShapeRenderer->material : nullptr) {
        const int id = Propiedad("_ColorDiaYNoche");
        m_diaSuelo = tweens.To([] { return 0.0f; },
                  [m, id, gradiente](float t) { m->SetColor(id, gradiente->Evaluate(t)); }, 1.0f,
                  duracionDiaYNoche)
            .SetLoops(eng::kEndless)
            .SetTarget(&gameObject());
    }
}

void ClimaDiaYNoche::Nieve() {
    eng::Material* m = spriteShapeRenderer ? spriteShapeRenderer->material : nullptr;
    if (!m) return;
    const int id = Propiedad("_SnowAmount");
    // Starts from the material's present amount, so the snow builds up from there over a second,
    // whereas QuitarNieve clears it at once.
    engine()
        .tweens.To([m, id] { return m->GetFloat(id); }, [m, id](float v) { m->SetFloat(id, v); }, 1.0f,
                   1.0f)
        .SetTarget(&gameObject());
}

void ClimaDiaYNoche::QuitarNieve() {
    if (eng::Material* m = spriteShapeRenderer ? spriteShapeRenderer->material : nullptr) {
        m->SetFloat(Propiedad("_SnowAmount"), 0);
    }
}
