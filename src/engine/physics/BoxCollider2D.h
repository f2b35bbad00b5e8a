#pragma once
// A rectangle of the given size centred on the collider's offset.

#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    const char* TypeName() const override { return "BoxCollider2D"; }
    Vec2 size() const { return m_size; }
    void SetSize(Vec2 size);

protected:
    void BuildGeometry(ColliderGeometry& out) const override;

private:
    Vec2 m_size{1, 1};
};

}  // namespace eng
