#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/physics/box2d/physics_world.h: only src/platform may include backend headers"
#endif

#include <box2d/box2d.h>

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/box2d/contact_recorder.h"
#include "platform/physics/box2d/physics_body.h"
#include "platform/physics/physics2d.h"

namespace platform {

// One scene's Box2D world and the bodies of its Rigidbody2D and Collider2D components.
// Bodies are kept, and walked, in creation order, so identical scenes step identically.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Vector2 gravity);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void setGravity(Vector2 gravity) { world_.SetGravity(toB2(gravity)); }

  void addRigidbody(Rigidbody2D& rigidbody);
  void removeRigidbody(Rigidbody2D& rigidbody);
  void addCollider(Collider2D& collider);
  void removeCollider(Collider2D& collider);
  void rebuildCollider(Collider2D& collider);

  // Between these, colliders joining a body (a collider enabled, or a Rigidbody2D gathering
  // the colliders below it) leave its mass alone; when the outermost batch ends, each body
  // they joined gets its mass once. Batches nest.
  void beginBatch() { ++batchDepth_; }
  void endBatch();

  // The parts of one fixed step, in order.
  void rehomeColliders();
  void syncTransforms();
  void applyForces();
  void step(float deltaTime);
  void writeBack();
  void deliverContacts();

  std::optional<RaycastHit2D> raycast(Vector2 origin, Vector2 direction, float distance);
  Collider2D* overlapPoint(Vector2 point);

  size_t bodyCount() const { return bodies_.size(); }
  // Cuts every component still holding a body loose from this world; returns how many
  // bodies there were.
  size_t releaseAll();

 private:
  PhysicsBody& createBody(Entity& entity, Rigidbody2D* rigidbody);
  void destroyBody(PhysicsBody& body);
  PhysicsBody* nearestBody(const Collider2D& collider) const;
  void attach(PhysicsBody& body, Collider2D& collider);
  // Sets the body's mass now, or at the batch's end while a batch is open.
  void settleMass(PhysicsBody& body);
  void detach(PhysicsBody& body, Collider2D& collider);
  // With `deferMass`, Box2D leaves the body's mass alone (see ShapeBuilder).
  void build(PhysicsBody& body, ColliderPart& part, bool deferMass = false);
  void destroyFixtures(PhysicsBody& body, ColliderPart& part);
  void teleportIfMoved(PhysicsBody& body);

  b2World world_;
  ContactRecorder recorder_;
  // In creation order; a list, so that a body leaves it in constant time and the rest keep
  // their order.
  std::list<std::unique_ptr<PhysicsBody>> bodies_;
  // Colliders whose Rigidbody2D went away; they find a new body before the next step.
  std::vector<Ref<Collider2D>> homeless_;
  uint64_t nextSerial_ = 1;
  // Rises whenever a body or collider leaves: then contacts noted before may name the dead.
  uint64_t removals_ = 0;
  int batchDepth_ = 0;
  // Bodies whose mass waits for the batch's end, in the order they were joined.
  std::vector<PhysicsBody*> batched_;
};

}  // namespace platform
