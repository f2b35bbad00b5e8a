#include "engine/ui/Button.h"

namespace eng {

void Button::Click() {
    if (!interactable() || !isActiveAndEnabled()) return;
    // An action may add listeners (or load a scene): the ones there were at the click run from
    // a list of their own, so that one added meanwhile can neither run now nor move them.
    std::vector<Action> running;
    running.swap(onClick);
    for (auto& a : running) {
        if (a) a();
    }
    for (auto& added : onClick) running.push_back(std::move(added));
    onClick.swap(running);
}

void Button::PointerUp(Vec2 screen, bool over) {
    bool wasPressed = pressed();
    Selectable::PointerUp(screen, over);
    if (wasPressed && over) Click();
}

}  // namespace eng
