#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

struct PhysicsBody;

enum class BodyType { Dynamic, Kinematic, Static };

// Makes its entity a physics body: the colliders on it and below it (down to the next
// Rigidbody2D) are its shapes. The body exists while the component is enabled on an active
// entity, placed at the entity's world position and angle; the physics step then moves the
// entity. Settings may change at any time.
class Rigidbody2D final : public Component {
 public:
  BodyType bodyType() const { return bodyType_; }
  // A kinematic body moves by its velocity alone, ignoring forces and gravity; switching
  // between dynamic and kinematic keeps the velocity.
  void setBodyType(BodyType type);

  // Off: frozen where it is, colliding with nothing and invisible to queries.
  bool simulated() const { return simulated_; }
  void setSimulated(bool simulated);

  // Off (the default): the body weighs `mass` whatever its colliders' sizes. On: the
  // colliders' area x density.
  bool useAutoMass() const { return useAutoMass_; }
  void setUseAutoMass(bool useAutoMass);
  float mass() const;
  void setMass(float mass);

  Vector2 velocity() const;
  void setVelocity(Vector2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  float linearDrag() const { return linearDrag_; }
  void setLinearDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);
  bool allowSleep() const { return allowSleep_; }
  void setAllowSleep(bool allow);

  // Speeds and forces beyond input_bounds.h are clamped there (NaN is dropped), with a log line.

  // Pushes in the next physics step only; call it from fixedUpdate to push continuously.
  void addForce(Vector2 force);
  // Pushes in every step.
  Vector2 constantForce() const { return constantForce_; }
  void setConstantForce(Vector2 force);

  bool isAwake() const;
  void wakeUp();

 private:
  void onEnable() override;
  void onDisable() override;
  // Keeps the body's motion in the fields while there is no body.
  void rememberMotion();
  Vector2 takeForce();

  PhysicsBody* body_ = nullptr;
  BodyType bodyType_ = BodyType::Dynamic;
  bool simulated_ = true;
  bool useAutoMass_ = false;
  float mass_ = 1;
  Vector2 velocity_;
  float angularVelocity_ = 0;
  float gravityScale_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool allowSleep_ = true;
  Vector2 pendingForce_;
  Vector2 constantForce_;
  bool warnedNoPhysics_ = false;

  friend class PhysicsWorld;
};

}  // namespace platform
