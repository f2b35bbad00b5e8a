#pragma once
// The root of a screen-space UI. Its children lay out in canvas units of a reference
// resolution; the scale factor blends between fitting the width and fitting the height
// (logarithmically, so 16:9, 16:10 and 19.5:9 screens all keep their proportions).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas : public Component {
public:
    const char* TypeName() const override { return "Canvas"; }

    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;  // 0 fits the width, 1 the height
    int sortingOrder = 0;             // canvases draw lowest first; higher ones take pointers first

    float ScaleFactor(Vec2 screen) const;
    // The whole screen in canvas units.
    Vec2 Size(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
