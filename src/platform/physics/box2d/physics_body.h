#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/physics/box2d/physics_body.h: only src/platform may include backend headers"
#endif

#include <box2d/box2d.h>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {

class Collider2D;
class Entity;
class PhysicsWorld;
class Transform;

inline b2Vec2 toB2(Vector2 v) {
  return {v.x, v.y};
}
inline Vector2 fromB2(const b2Vec2& v) {
  return {v.x, v.y};
}
inline b2BodyType toB2(BodyType type) {
  switch (type) {
    case BodyType::Dynamic:
      return b2_dynamicBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      break;
  }
  return b2_staticBody;
}

// One collider's share of a body: its fixtures, and the hierarchy stamp between the collider
// and the body entity they were built at.
struct ColliderPart {
  Collider2D* collider = nullptr;
  const Transform* transform = nullptr;  // the collider's, at hand for the per-step check
  std::vector<b2Fixture*> fixtures;
  uint64_t builtStamp = 0;
};

// A Box2D body and the entity it moves: a Rigidbody2D's, or the static body of a collider
// that has no Rigidbody2D above it.
struct PhysicsBody {
  PhysicsWorld* owner = nullptr;
  b2Body* body = nullptr;
  Entity* entity = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // none for a lone collider's body
  std::vector<ColliderPart> parts;
  // What body and transform last agreed on, so game moves are told from our own writes.
  uint64_t poseStamp = 0;
  // The body entity's descendantStamp when its parts were last checked.
  uint64_t partsStamp = 0;
  Vector2 syncedPosition;
  float syncedAngle = 0;  // degrees, unwrapped as Box2D keeps it
  Vector3 builtScale{1, 1, 1};
  float shapeMass = 0;  // the colliders' area x density
  // Where its world keeps it, so that it leaves that list at once.
  std::list<std::unique_ptr<PhysicsBody>>::iterator place;
  // Shapes joined it in a collider batch: its mass waits for the batch's end.
  bool massPending = false;

  ColliderPart* findPart(const Collider2D& collider);
  // Sets the body's mass from its fixtures and its Rigidbody2D's mass settings.
  void applyMass();
  // Gives the collider's fixtures its material; touching contacts mix it in again.
  void setMaterial(const Collider2D& collider, float density, float friction, float bounciness);

  // A Rigidbody2D's settings and motion, as Box2D keeps them; angles in degrees.
  void setType(BodyType type) { body->SetType(toB2(type)); }
  void setSimulated(bool simulated) { body->SetEnabled(simulated); }
  Vector2 velocity() const { return fromB2(body->GetLinearVelocity()); }
  void setVelocity(Vector2 velocity) { body->SetLinearVelocity(toB2(velocity)); }
  float angularVelocity() const { return body->GetAngularVelocity() * kRadToDeg; }
  void setAngularVelocity(float degreesPerSecond) {
    body->SetAngularVelocity(degreesPerSecond * kDegToRad);
  }
  void setGravityScale(float scale) { body->SetGravityScale(scale); }
  void setLinearDrag(float drag) { body->SetLinearDamping(drag); }
  void setAngularDrag(float drag) { body->SetAngularDamping(drag); }
  void setFreezeRotation(bool freeze) { body->SetFixedRotation(freeze); }
  void setAllowSleep(bool allow) { body->SetSleepingAllowed(allow); }
  bool isAwake() const { return body->IsAwake(); }
  void wakeUp() { body->SetAwake(true); }
};

// The newest change stamp from this transform up to its root: it rises whenever any of them
// changes, since stamps come from one rising counter.
uint64_t hierarchyStamp(const Transform& transform);
// The same over the transforms from `from` up to, not including, `ancestor`; nothing when
// `ancestor` is not above `from` (or is `from` itself, which gives 0).
std::optional<uint64_t> stampBelow(const Transform& from, const Transform& ancestor);

}  // namespace platform
