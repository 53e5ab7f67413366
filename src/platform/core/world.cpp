/*
 * Owns the entities and templates of a world and takes them from creation to removal. Entities
 * made during a build stay Pending until endBuild wakes them together. Destruction runs the hooks
 * and marks objects dead, but their memory stays until purge, so loops and pointers in use hold;
 * the queues keep Refs, which give null for dead targets. A component enters through queueStart,
 * is started by runStarts and then joins the list that the update passes walk.
 */
#include "platform/core/world.h"

#include <algorithm>

#include "platform/core/lifecycle.h"

namespace platform {
namespace {

// Lists parents before their children. Callers walk this copy, so hooks that change the hierarchy
// do not disturb the loop.
void collectSubtree(Entity& root, std::vector<Entity*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) {
    collectSubtree(child->entity(), out);
  }
}

}  // namespace

const std::string& EntityTemplate::name() const {
  return prototype_.name();
}

World::World(const TimeState& time) : scheduler_(time) {}

World::~World() {
  destroyAll();
}

void World::destroyAll() {
  unloadScene();
  // Kept entities survive unloadScene, so they are ended here.
  for (const auto& entity : entities_) {
    if (entity->state() != EntityState::Destroyed) {
      destroyImmediate(*entity);
    }
  }
  purge();
}

Entity& World::adopt(std::unique_ptr<Entity> entity) {
  entities_.push_back(std::move(entity));
  return *entities_.back();
}

Entity& World::createIn(std::string name, EntityState state) {
  return adopt(std::make_unique<Entity>(*this, std::move(name), state));
}

Entity& World::createEntity(std::string name) {
  return createIn(std::move(name), building_ ? EntityState::Pending : EntityState::Live);
}

EntityTemplate& World::createTemplate(std::string name, EntityTemplate::Builder build) {
  Entity& prototype = createIn(std::move(name), EntityState::Template);
  // The builder runs here for the prototype and again for each instance, so it must be repeatable.
  build(prototype);
  templates_.push_back(std::make_unique<EntityTemplate>(*this, std::move(build), prototype));
  return *templates_.back();
}

Entity& World::instantiate(const EntityTemplate& source, Vector3 position, Quaternion rotation,
                           Transform* parent) {
  Entity& entity = createIn(source.name(), EntityState::Pending);
  source.builder()(entity);
  if (parent) {
    entity.transform().setParent(parent, false);
  }
  // The position and rotation are world values, so they are set after the parent. All of it
  // precedes waking, so code run by the wake sees the final place.
  entity.transform().setPosition(position);
  entity.transform().setRotation(rotation);
  if (!building_) {
    wakeSubtree(entity);
  }
  return entity;
}

void World::wakeSubtree(Entity& root) {
  std::vector<Entity*> subtree;
  collectSubtree(root, subtree);
  // The whole subtree turns Live before any entity is refreshed, so the first one refreshed
  // already finds the others Live. The alive check below covers entities destroyed by an earlier
  // refresh.
  for (Entity* entity : subtree) {
    entity->state_ = EntityState::Live;
  }
  noteFindChange();
  for (Entity* entity : subtree) {
    if (entity->isAlive()) {
      Lifecycle::refreshEntity(*entity);
    }
  }
}

void World::beginBuild() {
  building_ = true;
}

void World::endBuild() {
  building_ = false;
  // Collected first, since refreshing may create entities and grow the list being walked.
  std::vector<Entity*> pending;
  for (const auto& entity : entities_) {
    if (entity->state_ == EntityState::Pending) {
      pending.push_back(entity.get());
    }
  }
  for (Entity* entity : pending) {
    entity->state_ = EntityState::Live;
  }
  noteFindChange();
  for (Entity* entity : pending) {
    if (entity->isAlive()) {
      Lifecycle::refreshEntity(*entity);
    }
  }
}

void World::destroy(Entity& entity) {
  // Queuing the same entity twice is harmless: by the second turn its Ref gives null.
  pendingDestroys_.emplace_back(&entity);
}

void World::destroy(Component& component) {
  pendingComponentDestroys_.emplace_back(&component);
}

void World::destroyImmediate(Entity& entity) {
  if (entity.state_ == EntityState::Destroyed) {
    return;
  }
  std::vector<Entity*> subtree;
  collectSubtree(entity, subtree);
  // Two passes, so every component in the subtree is disabled before the first onDestroy runs. The
  // inner loops go by index and reread the size, as a hook may add components.
  for (Entity* member : subtree) {
    for (size_t i = 0; i < member->components_.size(); ++i) {
      Lifecycle::runOnDisable(*member->components_[i]);
    }
  }
  for (Entity* member : subtree) {
    for (size_t i = 0; i < member->components_.size(); ++i) {
      Lifecycle::runOnDestroy(*member->components_[i]);
    }
    member->state_ = EntityState::Destroyed;
    // From here on Refs to the entity give null, though its memory remains until purge.
    member->markDestroyed();
  }
  noteFindChange();
  purgeNeeded_ = true;
  // Only the top of the subtree leaves its parent; the links inside it stay as they are.
  entity.transform_.detachFromParent();
}

// With duplicate names the entity added first wins, as the list keeps creation order.
Entity* World::find(std::string_view name) const {
  for (const auto& entity : entities_) {
    if (isFindable(*entity) && entity->name() == name) {
      return entity.get();
    }
  }
  return nullptr;
}

Entity* World::findWithTag(std::string_view tag) const {
  for (const auto& entity : entities_) {
    if (isFindable(*entity) && entity->tag() == tag) {
      return entity.get();
    }
  }
  return nullptr;
}

std::vector<Entity*> World::findAllWithTag(std::string_view tag) const {
  std::vector<Entity*> found;
  for (const auto& entity : entities_) {
    if (isFindable(*entity) && entity->tag() == tag) {
      found.push_back(entity.get());
    }
  }
  return found;
}

void World::queueStart(Component& component) {
  pendingStarts_.emplace_back(&component);
}

void World::runStarts() {
  // Components that appear during a start get theirs in the same pass.
  while (!pendingStarts_.empty()) {
    std::vector<Ref<Component>> batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (const auto& ref : batch) {
      Component* component = ref.get();
      // A component that is not running now leaves the queue unstarted and would have to be queued
      // again.
      if (component && component->running_ && !component->started_) {
        // Set before the call, so a second queue entry for the same component does not start it
        // twice.
        component->started_ = true;
        hooked_.push_back(ref);
        component->start();
      }
    }
  }
}

// The size is reread each turn, so a component that joins during the pass is visited in that same
// pass.
template <class Hook>
void World::forEachRunning(Hook hook) {
  // By index: hooks start components, which join the end of the list.
  for (size_t i = 0; i < hooked_.size(); ++i) {
    Component* component = hooked_[i].get();
    if (component && component->running_) {
      hook(*component);
    }
  }
}

void World::runFixedUpdates() {
  forEachRunning([](Component& c) {
    if (c.listensToFixedUpdate_) {
      c.fixedUpdate();
    }
  });
}

void World::runUpdates() {
  forEachRunning([](Component& c) {
    if (c.listensToUpdate_) {
      c.update();
    }
  });
}

void World::runLateUpdates() {
  forEachRunning([](Component& c) {
    if (c.listensToLateUpdate_) {
      c.lateUpdate();
    }
  });
  // Each hook has run once by now, so a component that listens to none of them is known.
  std::erase_if(hooked_, [](const Ref<Component>& ref) {
    const Component* c = ref.get();
    return !c || (!c->listensToUpdate_ && !c->listensToLateUpdate_ && !c->listensToFixedUpdate_);
  });
}

void World::runDeferredDestroys() {
  // Components go before entities. A component destroy requested by a hook during this call waits
  // for the next one, unlike entity destroys, which are drained below.
  std::vector<Ref<Component>> components = std::move(pendingComponentDestroys_);
  pendingComponentDestroys_.clear();
  for (const auto& ref : components) {
    if (Component* component = ref.get()) {
      Lifecycle::runOnDestroy(*component);
    }
  }
  // Destroys requested by onDestroy hooks run in the same pass.
  while (!pendingDestroys_.empty()) {
    std::vector<Ref<Entity>> entities = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    for (const auto& ref : entities) {
      if (Entity* entity = ref.get()) {
        destroyImmediate(*entity);
      }
    }
  }
}

void World::unloadScene() {
  for (size_t i = 0; i < entities_.size(); ++i) {
    Entity& entity = *entities_[i];
    // Only roots are tested, because destroyImmediate takes the whole subtree: a kept child of an
    // unkept root goes too, and an unkept child of a kept root stays. Template prototypes are in
    // this list as well.
    bool root = entity.transform().parent() == nullptr;
    if (root && !entity.kept_ && entity.state_ != EntityState::Destroyed) {
      destroyImmediate(entity);
    }
  }
  templates_.clear();
  pendingDestroys_.clear();
  pendingComponentDestroys_.clear();
}

// Frees what was only marked until now, so it must not run while a hook or a loop still uses these
// entities or components.
void World::purge() {
  if (!purgeNeeded_) {
    return;
  }
  purgeNeeded_ = false;
  // Templates first: they point at their prototypes, which go below.
  std::erase_if(templates_, [](const auto& t) { return !t->prototype().isAlive(); });
  for (const auto& entity : entities_) {
    std::erase_if(entity->components_, [](const auto& c) { return c->destroyed_; });
  }
  std::erase_if(entities_, [](const auto& e) { return e->state_ == EntityState::Destroyed; });
  std::erase_if(pendingStarts_, [](const auto& ref) { return !ref.alive(); });
}

}  // namespace platform
