// Ray casts and point tests against the fixtures of enabled colliders, triggers included.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/entity.h"
#include "platform/physics/box2d/physics_world.h"
#include "platform/physics/collider2d.h"

namespace platform {
namespace {

// Longer rays are cut here, so an "endless" one stays finite for Box2D.
constexpr float kMaxRayDistance = 1e5f;

Collider2D* colliderOf(b2Fixture& fixture) {
  return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// Box2D reports fixtures in no useful order, so every one is gathered and the choice made
// after: the nearest, and among equals the collider created first.
struct Candidate {
  Collider2D* collider;
  float fraction;
  b2Vec2 point;
  b2Vec2 normal;
  uint64_t serial = 0;
};

class RayCollector final : public b2RayCastCallback {
 public:
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    found.push_back({colliderOf(*fixture), fraction, point, normal});
    return 1;  // keep going: every hit is wanted
  }
  std::vector<Candidate> found;
};

class PointCollector final : public b2QueryCallback {
 public:
  explicit PointCollector(b2Vec2 point) : point_(point) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (fixture->TestPoint(point_)) {
      found.push_back({colliderOf(*fixture), 0, point_, b2Vec2(0, 0)});
    }
    return true;
  }
  std::vector<Candidate> found;

 private:
  b2Vec2 point_;
};

const Candidate* nearest(const std::vector<Candidate>& candidates) {
  auto best = std::min_element(
      candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.serial < b.serial;
      });
  return best == candidates.end() ? nullptr : &*best;
}

RaycastHit2D hitOf(const Candidate& candidate, float distance) {
  return {.collider = candidate.collider,
          .entity = &candidate.collider->entity(),
          .rigidbody = candidate.collider->attachedRigidbody(),
          .point = fromB2(candidate.point),
          .normal = fromB2(candidate.normal),
          .distance = candidate.fraction * distance,
          .fraction = candidate.fraction};
}

}  // namespace

std::optional<RaycastHit2D> PhysicsWorld::raycast(Vector2 origin, Vector2 direction,
                                                  float distance) {
  rehomeColliders();
  Vector2 unit = direction.normalized();
  if (Collider2D* inside = overlapPoint(origin)) {
    // Box2D does not report a ray leaving a shape it starts in.
    return RaycastHit2D{.collider = inside,
                        .entity = &inside->entity(),
                        .rigidbody = inside->attachedRigidbody(),
                        .point = origin,
                        .normal = -unit};
  }
  if (unit == Vector2{} || !(distance > 0)) {
    return std::nullopt;
  }
  distance = std::min(distance, kMaxRayDistance);
  RayCollector collector;
  world_.RayCast(&collector, toB2(origin), toB2(origin + unit * distance));
  for (Candidate& candidate : collector.found) {
    candidate.serial = candidate.collider->serial_;
  }
  const Candidate* best = nearest(collector.found);
  return best ? std::optional(hitOf(*best, distance)) : std::nullopt;
}

Collider2D* PhysicsWorld::overlapPoint(Vector2 point) {
  rehomeColliders();
  b2AABB box;
  box.lowerBound = toB2(point) - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = toB2(point) + b2Vec2(b2_epsilon, b2_epsilon);
  PointCollector collector(toB2(point));
  world_.QueryAABB(&collector, box);
  for (Candidate& candidate : collector.found) {
    candidate.serial = candidate.collider->serial_;
  }
  const Candidate* best = nearest(collector.found);
  return best ? best->collider : nullptr;
}

}  // namespace platform
