/*
 * Passes physics contacts to the components' private hooks, which it can reach as a friend of
 * Component. Each entry point asks canReceive() immediately before its hook, so a component
 * destroyed or deactivated by an earlier hook is skipped.
 */
#include "platform/core/contact_dispatch.h"

#include "platform/core/entity.h"

namespace platform {

// The component's enabled flag is left out on purpose of the test, so disabled components still
// receive contacts.
bool ContactDispatch::canReceive(const Component& component) {
  return component.awoken_ && !component.destroyed_ && component.entity().isLive() &&
         component.entity().activeInHierarchy();
}

void ContactDispatch::collisionEnter(Component& component, const Collision2D& collision) {
  if (canReceive(component)) {
    component.onCollisionEnter2D(collision);
  }
}

void ContactDispatch::collisionStay(Component& component, const Collision2D& collision) {
  if (canReceive(component)) {
    component.onCollisionStay2D(collision);
  }
}

// An exit is dropped if the entity has become inactive since the enter, so hooks cannot rely on
// the two being paired.
void ContactDispatch::collisionExit(Component& component, const Collision2D& collision) {
  if (canReceive(component)) {
    component.onCollisionExit2D(collision);
  }
}

void ContactDispatch::triggerEnter(Component& component, Collider2D& other) {
  if (canReceive(component)) {
    component.onTriggerEnter2D(other);
  }
}

void ContactDispatch::triggerExit(Component& component, Collider2D& other) {
  if (canReceive(component)) {
    component.onTriggerExit2D(other);
  }
}

}  // namespace platform
