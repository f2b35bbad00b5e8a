#include "engine/ui/Button.h"

namespace eng {

void Button::Click() {
    if (!interactable() || !isActiveAndEnabled()) return;
    // An action may add listeners (or load a scene): run the ones there were at the click.
    std::vector<Action> actions = onClick;
    for (auto& a : actions) {
        if (a) a();
    }
}

void Button::PointerUp(Vec2 screen, bool over) {
    bool wasPressed = pressed();
    Selectable::PointerUp(screen, over);
    if (wasPressed && over) Click();
}

}  // namespace eng
