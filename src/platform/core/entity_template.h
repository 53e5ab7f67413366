#pragma once

#include <functional>
#include <string>

#include "platform/core/ref.h"

namespace platform {

class Entity;
class World;

// A recipe for an entity: its builder adds components and children and sets their fields.
// The prototype is one built copy kept for inspection (its name, its components' fields);
// it never wakes, runs or collides.
class EntityTemplate : public Object {
 public:
  using Builder = std::function<void(Entity&)>;

  EntityTemplate(World& world, Builder build, Entity& prototype)
      : world_(world), build_(std::move(build)), prototype_(prototype) {}

  const std::string& name() const;
  Entity& prototype() const { return prototype_; }
  const Builder& builder() const { return build_; }
  World& world() const { return world_; }

 private:
  World& world_;
  Builder build_;
  Entity& prototype_;
};

}  // namespace platform
