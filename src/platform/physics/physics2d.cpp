#include "platform/physics/physics2d.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/box2d/physics_world.h"
#include "platform/physics/physics_guard.h"

namespace platform {

Physics2D::Physics2D() : world_(std::make_unique<PhysicsWorld>(gravity_)) {}

Physics2D::~Physics2D() {
  world_->releaseAll();
}

Physics2D* Physics2D::current() {
  return Engine::exists() ? Engine::current().findSystem<Physics2D>() : nullptr;
}

void Physics2D::setGravity(Vector2 gravity) {
  gravity_ = gravity;
  world_->setGravity(gravity);
}

std::optional<RaycastHit2D> Physics2D::raycast(Vector2 origin, Vector2 direction, float distance) {
  // Bodies never stand beyond the bound, so nothing out there can be hit.
  if (!finiteWithin(origin, bounds::kMaxPhysicsCoordinate) ||
      !finiteWithin(direction, std::numeric_limits<float>::max())) {
    return std::nullopt;
  }
  // Box2D asserts on a ray of zero length: one too short to leave its origin in floats is a
  // point test. (A longer ray moves at least as far as one cut to a unit.)
  if (origin + direction.normalized() * std::min(distance, 1.0f) == origin) {
    distance = 0;
  }
  return world_->raycast(origin, direction, distance);
}

Collider2D* Physics2D::overlapPoint(Vector2 point) {
  if (!finiteWithin(point, bounds::kMaxPhysicsCoordinate)) {
    return nullptr;
  }
  return world_->overlapPoint(point);
}

std::optional<RaycastHit2D> Physics2D::raycastCurrent(Vector2 origin, Vector2 direction,
                                                      float distance) {
  Physics2D* physics = current();
  return physics ? physics->raycast(origin, direction, distance) : std::nullopt;
}

Collider2D* Physics2D::overlapPointCurrent(Vector2 point) {
  Physics2D* physics = current();
  return physics ? physics->overlapPoint(point) : nullptr;
}

void Physics2D::syncTransforms() {
  world_->rehomeColliders();
  world_->syncTransforms();
}

size_t Physics2D::bodyCount() const {
  return world_->bodyCount();
}

void Physics2D::physicsStep(float fixedDeltaTime) {
  syncTransforms();
  world_->applyForces();
  world_->step(fixedDeltaTime);
  world_->writeBack();
  world_->deliverContacts();
}

void Physics2D::sceneUnloaded() {
  if (size_t kept = world_->releaseAll(); kept > 0) {
    log::warning(std::to_string(kept) +
                 " physics bodies were kept across a scene load; they have no physics now.");
  }
  world_ = std::make_unique<PhysicsWorld>(gravity_);
}

}  // namespace platform
