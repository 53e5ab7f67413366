#pragma once

namespace platform {

class Component;
class Collider2D;
struct Collision2D;

// The physics system's way into the components' private contact hooks. Contacts reach every
// component that has woken and is not destroyed, enabled or not, on an active entity.
class ContactDispatch {
 public:
  static bool canReceive(const Component& component);
  static void collisionEnter(Component& component, const Collision2D& collision);
  static void collisionStay(Component& component, const Collision2D& collision);
  static void collisionExit(Component& component, const Collision2D& collision);
  static void triggerEnter(Component& component, Collider2D& other);
  static void triggerExit(Component& component, Collider2D& other);
};

}  // namespace platform
