/*
 * Finds an obstacle template by walking the list in order, passing over references that no longer
 * resolve.
 */
#include "level/obstacle_manager.h"

namespace Inkworks {

platform::EntityTemplate* ObstacleManager::FindObstacleTemplate(std::string_view id) const {
  for (const auto& obstacle : obstacles) {
    if (platform::EntityTemplate* found = obstacle.get(); found && found->name() == id) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace Inkworks
