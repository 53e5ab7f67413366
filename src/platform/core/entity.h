#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace platform {

class World;

// Where an entity stands in its life. Templates are inspected, never run; a pending entity is
// being built and wakes when its build ends; a live one runs.
enum class EntityState { Template, Pending, Live, Destroyed };

// A named thing in the world with a transform and components. Created and owned by a World.
class Entity : public Object {
 public:
  Entity(World& world, std::string name, EntityState state);
  ~Entity() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string_view tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  const std::string& layer() const { return layer_; }
  void setLayer(std::string_view layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Deactivating runs onDisable on every component below and ends their sequences.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  EntityState state() const { return state_; }
  bool isTemplate() const { return state_ == EntityState::Template; }
  bool isLive() const { return state_ == EntityState::Live; }

  // Kept across scene loads (the whole hierarchy of its root).
  void keepAcrossLoads();
  bool keptAcrossLoads() const;

  // A new child entity, in the same state as this one.
  Entity& createChild(std::string name);

  // Adds a component. On a live, active entity it wakes at once (awake, then onEnable), so
  // fields set after this call are seen from start on, not in awake.
  template <class T, class... Args>
  requires std::is_base_of_v<Component, T> T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    attach(std::move(component));
    return added;
  }

  template <class T>
  T* getComponent() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_) {
        return match;
      }
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_) {
        found.push_back(match);
      }
    }
    return found;
  }

  // Searches this entity, then its children depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy() && !isTemplate()) {
      return nullptr;
    }
    if (T* own = getComponent<T>()) {
      return own;
    }
    for (Transform* child : transform_.children()) {
      if (T* found = child->entity().getComponentInChildren<T>(includeInactive)) {
        return found;
      }
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive);
    return found;
  }

  // Searches this entity, then its parents.
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* found = t->entity().getComponent<T>()) {
        return found;
      }
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Called by Transform when the parent changed, so components learn of a new activity.
  void hierarchyActivityChanged(bool wasActiveInHierarchy);

 private:
  template <class T>
  void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy() && !isTemplate()) {
      return;
    }
    for (T* own : getComponents<T>()) {
      found.push_back(own);
    }
    for (Transform* child : transform_.children()) {
      child->entity().collectInChildren(found, includeInactive);
    }
  }

  void attach(std::unique_ptr<Component> component);

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::string layer_ = "Default";
  bool activeSelf_ = true;
  bool kept_ = false;
  EntityState state_;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;

  friend class World;
  friend class Lifecycle;
};

template <class T>
T* Component::getComponent() const {
  return entity_->getComponent<T>();
}

template <class T>
void Component::invoke(void (T::*operation)(), float delay) {
  static_assert(std::is_base_of_v<Component, T>);
  T* self = static_cast<T*>(this);
  scheduleCall([self, operation] { (self->*operation)(); }, delay);
}

}  // namespace platform
