/*
 * Draws and hit-tests with one shared walk: canvases in sorting order, then each canvas's objects,
 * parents before children, so the last graphic visited lies on top. A press goes from the graphic
 * hit to its control, which is kept as the pressed one. Held and release events then go to that
 * control alone, wherever the pointer is, until the release or Forget ends the press.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StableSortInPlace.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {

void UiSystem::AddCanvas(Canvas& canvas) { m_canvases.push_back(&canvas); }

void UiSystem::RemoveCanvas(Canvas& canvas) {
    m_canvases.erase(std::remove(m_canvases.begin(), m_canvases.end(), &canvas), m_canvases.end());
}

void UiSystem::Forget(const Selectable& control) {
    // A later PointerHeld or PointerUp then finds nothing pressed and returns without touching the
    // control.
    if (m_pressed == &control) m_pressed = nullptr;
}

void UiSystem::SortCanvases() const {
    m_sorted.assign(m_canvases.begin(), m_canvases.end());
    // Stable, so canvases of equal order stay as they were added: orders 1, 0, 1 are visited
    // second, first, third.
    StableSortInPlace(m_sorted.begin(), m_sorted.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

template <class Visitor>
void UiSystem::VisitObject(GameObject& object, const Canvas& canvas, Visitor& visit) const {
    // An inactive object hides its whole subtree, so its descendants need no check against it.
    if (!object.activeSelf()) return;
    for (const auto& c : object.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) visit(*g, canvas);
    }
    for (Transform* child : object.transform().children()) {
        // A nested canvas is drawn in its own turn.
        if (child->gameObject().GetComponent<Canvas>()) continue;
        VisitObject(child->gameObject(), canvas, visit);
    }
}

template <class Visitor>
void UiSystem::Visit(Visitor& visit) const {
    SortCanvases();
    // Indexing, not iterators: a visit may be followed by another one that sorts again.
    for (size_t i = 0; i < m_sorted.size(); ++i) {
        Canvas* canvas = m_sorted[i];
        if (canvas->isActiveAndEnabled()) VisitObject(canvas->gameObject(), *canvas, visit);
    }
}

void UiSystem::Draw(GraphicsDevice& device) {
    Vec2 screen = m_engine.renderer->screenSize();
    auto draw = [&](Graphic& g, const Canvas& canvas) { g.DrawUi(device, canvas.ScaleFactor(screen)); };
    Visit(draw);
}

Graphic* UiSystem::Raycast(Vec2 screen) const {
    Graphic* top = nullptr;
    auto hit = [&](Graphic& g, const Canvas&) {
        if (!g.raycastTarget) return;
        RectTransform* rt = g.rectTransform();
        // No early exit: each later hit replaces the one before, which leaves the topmost.
        if (rt && rt->ScreenRect().Contains(screen)) top = &g;
    };
    Visit(hit);
    return top;
}

// The control a graphic belongs to: the nearest one on its object or above it.
Selectable* UiSystem::ControlOf(Graphic* graphic) const {
    if (!graphic) return nullptr;
    for (Transform* t = &graphic->transform(); t; t = t->parent()) {
        if (auto* s = t->gameObject().GetComponent<Selectable>(); s && s->isActiveAndEnabled())
            return s;
        // Tested after the control lookup, so a control on the canvas's own object still counts,
        // but none above it does.
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

bool UiSystem::PointerDown(Vec2 screen) {
    Graphic* hit = Raycast(screen);
    if (!hit) return false;
    Selectable* control = ControlOf(hit);
    // A graphic without a usable control still takes the pointer: nothing is pressed, yet the
    // result is true.
    m_pressed = control && control->interactable() ? control : nullptr;
    if (m_pressed) {
        auto* rect = m_pressed->gameObject().GetComponent<RectTransform>();
        m_pressArea = rect ? rect->ScreenRect() : Rect{};
        m_pressed->PointerDown(screen);
    }
    return true;
}

// A control keeps the area it had when the finger went down, so one that shrinks or moves
// under the finger as a press feedback does not lose its press.
bool UiSystem::OverPressed(Vec2 screen) const {
    // A button spanning x 100 to 200 that shrinks to 110 to 190 still counts a release at 105,
    // which the raycast alone would miss.
    return (m_pressArea.width > 0 && m_pressArea.Contains(screen)) ||
           ControlOf(Raycast(screen)) == m_pressed;
}

void UiSystem::PointerHeld(Vec2 screen) {
    if (m_pressed) m_pressed->PointerHeld(screen, OverPressed(screen));
}

void UiSystem::PointerUp(Vec2 screen) {
    if (!m_pressed) return;
    const bool over = OverPressed(screen);
    Selectable* pressed = m_pressed;
    // Cleared only after OverPressed has compared against it, but before the handler runs, so the
    // handler already finds the press ended.
    m_pressed = nullptr;
    pressed->PointerUp(screen, over);
}

std::optional<Vec2> UiSystem::ScreenCenterOf(const GameObject& object) const {
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt || !object.activeInHierarchy()) return std::nullopt;
    Canvas* canvas = rt->canvas();
    if (!canvas || !canvas->isActiveAndEnabled()) return std::nullopt;
    Rect r = rt->ScreenRect();
    return Vec2{r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace eng
