#pragma once

namespace platform {

class Component;
class Entity;

// Moves components through awake, onEnable and onDisable as their entity's state, activity
// and their own enabled flag say. Internal to the core.
class Lifecycle {
 public:
  static void refresh(Component& component);
  static void refreshEntity(Entity& entity);
  // Also ends the sequences of components on entities that became inactive.
  static void refreshSubtree(Entity& root);
  static void runOnDisable(Component& component);
  static void runOnDestroy(Component& component);
};

}  // namespace platform
