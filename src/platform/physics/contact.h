#pragma once

#include "platform/core/math.h"

namespace platform {

class Entity;
class Collider2D;
class Rigidbody2D;

// What a component learns of a contact between solid colliders. Delivered after the physics
// step, to both parties, each seeing the other.
struct Collision2D {
  // The entity carrying the other body, or the other collider's own entity when it has none.
  Entity* other = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  Collider2D* ownCollider = nullptr;
  Vector2 point;   // a world point of the contact
  Vector2 normal;  // from this party towards the other
  Vector2 relativeVelocity;
};

}  // namespace platform
