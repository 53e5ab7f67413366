#include "app/scene_registry.h"

#include "platform/core/engine.h"
#include "scenes/game_scene.h"
#include "scenes/sandbox_scene.h"
#include "scenes/ui_gallery_scene.h"

namespace app {

void registerScenes(platform::Engine& engine) {
  engine.registerScene("GameScene", scenes::buildGameScene);
  engine.registerScene("Sandbox", scenes::buildSandboxScene);
  engine.registerScene("UIGallery", scenes::buildUIGalleryScene);
}

}  // namespace app
