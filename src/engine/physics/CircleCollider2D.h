#pragma once
// A circle about the collider's offset; its radius may change every frame while the body lives.

#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    const char* TypeName() const override { return "CircleCollider2D"; }
    float radius() const { return m_radius; }
    void SetRadius(float radius);

protected:
    void BuildGeometry(ColliderGeometry& out) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace eng
