#include "platform/physics/box2d/physics_body.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {

ColliderPart* PhysicsBody::findPart(const Collider2D& collider) {
  auto found = std::find_if(parts.begin(), parts.end(),
                            [&](const ColliderPart& part) { return part.collider == &collider; });
  return found == parts.end() ? nullptr : &*found;
}

void PhysicsBody::applyMass() {
  b2MassData total{};
  // b2Vec2's default constructor leaves it uninitialised, even under {}.
  total.center.SetZero();
  for (const ColliderPart& part : parts) {
    for (const b2Fixture* fixture : part.fixtures) {
      b2MassData shape;
      fixture->GetMassData(&shape);
      total.mass += shape.mass;
      total.center += shape.mass * shape.center;
      total.I += shape.I;
    }
  }
  if (total.mass > 0) {
    total.center *= 1.0f / total.mass;
  }
  shapeMass = total.mass;
  if (!rigidbody || body->GetType() != b2_dynamicBody) {
    return;
  }
  if (!rigidbody->useAutoMass()) {
    // A set mass keeps the shapes' spread of inertia, scaled to that mass.
    float scale = total.mass > 0 ? rigidbody->mass() / total.mass : 0.0f;
    total.mass = rigidbody->mass();
    total.I *= scale;
  }
  // Box2D requires a positive inertia about the centre; a shape too small to give one
  // cannot turn.
  float centerInertia = total.I - total.mass * b2Dot(total.center, total.center);
  if (!(centerInertia > total.I * 1e-5f)) {
    total.I = 0;
  }
  body->SetMassData(&total);
}

void PhysicsBody::setMaterial(const Collider2D& collider, float density, float friction,
                              float bounciness) {
  for (b2Fixture* fixture : findPart(collider)->fixtures) {
    fixture->SetDensity(density);
    fixture->SetFriction(friction);
    fixture->SetRestitution(bounciness);
  }
  // Touching contacts mixed the old values when they began.
  for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
    edge->contact->ResetFriction();
    edge->contact->ResetRestitution();
  }
}

uint64_t hierarchyStamp(const Transform& transform) {
  uint64_t stamp = 0;
  for (const Transform* t = &transform; t; t = t->parent()) {
    stamp = std::max(stamp, t->changeStamp());
  }
  return stamp;
}

std::optional<uint64_t> stampBelow(const Transform& from, const Transform& ancestor) {
  uint64_t stamp = 0;
  for (const Transform* t = &from; t != &ancestor; t = t->parent()) {
    if (!t) {
      return std::nullopt;
    }
    stamp = std::max(stamp, t->changeStamp());
  }
  return stamp;
}

}  // namespace platform
