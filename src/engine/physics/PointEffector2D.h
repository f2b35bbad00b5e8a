#pragma once
// Pushes every dynamic body that overlaps the effector's area (the collider of the same object
// marked usedByEffector) away from the area's centre, once per physics step while enabled.
// A negative magnitude pulls instead.

#include <vector>

#include "engine/core/Component.h"

class b2Body;

namespace eng {

class Collider2D;

enum class EffectorForceMode { Constant, InverseLinear, InverseSquared };

class PointEffector2D : public Component {
public:
    const char* TypeName() const override { return "PointEffector2D"; }

    float forceMagnitude = 0;
    // The body's distance from the centre is multiplied by this before the falloff applies.
    float distanceScale = 1;
    EffectorForceMode forceMode = EffectorForceMode::Constant;

    // The force on a body whose centre of mass lies `distance` from the area's centre.
    float ForceAt(float distance) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Collider2D* Area() const;
    // `pushed` is scratch room of the world's, so that a push allocates nothing.
    void Apply(std::vector<b2Body*>& pushed);
    int m_index = -1;
};

}  // namespace eng
