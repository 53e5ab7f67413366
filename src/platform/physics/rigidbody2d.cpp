/*
 * Keeps a rigid body's settings and motion on the component and mirrors them to the physics body
 * while one exists. Setters store first and forward only if body_ is set, so values given
 * beforehand are not lost. Velocities are read from the live body when there is one and from the
 * stored copy otherwise. Forces wait here until the physics step collects them.
 */
#include "platform/physics/rigidbody2d.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/physics/box2d/physics_body.h"
#include "platform/physics/box2d/physics_world.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics_guard.h"

namespace platform {
namespace {

// Box2D treats a mass of zero or less as 1; a tiny floor keeps the meaning of small masses.
constexpr float kMinMass = 1e-4f;

}  // namespace

void Rigidbody2D::onEnable() {
  Physics2D* physics = Physics2D::current();
  if (!physics) {
    if (!warnedNoPhysics_) {
      warnedNoPhysics_ = true;
      log::warning("The Rigidbody2D of '" + entity().name() +
                   "' has no physics: no Physics2D system runs.");
    }
    return;
  }
  physics->backend().addRigidbody(*this);
}

void Rigidbody2D::onDisable() {
  if (body_) {
    body_->owner->removeRigidbody(*this);
  }
}

// Must run while body_ is still set: it copies the live motion into the fields that the getters
// fall back on without a body. Later it would only copy the fields onto themselves.
void Rigidbody2D::rememberMotion() {
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
}

// Empties the sum as it returns it, so an added force acts in one step only, unlike the constant
// force, which stays.
Vector2 Rigidbody2D::takeForce() {
  return std::exchange(pendingForce_, Vector2{});
}

void Rigidbody2D::setBodyType(BodyType type) {
  bodyType_ = type;
  if (body_) {
    body_->setType(type);
    // Box2D recomputes mass from the fixtures on a type change, which would discard a mass set by
    // hand.
    body_->applyMass();
  }
}

void Rigidbody2D::setSimulated(bool simulated) {
  simulated_ = simulated;
  if (body_) {
    body_->setSimulated(simulated);
  }
}

void Rigidbody2D::setUseAutoMass(bool useAutoMass) {
  useAutoMass_ = useAutoMass;
  if (body_) {
    body_->applyMass();
  }
}

float Rigidbody2D::mass() const {
  if (useAutoMass_) {
    // In auto mode the mass comes from the shapes, so it reads 0 without a body, and a value given
    // to setMass stays stored but unreported.
    return body_ ? body_->shapeMass : 0.0f;
  }
  return mass_;
}

void Rigidbody2D::setMass(float mass) {
  // A mass of 0 or -5 is stored as 0.0001.
  mass_ = std::max(mass, kMinMass);
  if (body_) {
    body_->applyMass();
  }
}

Vector2 Rigidbody2D::velocity() const {
  return body_ ? body_->velocity() : velocity_;
}

void Rigidbody2D::setVelocity(Vector2 velocity) {
  // A NaN component becomes 0 here, and the guarded value, not the given one, goes to the body.
  velocity_ = guardedForPhysics(velocity, bounds::kMaxPhysicsSpeed, {}, "velocity", entity());
  if (body_) {
    body_->setVelocity(velocity_);
  }
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->angularVelocity() : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = guardedForPhysics(degreesPerSecond, bounds::kMaxPhysicsSpeed, 0,
                                       "angular velocity", entity());
  if (body_) {
    body_->setAngularVelocity(angularVelocity_);
  }
}

void Rigidbody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) {
    body_->setGravityScale(scale);
  }
}

void Rigidbody2D::setLinearDrag(float drag) {
  linearDrag_ = drag;
  if (body_) {
    body_->setLinearDrag(drag);
  }
}

void Rigidbody2D::setAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) {
    body_->setAngularDrag(drag);
  }
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) {
    body_->setFreezeRotation(freeze);
    // Fixing or freeing rotation also makes Box2D recompute mass, so it is applied again.
    body_->applyMass();
  }
}

void Rigidbody2D::setAllowSleep(bool allow) {
  allowSleep_ = allow;
  if (body_) {
    body_->setAllowSleep(allow);
  }
}

void Rigidbody2D::addForce(Vector2 force) {
  // The limit holds for the sum, not each call. The old sum is the fallback: (3, 0) plus (NaN, 2)
  // leaves (3, 2), so a bad component does not wipe out force already gathered.
  pendingForce_ = guardedForPhysics(pendingForce_ + force, bounds::kMaxPhysicsForce, pendingForce_,
                                    "force", entity());
}

void Rigidbody2D::setConstantForce(Vector2 force) {
  constantForce_ =
      guardedForPhysics(force, bounds::kMaxPhysicsForce, {}, "constant force", entity());
}

bool Rigidbody2D::isAwake() const {
  return body_ && body_->isAwake();
}

void Rigidbody2D::wakeUp() {
  if (body_) {
    body_->wakeUp();
  }
}

}  // namespace platform
