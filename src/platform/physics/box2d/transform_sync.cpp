// The step's exchanges between transforms and bodies: game moves in, forces, results out.
#include <cmath>

#include "platform/core/entity.h"
#include "platform/physics/box2d/physics_world.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_guard.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {
namespace {

// Reading a written pose back through the transform's quaternion is not exact.
bool samePosition(Vector2 a, Vector2 b) {
  // The tolerance is absolute up to 1 and relative beyond it: near zero a gap of 0.00001 passes,
  // at 1000 one of 0.01 does, as float spacing grows with the value.
  auto near = [](float x, float y) {
    return std::abs(x - y) <= 1e-5f * std::max(1.0f, std::abs(x));
  };
  return near(a.x, b.x) && near(a.y, b.y);
}

bool sameAngle(float a, float b) {
  // The remainder folds the difference into [-180, 180], so 180 against -180 gives 360, folds to 0
  // and counts as the same angle.
  float turn = std::remainder(a - b, 360.0f);
  return std::abs(turn) <= 1e-3f;
}

}  // namespace

void PhysicsWorld::syncTransforms() {
  // Colliders that may belong to another body now move once the walk is done.
  std::vector<Collider2D*> moved;
  for (const auto& record : bodies_) {
    PhysicsBody& body = *record;
    const Transform& transform = body.entity->transform();
    bool rescaled = false;
    // The stamp is only a cheap filter: a new one leads to the real pose and scale comparisons, an
    // old one skips them.
    if (uint64_t stamp = hierarchyStamp(transform); stamp != body.poseStamp) {
      body.poseStamp = stamp;
      teleportIfMoved(body);
      Vector3 scale = transform.lossyScale();
      // Fixtures have the scale built into them, so a new scale forces a rebuild of each part
      // below, even one whose own stamp still matches.
      rescaled = scale != body.builtScale;
      body.builtScale = scale;
      // A body without a rigidbody belongs to one lone collider. If a body is now found above it,
      // the collider must join that one, so the rest of this record is skipped.
      if (!body.rigidbody && nearestBody(*body.parts.front().collider)) {
        moved.push_back(body.parts.front().collider);
        continue;
      }
    }
    if (!rescaled && transform.descendantStamp() == body.partsStamp) {
      continue;  // nothing below the body moved: its shapes stand as built
    }
    body.partsStamp = transform.descendantStamp();
    bool reshaped = false;
    for (ColliderPart& part : body.parts) {
      std::optional<uint64_t> stamp = stampBelow(*part.transform, transform);
      if (stamp && *stamp == part.builtStamp && !rescaled) {
        continue;
      }
      // With no stamp, or with another body nearest, rebuilding here would tie the shape to the
      // wrong body, so the collider is queued instead.
      if (!stamp || nearestBody(*part.collider) != &body) {
        moved.push_back(part.collider);
        continue;
      }
      destroyFixtures(body, part);
      build(body, part);
      reshaped = true;
    }
    // Mass depends on all fixtures together, so it is applied once after the last part rather than
    // per part.
    if (reshaped) {
      body.applyMass();
    }
  }
  // Re-adding can create a body, which would disturb the loop over bodies_. Removal comes first so
  // the collider leaves its old body before joining the next.
  for (Collider2D* collider : moved) {
    removeCollider(*collider);
    addCollider(*collider);
  }
}

// Compares against the pose last exchanged, not the live body, so only moves made outside the
// physics step teleport. A NaN component falls back to that last pose.
void PhysicsWorld::teleportIfMoved(PhysicsBody& body) {
  const Transform& transform = body.entity->transform();
  Vector2 position = guardedForPhysics(transform.position().xy(), bounds::kMaxPhysicsCoordinate,
                                       body.syncedPosition, "position", *body.entity);
  float angle = guardedForPhysics(transform.angleZ(), bounds::kMaxPhysicsCoordinate,
                                  body.syncedAngle, "angle", *body.entity);
  if (samePosition(position, body.syncedPosition) && sameAngle(angle, body.syncedAngle)) {
    return;
  }
  // Angles are kept in degrees here but Box2D takes radians: 90 is passed as about 1.571.
  body.body->SetTransform(toB2(position), angle * kDegToRad);
  // SetTransform does not wake a body, so a sleeping one would otherwise hang in its new place.
  if (body.body->GetType() == b2_dynamicBody) {
    body.body->SetAwake(true);
  }
  body.syncedPosition = position;
  body.syncedAngle = angle;
}

void PhysicsWorld::applyForces() {
  for (const auto& record : bodies_) {
    if (!record->rigidbody) {
      continue;
    }
    // Taken before the checks below, so force added to a body that cannot use it is dropped
    // instead of piling up for later.
    Vector2 force = record->rigidbody->takeForce() + record->rigidbody->constantForce();
    b2Body& body = *record->body;
    // Applying a force also wakes the body, so a zero sum is skipped to let resting bodies sleep.
    if (body.GetType() == b2_dynamicBody && body.IsEnabled() && force != Vector2{}) {
      body.ApplyForceToCenter(toB2(force), true);
    }
  }
}

void PhysicsWorld::writeBack() {
  for (const auto& record : bodies_) {
    const b2Body& body = *record->body;
    if (body.GetType() == b2_staticBody || !body.IsAwake() || !body.IsEnabled()) {
      continue;
    }
    Transform& transform = record->entity->transform();
    Vector2 position = fromB2(body.GetPosition());
    float angle = body.GetAngle() * kRadToDeg;
    // Box2D has no z, so the current one is carried over; without a parent the local z is already
    // the world z.
    float z = transform.parent() ? transform.position().z : transform.localPosition().z;
    transform.setPosition(Vector3(position, z));
    transform.setRotation(Quaternion::fromAngleZ(angle));
    // Recording what was just written keeps the next sync from mistaking it for a game move.
    record->syncedPosition = position;
    record->syncedAngle = angle;
    // Just touched, so its stamp is the newest of its hierarchy.
    record->poseStamp = transform.changeStamp();
  }
}

}  // namespace platform
