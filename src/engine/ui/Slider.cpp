/*
 * Maps a pointer position to a value and the value to the fill and handle anchors. Both setters
 * pass through Fit and Layout, but only SetValue runs the listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float Slider::Fit(float v) const {
    // Sorted bounds let minValue exceed maxValue, for a slider that runs backwards.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero. From 10 to 0, a value of 2.5 gives 0.75.
    return maxValue == minValue ? 0 : Clamp01((m_value - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
    m_value = Fit(v);
    Layout();
}

void Slider::SetValue(float v) {
    float fitted = Fit(v);
    // Compared after fitting, so dragging from 2.1 to 2.3 in whole numbers stays at 2 and tells
    // nobody.
    if (fitted == m_value) return;
    m_value = fitted;
    Layout();
    std::vector<Action> actions = onValueChanged;
    for (auto& a : actions) {
        if (a) a(m_value);
    }
}

void Slider::Layout() {
    float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {t, 1};
        fillRect->anchoredPosition = {0, 0};
        fillRect->sizeDelta = {0, 0};
    }
    if (handleRect) {
        handleRect->anchorMin = {t, 0};
        handleRect->anchorMax = {t, 1};
        handleRect->anchoredPosition = {0, 0};
        // Only the height is reset; the handle keeps its own width.
        handleRect->sizeDelta.y = 0;
    }
}

void Slider::ValueAt(Vec2 screen) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || !interactable()) return;
    Rect r = rt->ScreenRect();
    if (r.width <= 0) return;
    float t = Clamp01((screen.x - r.x) / r.width);
    SetValue(Lerp(minValue, maxValue, t));
}

void Slider::PointerDown(Vec2 screen) {
    Selectable::PointerDown(screen);
    ValueAt(screen);
}

// Dragging follows the pointer even when it leaves the slider, as a thumb on a phone does.
void Slider::PointerHeld(Vec2 screen, bool over) {
    // The base call comes first because it updates the press state.
    Selectable::PointerHeld(screen, over);
    if (pressed()) ValueAt(screen);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The public bounds may have changed since the value was set; refitting here doesn't notify.
    m_value = Fit(m_value);
    Layout();
}

}  // namespace eng
