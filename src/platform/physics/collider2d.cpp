/*
 * Enters a collider into the physics world when enabled and takes it out when disabled; body_ is
 * set only while it belongs to a body. Setters store their value first and then pass it on if
 * there is a body, so changes made outside the world are kept. Geometry and trigger changes
 * rebuild the shape, while material changes do not.
 */
#include "platform/physics/collider2d.h"

#include "platform/core/log.h"
#include "platform/physics/box2d/physics_body.h"
#include "platform/physics/box2d/physics_world.h"
#include "platform/physics/physics2d.h"

namespace platform {

void Collider2D::onEnable() {
  Physics2D* physics = Physics2D::current();
  if (!physics) {
    if (!warnedNoPhysics_) {
      warnedNoPhysics_ = true;
      log::warning("The collider of '" + entity().name() +
                   "' has no physics: no Physics2D system runs.");
    }
    return;
  }
  physics->backend().addCollider(*this);
}

void Collider2D::onDisable() {
  // Null when enabling found no physics, so there is nothing to remove.
  if (body_) {
    body_->owner->removeCollider(*this);
  }
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return body_ ? body_->rigidbody : nullptr;
}

void Collider2D::shapeChanged() {
  if (body_) {
    body_->owner->rebuildCollider(*this);
  }
}

void Collider2D::setIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  // Rebuilt rather than flipped, so the contacts of the old kind end as that kind.
  shapeChanged();
}

void Collider2D::setOffset(Vector2 offset) {
  offset_ = offset;
  shapeChanged();
}

void Collider2D::setDensity(float density) {
  density_ = density;
  materialChanged();
}

void Collider2D::setFriction(float friction) {
  friction_ = friction;
  materialChanged();
}

void Collider2D::setBounciness(float bounciness) {
  bounciness_ = bounciness;
  materialChanged();
}

void Collider2D::materialChanged() {
  if (!body_) {
    return;
  }
  body_->setMaterial(*this, density_, friction_, bounciness_);
  // Box2D does not update a body's mass when a fixture's density changes, so it is applied here.
  body_->applyMass();
}

}  // namespace platform
