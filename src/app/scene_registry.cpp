#include "app/scene_registry.h"

#include "platform/core/engine.h"
#include "scenes/sandbox_scene.h"

namespace app {

void registerScenes(platform::Engine& engine) {
  engine.registerScene("Sandbox", scenes::buildSandboxScene);
}

}  // namespace app
