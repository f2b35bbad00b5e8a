#pragma once
// The base of everything a camera draws in the world: a drawing order, a layer for the cameras'
// culling masks and an optional material. Renderers draw sorted by sortingOrder, then by z
// (farther first), then by creation.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

namespace eng {

class DrawContext;
class Material;
struct Sprite;

class Renderable : public Component {
public:
    Renderable();
    int sortingOrder = 0;
    int layer = 0;               // 0..31, tested against a camera's culling mask
    Material* material = nullptr;  // shared; owned by the content or the scene

    virtual void Draw(DrawContext& context) = 0;
    // Every picture it may draw (its material's too), for a window to ready them before play.
    virtual void ForEachSprite(const std::function<void(const Sprite*)>& visit) const;
    uint64_t serial() const { return m_serial; }

protected:
    // Renderers that override these must call them: they register with the renderer.
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t m_serial;
};

}  // namespace eng
