#pragma once
// A horizontal value control between a minimum and a maximum. Setting the value (by code or by
// dragging along the slider) tells the listeners when it changes; the fill and the handle follow.

#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

class RectTransform;

class Slider : public Selectable {
public:
    using Action = std::function<void(float)>;
    const char* TypeName() const override { return "Slider"; }

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    std::vector<Action> onValueChanged;
    // Stretched from the left to the value, and placed at the value; either may be null.
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;

    float value() const { return m_value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;

    void PointerDown(Vec2 screen) override;
    void PointerHeld(Vec2 screen, bool over) override;

protected:
    void OnEnable() override;

private:
    float Fit(float v) const;
    void ValueAt(Vec2 screen);
    void Layout();

    float m_value = 0;
};

}  // namespace eng
