#pragma once
// A picture in the UI, stretched to its rectangle or nine-sliced so that its corners keep their
// size while the middle stretches. Without a sprite it is a flat colour.

#include "engine/ui/Graphic.h"

namespace eng {

struct Sprite;

class Image : public Graphic {
public:
    const char* TypeName() const override { return "Image"; }

    const Sprite* sprite = nullptr;
    bool sliced = false;
    // Left, bottom, right, top borders of the nine-slice in sprite pixels.
    float border[4] = {0, 0, 0, 0};
    bool preserveAspect = false;

    void DrawUi(GraphicsDevice& device, float canvasScale) override;
    void Prepare(GraphicsDevice& device, float canvasScale) override;

private:
    void DrawSliced(GraphicsDevice& device, void* texture, Rect r, float canvasScale, Color c);
};

}  // namespace eng
