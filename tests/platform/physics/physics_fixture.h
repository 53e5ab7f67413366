/*
 * Provides the base class of the physics tests and a component that records contact hooks. The
 * base class holds an engine with a physics system and builds named entities with a body, a
 * collider or both, handing back the component a test goes on to change. A ContactLog added to
 * such an entity then notes the hooks called on it while frames run, in the order they came. It
 * copies names instead of keeping pointers, so its entries can be read after the other party has
 * been destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"

namespace platform::test {

// An engine running only the physics system, and shortcuts for the shapes tests build.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : physics(engine.addSystem(std::make_unique<Physics2D>())) {}

  // The angle is in degrees, about the z axis.
  Entity& entityAt(const std::string& name, Vector2 position, float angle = 0) {
    Entity& entity = engine.world().createEntity(name);
    entity.transform().setPosition(Vector3(position));
    entity.transform().setAngleZ(angle);
    return entity;
  }
  // A static box: a collider with no Rigidbody2D.
  BoxCollider2D& wall(const std::string& name, Vector2 position, Vector2 size) {
    auto& box = entityAt(name, position).addComponent<BoxCollider2D>();
    box.setSize(size);
    return box;
  }
  // The body is added before its collider, so the collider finds it there and joins it instead of
  // starting as a static one.
  Rigidbody2D& dynamicBox(const std::string& name, Vector2 position, Vector2 size = {1, 1}) {
    Entity& entity = entityAt(name, position);
    auto& body = entity.addComponent<Rigidbody2D>();
    entity.addComponent<BoxCollider2D>().setSize(size);
    return body;
  }
  Rigidbody2D& ball(const std::string& name, Vector2 position, float radius = 0.5f) {
    Entity& entity = entityAt(name, position);
    auto& body = entity.addComponent<Rigidbody2D>();
    entity.addComponent<CircleCollider2D>().setRadius(radius);
    return body;
  }
  // Reads the transform, so during a test it shows what physics has written back and not what
  // Box2D holds inside.
  float y(const Component& component) const { return component.transform().position().y; }

  // Must stay declared above physics, whose initialiser already calls into the engine.
  Engine engine;
  Physics2D& physics;
};

// Writes down every contact hook call, and may act on the first collision.
class ContactLog : public Component {
 public:
  struct Entry {
    std::string hook;
    std::string other;          // Collision2D::other, or the other collider's entity
    std::string otherCollider;  // the other collider's own entity
    // Stays false for triggers, whether or not the other collider has a body, and the normal keeps
    // its default there.
    bool otherHasRigidbody = false;
    Vector2 normal;
  };

  int count(const std::string& hook) const {
    int n = 0;
    for (const Entry& entry : entries) {
      n += entry.hook == hook ? 1 : 0;
    }
    return n;
  }
  // Null if the hook was never called. The pointer leads into the vector, so another recorded
  // entry may leave it dangling.
  const Entry* first(const std::string& hook) const {
    for (const Entry& entry : entries) {
      if (entry.hook == hook) {
        return &entry;
      }
    }
    return nullptr;
  }

  std::vector<Entry> entries;
  // Called on each collision enter, but not for stays, exits or triggers.
  std::function<void(ContactLog&, const Collision2D&)> onEnter;

 private:
  void note(const std::string& hook, const Collision2D& collision) {
    entries.push_back({hook, collision.other->name(), collision.otherCollider->entity().name(),
                       collision.otherRigidbody != nullptr, collision.normal});
  }
  // The entry is written before the handler runs, because the handler may destroy the other party
  // whose names it copies. An empty std::function would throw if called, hence the check.
  void onCollisionEnter2D(const Collision2D& collision) override {
    note("enter", collision);
    if (onEnter) {
      onEnter(*this, collision);
    }
  }
  void onCollisionStay2D(const Collision2D& collision) override { note("stay", collision); }
  void onCollisionExit2D(const Collision2D& collision) override { note("exit", collision); }
  void onTriggerEnter2D(Collider2D& other) override {
    // A trigger hook is given just the collider, so both names are those of the collider's own
    // entity, even where its body sits on a parent.
    entries.push_back({"triggerEnter", other.entity().name(), other.entity().name(), false, {}});
  }
  void onTriggerExit2D(Collider2D& other) override {
    entries.push_back({"triggerExit", other.entity().name(), other.entity().name(), false, {}});
  }
};

}  // namespace platform::test
