/*
 * Turns a list of recorded contacts into hook calls on game components. deliverContacts gives each
 * contact to its two parties in turn, as a trigger or a collision, and the helpers reach the
 * components of the collider's entity and of the entity that carries its body. Hooks run game code
 * that can destroy either party, so the removal counter, held by reference, is compared again
 * before each party's turn.
 */
#include "platform/physics/box2d/contact_delivery.h"

#include "platform/core/contact_dispatch.h"
#include "platform/core/entity.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {
namespace {

bool alive(const ContactParty& party) {
  return party.collider->isAlive() && party.bodyEntity->isAlive();
}

// A Rigidbody2D can be gone while its entity lives on, so alive() does not ask about it; hooks
// then see nullptr.
Rigidbody2D* liveRigidbody(const ContactParty& party) {
  return party.rigidbody && party.rigidbody->isAlive() ? party.rigidbody : nullptr;
}

template <class Hook>
void forEachComponent(Entity& entity, Hook hook) {
  // By index: a hook may add components.
  for (size_t i = 0; i < entity.components().size(); ++i) {
    hook(*entity.components()[i]);
  }
}

template <class Hook>
void forEachReceiver(const ContactParty& party, Hook hook) {
  Entity& own = party.collider->entity();
  forEachComponent(own, hook);
  // With collider and body on one entity, a second pass would call the same hooks twice.
  if (party.bodyEntity != &own) {
    forEachComponent(*party.bodyEntity, hook);
  }
}

void deliverTrigger(const Contact& contact, const ContactParty& self, const ContactParty& other) {
  Collider2D& otherCollider = *other.collider;
  forEachReceiver(self, [&](Component& component) {
    if (contact.kind == ContactKind::Enter) {
      ContactDispatch::triggerEnter(component, otherCollider);
    } else {
      ContactDispatch::triggerExit(component, otherCollider);
    }
  });
}

void deliverCollision(const Contact& contact, int self) {
  const ContactParty& own = contact.parties[self];
  const ContactParty& other = contact.parties[1 - self];
  // Seen from self: with velocities (3, 0) and (0, 0), party 0 gets a relativeVelocity of (-3, 0)
  // and party 1 gets (3, 0). The normal is flipped for party 1, so it points from self towards the
  // other.
  Collision2D collision{
      .other = other.bodyEntity,
      .otherCollider = other.collider,
      .otherRigidbody = liveRigidbody(other),
      .ownCollider = own.collider,
      .point = contact.point,
      .normal = self == 0 ? contact.normal : -contact.normal,
      .relativeVelocity = contact.velocities[1 - self] - contact.velocities[self],
  };
  forEachReceiver(own, [&](Component& component) {
    switch (contact.kind) {
      case ContactKind::Enter:
        ContactDispatch::collisionEnter(component, collision);
        break;
      case ContactKind::Stay:
        ContactDispatch::collisionStay(component, collision);
        break;
      case ContactKind::Exit:
        ContactDispatch::collisionExit(component, collision);
        break;
    }
  });
}

}  // namespace

void deliverContacts(const std::vector<Contact>& contacts, const uint64_t& removals) {
  const uint64_t removalsAtStart = removals;
  for (const Contact& contact : contacts) {
    for (int self = 0; self < 2; ++self) {
      // Checking is slow (each life token is a separate allocation), so only once needed.
      if (removals != removalsAtStart &&
          (!alive(contact.parties[0]) || !alive(contact.parties[1]))) {
        break;
      }
      if (contact.trigger) {
        deliverTrigger(contact, contact.parties[self], contact.parties[1 - self]);
      } else {
        deliverCollision(contact, self);
      }
    }
  }
}

}  // namespace platform
