/*
 * Works out the screen point at which a press would reach a given object, or the reason why it
 * would not. TapPoint finds the point, tests it against the screen, casts it into the UI and then
 * looks for a control that refuses presses; the first test to fail ends the search. During a
 * demonstration the question goes to Demostracion instead.
 */
#include "app/TapTarget.h"

#include <cstdio>

#include "app/Demostracion.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace app {

namespace {

bool Within(const eng::GameObject& object, const eng::GameObject& ancestor) {
    return &object == &ancestor || object.transform().IsChildOf(ancestor.transform());
}

std::string Where(eng::Vec2 at, eng::Vec2 screen) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f) of a %.0fx%.0f screen", at.x, at.y, screen.x,
                  screen.y);
    return text;
}

std::string Quoted(const eng::GameObject& o) { return "\"" + o.name + "\""; }

}  // namespace

std::optional<eng::Vec2> TapPoint(eng::Engine& engine, const eng::GameObject& target,
                                  std::string* why) {
    auto fail = [why](const std::string& what) -> std::optional<eng::Vec2> {
        if (why) *why = what;
        return std::nullopt;
    };
    if (!target.activeInHierarchy()) return fail(Quoted(target) + " is not shown");
    // The player's hands are off the game while a demonstration plays.
    if (Demostracion::actual && Demostracion::actual->jugando()) {
        return Demostracion::actual->PuntoDeToque(target, why);
    }
    const std::optional<eng::Vec2> ui = engine.ui->ScreenCenterOf(target);
    // An object without a UI centre is taken as a world object and its position is projected.
    const eng::Vec2 at = ui ? *ui : engine.renderer->WorldToScreen(target.transform().position().xy());
    const eng::Vec2 screen = engine.renderer->screenSize();
    // Zero is inside and the width is not: on a screen 1280 wide, x may run from 0 to just under
    // 1280.
    if (at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y)
        return fail(Quoted(target) + " is off the screen: its point lies at " + Where(at, screen));
    const eng::Graphic* top = engine.ui->Raycast(at);
    if (!ui) {
        // The UI takes the pointer before the world does.
        if (top) return fail(Quoted(target) + " is covered by " + Quoted(top->gameObject()));
        return at;
    }
    if (!top) return fail("nothing at the centre of " + Quoted(target) + " takes a press");
    if (!Within(top->gameObject(), target))
        return fail(Quoted(target) + " is covered by " + Quoted(top->gameObject()));
    // Climbs from the graphic that was hit towards the target. The first active control on the way
    // decides; with none, the tap is allowed. Controls above the target play no part.
    for (const eng::Transform* t = &top->transform(); t; t = t->parent()) {
        const auto* control = t->gameObject().GetComponent<eng::Selectable>();
        if (control && control->isActiveAndEnabled()) {
            if (!control->interactable())
                return fail(Quoted(t->gameObject()) + " is not interactable");
            break;
        }
        if (&t->gameObject() == &target) break;
    }
    return at;
}

}  // namespace app
