/*
 * Passes an entity's changes on: a new effective activity or an attached component goes to
 * Lifecycle, which runs the hooks, and a new tag or activity is reported to the world through
 * noteFindChange.
 */
#include "platform/core/entity.h"

#include "platform/core/lifecycle.h"
#include "platform/core/world.h"

namespace platform {

Entity::Entity(World& world, std::string name, EntityState state)
    : world_(world), name_(std::move(name)), state_(state) {}

Entity::~Entity() = default;

void Entity::setTag(std::string_view tag) {
  tag_ = tag;
  world_.noteFindChange();
}

bool Entity::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->entity().activeSelf_) {
      return false;
    }
  }
  return state_ != EntityState::Destroyed;
}

void Entity::setActive(bool active) {
  if (activeSelf_ == active || state_ == EntityState::Destroyed) {
    return;
  }
  // Taken before the flag flips; under an inactive parent both answers are false, so no hook runs.
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  hierarchyActivityChanged(wasActive);
}

void Entity::hierarchyActivityChanged(bool wasActiveInHierarchy) {
  if (wasActiveInHierarchy != activeInHierarchy()) {
    world_.noteFindChange();
    Lifecycle::refreshSubtree(*this);
  }
}

void Entity::keepAcrossLoads() {
  // Only the root carries the mark, and keptAcrossLoads reads it there, so a child moved under
  // another root follows that root's mark.
  transform_.root().entity().kept_ = true;
}

bool Entity::keptAcrossLoads() const {
  const Transform* t = &transform_;
  while (t->parent()) {
    t = t->parent();
  }
  return t->entity().kept_;
}

Entity& Entity::createChild(std::string name) {
  Entity& child = world_.createIn(std::move(name), state_);
  child.transform_.setParent(&transform_, false);
  return child;
}

void Entity::attach(std::unique_ptr<Component> component) {
  // The owner is set first because refresh reads it and may run awake at once.
  component->entity_ = this;
  components_.push_back(std::move(component));
  Lifecycle::refresh(*components_.back());
}

}  // namespace platform
