#pragma once
// What a behaviour learns when a solid collider of its object starts touching another one.

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Contact2D {
    Collider2D* collider = nullptr;        // the receiving side's collider
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;      // null for a static collider
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* otherObject = nullptr;     // the object of otherCollider
    Vec2 point;                            // first manifold point, world space
    Vec2 normal;                           // from the receiving side toward the other
    // Velocity of the other body relative to the receiving one at the contact point, taken
    // before the step's solver resolved the hit: its squared length is the hit's strength.
    Vec2 relativeVelocity;
};

}  // namespace eng
