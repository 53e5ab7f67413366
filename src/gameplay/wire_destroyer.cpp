/*
 * A touch by a kBall entity, on the button itself or passed on by a child, goes through
 * ButtonPushed, which destroys the wires it finds and starts the sequence that flattens TheButton
 * and then destroys this entity.
 */
#include "gameplay/wire_destroyer.h"

#include <algorithm>

#include "gameplay/tags.h"
#include "gameplay/wire_controller.h"
#include "platform/core/entity.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/physics/contact.h"

namespace Inkworks {

void WireDestroyer::onCollisionEnter2D(const platform::Collision2D& collision) {
  ButtonPushed(collision);
}

void WireDestroyer::ButtonPushed(const platform::Collision2D& tehEvent) {
  // isScaled lets one touch through, so later contacts while the button flattens start no second
  // sequence.
  if (isScaled || tehEvent.other == nullptr || !tehEvent.other->compareTag(tags::kBall)) {
    return;
  }
  isScaled = true;
  for (auto* wire : world().findObjectsOfType<WireController>()) {
    world().destroy(wire->entity());
  }
  startSequence(CRFlatten());
}

platform::Sequence WireDestroyer::CRFlatten() {
  platform::Vector3 start =
      TheButton ? TheButton->transform().localScale() : platform::Vector3{1, 1, 0};
  double t = 0;
  while (true) {
    if (t >= kFlattenSeconds) {
      world().destroy(entity());
      co_return;
    }
    t += platform::Time::deltaTime();
    if (TheButton) {
      // 2 * t reaches 1 at kFlattenSeconds: at t = 0.25 half of the y scale is left. The min keeps
      // a long last frame from turning the scale negative.
      auto blend = static_cast<float>(std::min(2 * t, 1.0));
      TheButton->transform().setLocalScale({start.x, start.y * (1 - blend), 0});
    }
    co_await platform::nextFrame();
  }
}

void QozWireDestroyerChild::awake() {
  if (platform::Transform* parent = transform().parent()) {
    parrentComp = parent->entity().getComponent<WireDestroyer>();
  }
}

void QozWireDestroyerChild::onCollisionEnter2D(const platform::Collision2D& collision) {
  if (parrentComp) {
    parrentComp->ButtonPushed(collision);
  }
}

}  // namespace Inkworks
