#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/physics/box2d/contact_recorder.h: only src/platform may include backend headers"
#endif

#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/box2d/contact_delivery.h"

namespace platform {

// Notes contacts beginning and ending, during a step or whenever Box2D drops one (a fixture
// or body destroyed, a body switched off). It never calls game code: the notes are
// delivered after the step. They hold weak handles, since a note taken between steps may
// be delivered in a later frame.
class ContactRecorder final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  void beginStep() { begunThisStep_.clear(); }
  // The notes since the last call whose parties are all alive, oldest first.
  std::vector<Contact> takeContacts();
  // Adds the solid contacts that go on touching: every one that did not begin in this
  // step, unless both its bodies sleep.
  void collectStays(b2World& world, std::vector<Contact>& out);
  void clear();

 private:
  struct Note {
    Contact contact;
    std::array<Ref<Collider2D>, 2> colliders;
    std::array<Ref<Entity>, 2> bodyEntities;
    std::array<Ref<Rigidbody2D>, 2> rigidbodies;
  };

  void note(b2Contact& contact, ContactKind kind);

  std::vector<Note> notes_;
  std::vector<const b2Contact*> begunThisStep_;
};

// The contact as its parties see it, with the geometry of a touching contact.
Contact describeTouching(b2Contact& contact, ContactKind kind);

}  // namespace platform
