#include "menu/ZoomAlPulsar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "menu/LevelManager.h"

void ZoomAlPulsar::OnCreate() {
    auto* control = gameObject().GetComponent<eng::Selectable>();
    if (!control) return;
    control->pressedScale = 1;
    control->AddHeldListener([this](bool) { Zoom(); });
}

// ZoomBoton turns by the scale it finds, so a zoom still under way ends first: a quick second
// press then still shrinks the button instead of leaving it small after the release.
void ZoomAlPulsar::Zoom() {
    m_zoom.Kill(true);
    m_zoom = LevelManager::ZoomBoton(gameObject());
}
