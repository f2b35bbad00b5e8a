#include "ambience/NieveColinas.h"

#include "ambience/ClimaDiaYNoche.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

void NieveColinas::OnUpdate() {
    if (!clima || !colinas) return;
    const float nieve = clima->NivelConNieve() ? 1.0f : 0.0f;
    colinas->SetFloat(colinas->blendProperty, nieve);
    if (base) base->SetColor(eng::Lerp(kVerdeColinas, kNieveColinas, nieve));
}
