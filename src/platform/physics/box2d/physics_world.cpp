/*
 * Keeps a Box2D world matched to the scene's physics components. A Rigidbody2D gets a body; a
 * collider joins the nearest one at or above it, or gets a static body of its own. Each body has a
 * heap record whose address Box2D holds as user data and the components hold as body_, so it must
 * not move while they use it. Colliders that lost their body are rehomed before a step, and the
 * contacts it gathers are delivered after it.
 */
#include "platform/physics/box2d/physics_world.h"

#include <algorithm>

#include "platform/core/entity.h"
#include "platform/physics/box2d/shape_builder.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_guard.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {
namespace {

b2BodyDef definitionOf(const Rigidbody2D& rigidbody) {
  b2BodyDef def;
  def.type = toB2(rigidbody.bodyType());
  def.enabled = rigidbody.simulated();
  def.linearVelocity = toB2(rigidbody.velocity());
  def.angularVelocity = rigidbody.angularVelocity() * kDegToRad;
  def.gravityScale = rigidbody.gravityScale();
  def.linearDamping = rigidbody.linearDrag();
  def.angularDamping = rigidbody.angularDrag();
  def.fixedRotation = rigidbody.freezeRotation();
  def.allowSleep = rigidbody.allowSleep();
  return def;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Vector2 gravity) : world_(toB2(gravity)) {
  world_.SetContactListener(&recorder_);
}

PhysicsWorld::~PhysicsWorld() {
  // recorder_ is declared after world_ and so is destroyed first; unhooking it keeps the world
  // from holding a pointer to a dead listener.
  world_.SetContactListener(nullptr);
}

void PhysicsWorld::addRigidbody(Rigidbody2D& rigidbody) {
  PhysicsBody& body = createBody(rigidbody.entity(), &rigidbody);
  // Set before the loop: nearestBody skips a Rigidbody2D without a body, so no collider would
  // match otherwise.
  rigidbody.body_ = &body;
  // Colliders that were there first move over from wherever they were.
  for (Collider2D* collider : rigidbody.entity().getComponentsInChildren<Collider2D>()) {
    // A collider below a nested Rigidbody2D that has a body finds that one first and stays with
    // it.
    if (collider->isActiveAndEnabled() && nearestBody(*collider) == &body) {
      if (collider->body_) {
        removeCollider(*collider);
      }
      attach(body, *collider);
    }
  }
  body.applyMass();
}

void PhysicsWorld::removeRigidbody(Rigidbody2D& rigidbody) {
  ++removals_;
  PhysicsBody& body = *rigidbody.body_;
  // Runs while body_ is still set and the Box2D body exists; both are gone by the end of this
  // method.
  rigidbody.rememberMotion();
  for (ColliderPart& part : body.parts) {
    destroyFixtures(body, part);
    part.collider->body_ = nullptr;
    // Held weakly, since the collider may die before rehomeColliders looks for a new body.
    homeless_.emplace_back(part.collider);
  }
  body.parts.clear();
  rigidbody.body_ = nullptr;
  destroyBody(body);
}

void PhysicsWorld::addCollider(Collider2D& collider) {
  if (collider.serial_ == 0) {
    collider.serial_ = nextSerial_++;
  }
  PhysicsBody* body = nearestBody(collider);
  if (!body) {
    body = &createBody(collider.entity(), nullptr);
  }
  attach(*body, collider);
  body->applyMass();
}

void PhysicsWorld::removeCollider(Collider2D& collider) {
  ++removals_;
  PhysicsBody& body = *collider.body_;
  detach(body, collider);
  if (body.rigidbody) {
    body.applyMass();
  } else {
    // A body without a Rigidbody2D is made in addCollider for one collider, and nearestBody never
    // returns it to others, so it is now empty.
    destroyBody(body);
  }
}

// The part keeps its place in the body, and removals_ stays as it is because the collider does not
// leave the world. Contacts that were touching end with the old fixtures.
void PhysicsWorld::rebuildCollider(Collider2D& collider) {
  PhysicsBody& body = *collider.body_;
  ColliderPart& part = *body.findPart(collider);
  destroyFixtures(body, part);
  build(body, part);
  body.applyMass();
}

void PhysicsWorld::rehomeColliders() {
  std::vector<Ref<Collider2D>> homeless = std::move(homeless_);
  homeless_.clear();
  for (const Ref<Collider2D>& ref : homeless) {
    Collider2D* collider = ref.get();
    // It may have joined a body in the meantime; adding it again would give it a second set of
    // fixtures.
    if (collider && collider->isActiveAndEnabled() && !collider->body_) {
      addCollider(*collider);
    }
  }
}

void PhysicsWorld::step(float deltaTime) {
  recorder_.beginStep();
  world_.Step(deltaTime, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
}

void PhysicsWorld::deliverContacts() {
  std::vector<Contact> contacts = recorder_.takeContacts();
  // Stays are gathered before any hook runs, since a hook can change the world's contact lists;
  // they follow the begin and end notes.
  recorder_.collectStays(world_, contacts);
  platform::deliverContacts(contacts, removals_);
}

size_t PhysicsWorld::releaseAll() {
  size_t count = bodies_.size();
  for (const auto& body : bodies_) {
    if (body->rigidbody) {
      body->rigidbody->body_ = nullptr;
    }
    for (ColliderPart& part : body->parts) {
      part.collider->body_ = nullptr;
    }
  }
  bodies_.clear();
  homeless_.clear();
  recorder_.clear();
  return count;
}

PhysicsBody& PhysicsWorld::createBody(Entity& entity, Rigidbody2D* rigidbody) {
  const Transform& transform = entity.transform();
  auto record = std::make_unique<PhysicsBody>();
  PhysicsBody& body = *record;
  body.owner = this;
  body.entity = &entity;
  body.rigidbody = rigidbody;
  body.poseStamp = hierarchyStamp(transform);
  body.syncedPosition = guardedForPhysics(transform.position().xy(), bounds::kMaxPhysicsCoordinate,
                                          {}, "position", entity);
  body.syncedAngle =
      guardedForPhysics(transform.angleZ(), bounds::kMaxPhysicsCoordinate, 0, "angle", entity);
  body.builtScale = transform.lossyScale();
  b2BodyDef def = rigidbody ? definitionOf(*rigidbody) : b2BodyDef();
  def.position = toB2(body.syncedPosition);
  def.angle = body.syncedAngle * kDegToRad;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
  body.body = world_.CreateBody(&def);
  bodies_.push_back(std::move(record));
  return body;
}

void PhysicsWorld::destroyBody(PhysicsBody& body) {
  world_.DestroyBody(body.body);
  std::erase_if(bodies_, [&](const auto& record) { return record.get() == &body; });
}

PhysicsBody* PhysicsWorld::nearestBody(const Collider2D& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    for (const auto& component : t->entity().components()) {
      auto* rigidbody = dynamic_cast<Rigidbody2D*>(component.get());
      // A disabled Rigidbody2D, or one held by another world, is passed over and the walk goes on
      // upwards.
      if (rigidbody && rigidbody->isActiveAndEnabled() && rigidbody->body_ &&
          rigidbody->body_->owner == this) {
        return rigidbody->body_;
      }
    }
  }
  return nullptr;
}

void PhysicsWorld::attach(PhysicsBody& body, Collider2D& collider) {
  // May reallocate parts, so references to other ColliderParts do not survive this. The mass is
  // left to the caller, who may attach several colliders first.
  body.parts.push_back(ColliderPart{
      .collider = &collider, .transform = &collider.transform(), .fixtures = {}, .builtStamp = 0});
  build(body, body.parts.back());
  collider.body_ = &body;
}

void PhysicsWorld::detach(PhysicsBody& body, Collider2D& collider) {
  destroyFixtures(body, *body.findPart(collider));
  std::erase_if(body.parts, [&](const ColliderPart& part) { return part.collider == &collider; });
  collider.body_ = nullptr;
}

void PhysicsWorld::build(PhysicsBody& body, ColliderPart& part) {
  const Transform& bodyTransform = body.entity->transform();
  ShapeBuilder shapes(*body.body, bodyTransform, *part.collider);
  part.collider->buildShapes(shapes);
  part.fixtures = shapes.takeFixtures();
  part.builtStamp = stampBelow(*part.transform, bodyTransform).value_or(0);
}

void PhysicsWorld::destroyFixtures(PhysicsBody& body, ColliderPart& part) {
  for (b2Fixture* fixture : part.fixtures) {
    // Box2D ends the touching contacts here and calls the recorder, which reads the collider and
    // the body record, so both must still be valid.
    body.body->DestroyFixture(fixture);
  }
  part.fixtures.clear();
}

}  // namespace platform
