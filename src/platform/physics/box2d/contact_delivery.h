#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/physics/box2d/contact_delivery.h: only src/platform may include backend headers"
#endif

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Collider2D;
class Entity;
class Rigidbody2D;

enum class ContactKind { Enter, Stay, Exit };

// One side of a contact: the collider, and the entity carrying its body (the collider's own
// entity for a lone static collider).
struct ContactParty {
  Collider2D* collider = nullptr;
  Entity* bodyEntity = nullptr;
  Rigidbody2D* rigidbody = nullptr;
};

// A contact to tell both parties of. The pointers stay valid until the end of the frame,
// which the delivery of a step never outlives; whether they are still alive is checked as
// it goes.
struct Contact {
  ContactKind kind = ContactKind::Enter;
  bool trigger = false;
  std::array<ContactParty, 2> parties;
  Vector2 point;
  Vector2 normal;                     // from the first party towards the second
  std::array<Vector2, 2> velocities;  // each party's velocity at the point
};

// Calls the contact hooks, in order: for each contact the first party, then the second,
// each on its collider's entity and then, when different, its body's entity. A contact is
// dropped as soon as either party has been destroyed. `removals` counts the bodies and
// colliders leaving the world; while it stands still, every party is known to be alive.
void deliverContacts(const std::vector<Contact>& contacts, const uint64_t& removals);

}  // namespace platform
