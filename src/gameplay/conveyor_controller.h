#pragma once

#include "level/level_data.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {
class Entity;
}

namespace Inkworks {

// A conveyor belt: its child entities (the rollers) turn, and every dynamic body lying on it is
// pushed along the belt's direction in every physics step (see PushFor).
class ConveyorController : public platform::Component {
 public:
  // Degrees per second the rollers turn per unit of belt speed: the belt speed is
  // rotateSpeed / kSpeedPerUnit units per second.
  static constexpr float kSpeedPerUnit = 50;

  float rotateSpeed = 0;
  RotateDirection rotateDirection = RotateDirection::Right;
  platform::Vector2 direction;
  int dir = 0;

  // The force on a body of this mass moving at this velocity while it touches the belt: along
  // the belt's direction, (belt speed - velocity.x) * mass. On a Right belt that drives a body
  // towards the belt speed; on a Left belt the velocity is still measured rightwards, so the
  // push grows as the body speeds up to the left.
  platform::Vector2 PushFor(platform::Vector2 velocity, float mass) const;

 private:
  void start() override;
  void onCollisionStay2D(const platform::Collision2D& collision) override;

  platform::Sequence CRTurnRoller(platform::Ref<platform::Entity> roller);
};

}  // namespace Inkworks
