/*
 * Collects what Box2D reports about touching shapes and turns it into Contact values for later
 * delivery. The listener callbacks store notes with weak handles; takeContacts drains them and
 * drops those whose collider or body entity has died. collectStays then walks the world for
 * contacts that go on touching, using begunThisStep_ to leave out those just noted as entered.
 * beginStep has to empty that list before a step, or older contacts would stay left out.
 */
#include "platform/physics/box2d/contact_recorder.h"

#include <algorithm>

#include "platform/core/entity.h"
#include "platform/physics/box2d/physics_body.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {
namespace {

ContactParty partyOf(b2Fixture& fixture) {
  // Reads back the pointers that ShapeBuilder::attach stored on the fixture and
  // PhysicsWorld::createBody on the body, so both objects must still exist whenever a contact is
  // described.
  auto* collider = reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
  auto* body = reinterpret_cast<PhysicsBody*>(fixture.GetBody()->GetUserData().pointer);
  return {collider, body->entity, body->rigidbody};
}

bool isTrigger(const b2Contact& contact) {
  return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

Contact describe(b2Contact& contact, ContactKind kind) {
  Contact described;
  described.kind = kind;
  described.trigger = isTrigger(contact);
  described.parties = {partyOf(*contact.GetFixtureA()), partyOf(*contact.GetFixtureB())};
  // Velocity of the body's centre, without spin; describeTouching replaces it with the velocity at
  // the contact point.
  described.velocities = {fromB2(contact.GetFixtureA()->GetBody()->GetLinearVelocity()),
                          fromB2(contact.GetFixtureB()->GetBody()->GetLinearVelocity())};
  return described;
}

}  // namespace

Contact describeTouching(b2Contact& contact, ContactKind kind) {
  Contact described = describe(contact, kind);
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  int32 count = contact.GetManifold()->pointCount;
  b2Vec2 point(0, 0);
  for (int32 i = 0; i < count; ++i) {
    point += manifold.points[i];
  }
  // A manifold has at most two points: (0, 0) and (2, 0) give (1, 0). With none, the point stays
  // at the origin and nothing is divided by zero.
  if (count > 0) {
    point *= 1.0f / static_cast<float>(count);
  }
  described.point = fromB2(point);
  described.normal = fromB2(manifold.normal);
  described.velocities = {
      fromB2(contact.GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point)),
      fromB2(contact.GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point))};
  return described;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  begunThisStep_.push_back(contact);
  note(*contact, ContactKind::Enter);
}

void ContactRecorder::EndContact(b2Contact* contact) {
  note(*contact, ContactKind::Exit);
}

void ContactRecorder::note(b2Contact& contact, ContactKind kind) {
  // A solid contact that begins has its geometry; one that ends has none left.
  bool touching = kind == ContactKind::Enter && !isTrigger(contact);
  Note noted;
  noted.contact = touching ? describeTouching(contact, kind) : describe(contact, kind);
  for (int i = 0; i < 2; ++i) {
    const ContactParty& party = noted.contact.parties[i];
    noted.colliders[i] = party.collider;
    noted.bodyEntities[i] = party.bodyEntity;
    noted.rigidbodies[i] = party.rigidbody;
  }
  notes_.push_back(std::move(noted));
}

std::vector<Contact> ContactRecorder::takeContacts() {
  std::vector<Note> notes = std::move(notes_);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
  notes_.clear();
  std::vector<Contact> contacts;
  contacts.reserve(notes.size());
  for (Note& noted : notes) {
    bool alive = true;
    for (int i = 0; i < 2; ++i) {
      alive = alive && noted.colliders[i] && noted.bodyEntities[i];
      // The raw pointer noted earlier may be stale, so it is taken afresh from the handle; losing
      // the Rigidbody2D alone does not drop the contact.
      noted.contact.parties[i].rigidbody = noted.rigidbodies[i].get();
    }
    if (alive) {
      contacts.push_back(noted.contact);
    }
  }
  return contacts;
}

void ContactRecorder::collectStays(b2World& world, std::vector<Contact>& out) {
  // Sorted only to look up membership; the order of stays is the world's body list.
  std::sort(begunThisStep_.begin(), begunThisStep_.end());
  // Only awake bodies' contacts: a world at rest costs nothing here.
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (!body->IsAwake()) {
      continue;
    }
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
      b2Contact& contact = *edge->contact;
      if (!contact.IsTouching()) {
        continue;  // most of the list: shapes whose boxes merely overlap
      }
      // Each contact once: from its first body, or from the second when the first sleeps.
      b2Body* first = contact.GetFixtureA()->GetBody();
      // Both bodies list the contact. With A and B awake it is taken at A and skipped at B; with A
      // asleep it is taken at B.
      if ((first != body && first->IsAwake()) || isTrigger(contact) ||
          std::binary_search(begunThisStep_.begin(), begunThisStep_.end(), &contact)) {
        continue;
      }
      out.push_back(describeTouching(contact, ContactKind::Stay));
    }
  }
}

void ContactRecorder::clear() {
  notes_.clear();
  begunThisStep_.clear();
}

}  // namespace platform
