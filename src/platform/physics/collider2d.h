#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class Rigidbody2D;
class ShapeBuilder;
struct PhysicsBody;

// Base of the shapes that collide. A collider becomes part of the body of the nearest
// Rigidbody2D up its hierarchy, placed by its entity's pose relative to that body's entity and
// scaled by its entity's lossy scale; with no Rigidbody2D above it, it gets a static body of
// its own at its entity's pose, which still follows when the entity is moved. A disabled
// collider (or one on an inactive entity) is out of the world: it neither collides, nor is
// hit by queries, nor weighs anything.
class Collider2D : public Component {
 public:
  // Triggers sense overlaps (onTriggerEnter2D / Exit2D) instead of colliding.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  // Moves the shape within its entity's local space.
  Vector2 offset() const { return offset_; }
  void setOffset(Vector2 offset);
  float density() const { return density_; }
  void setDensity(float density);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);

  // The Rigidbody2D whose body this collider is part of; nullptr while it is a static
  // collider of its own or out of the world.
  Rigidbody2D* attachedRigidbody() const;

 protected:
  Collider2D() = default;
  // Subclasses call this when their geometry changed, so the shape is rebuilt.
  void shapeChanged();

 private:
  // Describes the shape in the entity's local space, offset included.
  virtual void buildShapes(ShapeBuilder& shapes) const = 0;
  void onEnable() override;
  void onDisable() override;
  void materialChanged();

  PhysicsBody* body_ = nullptr;
  uint64_t serial_ = 0;  // creation order in the physics world, for deterministic ties
  bool isTrigger_ = false;
  Vector2 offset_;
  float density_ = 1;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  bool warnedNoPhysics_ = false;

  friend class PhysicsWorld;
};

}  // namespace platform
