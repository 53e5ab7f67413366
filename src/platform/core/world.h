#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/entity.h"
#include "platform/core/entity_template.h"
#include "platform/core/scheduler.h"
#include "platform/core/services.h"

namespace platform {

// Owns every entity and template, and drives their lifecycle in the frame order the engine
// asks for. Destroyed entities stay in memory until the end of the frame, so a pointer taken
// in this frame never dangles; Ref tells that they are gone.
class World {
 public:
  explicit World(const TimeState& time);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A new root entity. Live at once, unless a scene is being built: then it wakes with the
  // rest of the scene.
  Entity& createEntity(std::string name);

  // Builds the template's prototype right away, for inspection; it never runs.
  EntityTemplate& createTemplate(std::string name, EntityTemplate::Builder build);
  // A fresh copy of a template, woken (awake, onEnable) before this returns.
  Entity& instantiate(const EntityTemplate& source, Vector3 position,
                      Quaternion rotation = Quaternion::identity(), Transform* parent = nullptr);

  // Destroys at the end of the frame.
  void destroy(Entity& entity);
  void destroy(Component& component);
  // Destroys now: onDisable and onDestroy run before this returns.
  void destroyImmediate(Entity& entity);

  // Finds live, active entities.
  Entity* find(std::string_view name) const;
  Entity* findWithTag(std::string_view tag) const;
  std::vector<Entity*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType() const {
    for (const auto& entity : entities_) {
      if (isFindable(*entity)) {
        if (T* found = entity->getComponent<T>()) {
          return found;
        }
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& entity : entities_) {
      if (isFindable(*entity)) {
        for (T* component : entity->getComponents<T>()) {
          found.push_back(component);
        }
      }
    }
    return found;
  }
  // Every entity in creation order, for systems that walk them all.
  const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }

  Scheduler& scheduler() { return scheduler_; }
  // Per-scene state of the modules (see Services); gone with the world, after its entities.
  Services& services() { return services_; }

  // Counts the changes that can alter what a find answers: entities waking, being destroyed,
  // changing activity or tag, and whatever a module notes itself (a camera turning on or off).
  // A cached find is good while this count stays the same.
  uint64_t findChanges() const { return findChanges_; }
  void noteFindChange() { ++findChanges_; }
  // Transforms' change stamps: each change of one of this world's transforms takes the next.
  uint64_t nextTransformStamp() { return ++transformStamps_; }

  // Scene building: entities made between begin and end wake together when it ends, after
  // every one of them exists.
  void beginBuild();
  void endBuild();
  bool building() const { return building_; }

  // Frame steps, called by the engine.
  void runStarts();
  void runFixedUpdates();
  void runUpdates();
  void runLateUpdates();
  void runDeferredDestroys();
  // Destroys every entity and template that is not kept across loads.
  void unloadScene();
  // Destroys every entity, kept ones too: the engine's shutdown.
  void destroyAll();
  // Frees the memory of destroyed entities and components; nothing to do when none died.
  void purge();
  // Called by the lifecycle whenever a component is destroyed.
  void notePurgeNeeded() { purgeNeeded_ = true; }

  // Called by the lifecycle when a component starts running.
  void queueStart(Component& component);

 private:
  bool isFindable(const Entity& entity) const {
    return entity.isLive() && entity.activeInHierarchy();
  }
  Entity& adopt(std::unique_ptr<Entity> entity);
  Entity& createIn(std::string name, EntityState state);
  void wakeSubtree(Entity& root);
  template <class Hook>
  void forEachRunning(Hook hook);

  Services services_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<std::unique_ptr<EntityTemplate>> templates_;
  std::vector<Ref<Component>> pendingStarts_;
  // Started components that may still have a per-frame hook, in the order they started: the
  // order their hooks run in. Those with none are dropped, so idle colliders cost nothing.
  std::vector<Ref<Component>> hooked_;
  std::vector<Ref<Entity>> pendingDestroys_;
  std::vector<Ref<Component>> pendingComponentDestroys_;
  bool building_ = false;
  bool purgeNeeded_ = false;
  uint64_t findChanges_ = 0;
  uint64_t transformStamps_ = 0;

  friend class Entity;
};

}  // namespace platform
