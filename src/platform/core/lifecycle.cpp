/*
 * Brings a component's running state in line with its entity's state and activity and its own
 * enabled flag, calling hooks only for what changed. The entity and subtree forms repeat refresh
 * downwards. Each flag is set before its hook runs, so a hook that leads back here finds that step
 * already done.
 */
#include "platform/core/lifecycle.h"

#include <vector>

#include "platform/core/entity.h"
#include "platform/core/world.h"

namespace platform {

void Lifecycle::refresh(Component& component) {
  Entity& entity = *component.entity_;
  auto activeNow = [&] {
    return entity.isLive() && !component.destroyed_ && entity.activeInHierarchy();
  };
  if (activeNow() && !component.awoken_) {
    component.awoken_ = true;
    component.awake();
  }
  // Asked afresh, since awake may have deactivated the entity or destroyed the component; onEnable
  // is then skipped.
  bool shouldRun = activeNow() && component.enabled_;
  if (shouldRun && !component.running_) {
    component.running_ = true;
    if (!component.started_) {
      entity.world().queueStart(component);
    }
    component.onEnable();
  } else if (!shouldRun && component.running_) {
    runOnDisable(component);
  }
}

void Lifecycle::refreshEntity(Entity& entity) {
  // By index: a hook may add components to this entity.
  for (size_t i = 0; i < entity.components_.size(); ++i) {
    refresh(*entity.components_[i]);
  }
}

void Lifecycle::refreshSubtree(Entity& root) {
  bool active = root.activeInHierarchy();
  refreshEntity(root);
  if (!active) {
    for (const auto& component : root.components_) {
      root.world().scheduler().stopAll(*component);
    }
  }
  // A copy: hooks may re-parent children.
  std::vector<Transform*> children = root.transform_.children();
  for (Transform* child : children) {
    if (child->entity().isAlive()) {
      refreshSubtree(child->entity());
    }
  }
}

void Lifecycle::runOnDisable(Component& component) {
  if (component.running_) {
    component.running_ = false;
    component.onDisable();
  }
}

void Lifecycle::runOnDestroy(Component& component) {
  if (component.destroyed_) {
    return;
  }
  runOnDisable(component);
  component.destroyed_ = true;
  component.entity_->world().notePurgeNeeded();
  // A component that never woke, such as one on a template, gets no onDestroy.
  if (component.awoken_) {
    component.onDestroy();
  }
  // Cleared after the hooks, so sequences and calls begun in onDisable or onDestroy end too.
  Scheduler& scheduler = component.entity_->world().scheduler();
  scheduler.stopAll(component);
  scheduler.cancelCalls(component);
  component.markDestroyed();
}

}  // namespace platform
