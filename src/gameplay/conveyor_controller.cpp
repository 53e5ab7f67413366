/*
 * Fixes the belt's direction once at start, then runs one endless sequence per roller for the
 * looks, while collision callbacks push the bodies. The turning and the push share rotateSpeed but
 * do not otherwise depend on each other.
 */
#include "gameplay/conveyor_controller.h"

#include "platform/core/entity.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigidbody2d.h"

namespace Inkworks {

platform::Vector2 ConveyorController::PushFor(platform::Vector2 velocity, float mass) const {
  // With rotateSpeed 100 the belt speed is 2; a body of mass 3 at velocity.x 0.5 gets (2 - 0.5) *
  // 3 = 4.5. Scaling by mass gives light and heavy bodies the same acceleration.
  float strength = (rotateSpeed / kSpeedPerUnit - velocity.x) * mass;
  return {direction.x * strength, direction.y * strength};
}

void ConveyorController::start() {
  bool right = rotateDirection == RotateDirection::Right;
  // Rollers that carry things to the right turn clockwise, a negative angle about z.
  dir = right ? -1 : 1;
  direction = right ? platform::Vector2{1, 0} : platform::Vector2{-1, 0};
  for (platform::Transform* roller : transform().children()) {
    startSequence(CRTurnRoller(&roller->entity()));
  }
}

platform::Sequence ConveyorController::CRTurnRoller(platform::Ref<platform::Entity> roller) {
  // The reference is tested again after each frame's wait, so the sequence ends once its roller is
  // gone.
  while (roller) {
    float degrees = rotateSpeed * static_cast<float>(dir) * platform::Time::deltaTime();
    platform::Transform& turning = roller->transform();
    turning.setLocalRotation(turning.localRotation() * platform::Quaternion::fromAngleZ(degrees));
    co_await platform::nextFrame();
  }
}

void ConveyorController::onCollisionStay2D(const platform::Collision2D& collision) {
  platform::Rigidbody2D* body = collision.otherRigidbody;
  if (body != nullptr && body->bodyType() == platform::BodyType::Dynamic) {
    body->addForce(PushFor(body->velocity(), body->mass()));
  }
}

}  // namespace Inkworks
