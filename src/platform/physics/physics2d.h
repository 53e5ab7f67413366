#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "platform/core/frame_system.h"
#include "platform/core/math.h"

namespace platform {

class Collider2D;
class Entity;
class PhysicsWorld;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Entity* entity = nullptr;  // the collider's own entity
  Rigidbody2D* rigidbody = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;  // of the distance asked for
};

// The 2D physics of the running scene. Each fixed step it moves bodies that game code
// teleported, applies forces, steps Box2D, writes awake bodies back into their transforms,
// and then tells components of the contacts that began, lasted or ended in that step.
// Each scene gets a fresh Box2D world; bodies kept across a scene load lose their physics.
class Physics2D final : public FrameSystem {
 public:
  // Box2D's recommended iterations: piles of drawn lines rest steadily at this cost.
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  Physics2D();
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The running engine's physics; nullptr when it has none.
  static Physics2D* current();

  Vector2 gravity() const { return gravity_; }
  void setGravity(Vector2 gravity);

  // The nearest collider along the ray within `distance`; a ray starting inside a collider
  // hits it at distance 0. Trigger colliders are hit like solid ones, so that a stroke
  // starting inside a trigger zone is blocked. Ties go to the collider created first.
  // Queries see bodies as of the last step (call syncTransforms to see moves made since).
  std::optional<RaycastHit2D> raycast(Vector2 origin, Vector2 direction, float distance);
  // A collider containing the point (triggers included), the one created first if several.
  Collider2D* overlapPoint(Vector2 point);
  // The same in the running engine's physics; nothing when there is none.
  static std::optional<RaycastHit2D> raycastCurrent(Vector2 origin, Vector2 direction,
                                                    float distance);
  static Collider2D* overlapPointCurrent(Vector2 point);

  // While one lives, in the running engine's physics, colliders joining a body (a collider
  // enabled, a Rigidbody2D added over colliders) do not make Box2D sum the body's mass again
  // each: every body they joined gets its mass once, when the last batch ends. For many
  // colliders at once, such as a finished stroke's boxes; masses read meanwhile are stale.
  class ColliderBatch {
   public:
    ColliderBatch();
    ~ColliderBatch();
    ColliderBatch(const ColliderBatch&) = delete;
    ColliderBatch& operator=(const ColliderBatch&) = delete;

   private:
    Physics2D* physics_;
  };

  // Moves bodies to transforms that game code changed; each step does this first.
  void syncTransforms();
  size_t bodyCount() const;

  void physicsStep(float fixedDeltaTime) override;
  void sceneUnloaded() override;

 private:
  PhysicsWorld& backend() { return *world_; }

  Vector2 gravity_{0, -9.81f};
  std::unique_ptr<PhysicsWorld> world_;

  friend class Rigidbody2D;
  friend class Collider2D;
};

}  // namespace platform
