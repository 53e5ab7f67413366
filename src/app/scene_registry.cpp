/*
 * Keeps the scenes in one table of name, build function and description, from which the engine's
 * registration and the name list are both derived, so an entry added there reaches both.
 */
#include "app/scene_registry.h"

#include <array>

#include "platform/core/engine.h"
#include "scenes/first_scene.h"
#include "scenes/game_scene.h"
#include "scenes/level_editor_scene.h"
#include "scenes/sandbox_scene.h"
#include "scenes/ui_gallery_scene.h"

namespace app {
namespace {

// The play scene stays first: gameScenes() promises the default at the front, and
// CommandLine::scene starts out as that same name.
constexpr std::array kScenes = {
    SceneEntry{scenes::kGameSceneName, scenes::buildGameScene, "one level of play"},
    SceneEntry{scenes::kFirstSceneName, scenes::buildFirstScene,
               "the title screen: plays the last selected level"},
    SceneEntry{scenes::kLevelEditorSceneName, scenes::buildLevelEditorScene,
               "the level editor: build, play-test and save levels"},
    SceneEntry{scenes::kSandboxSceneName, scenes::buildSandboxScene,
               "a playground of the engine: strokes fall among loose shapes"},
    SceneEntry{scenes::kUIGallerySceneName, scenes::buildUIGalleryScene,
               "every control of the UI toolkit"},
};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run.
std::span<const SceneEntry> gameScenes() {
  return kScenes;
}

void registerScenes(platform::Engine& engine) {
  for (const SceneEntry& scene : kScenes) {
    engine.registerScene(std::string(scene.name), scene.build);
  }
}

std::string sceneNameList() {
  std::string list;
  for (const SceneEntry& scene : kScenes) {
    // The separator precedes each name except the first, so no trailing comma is left.
    list += (list.empty() ? "" : ", ") + std::string(scene.name);
  }
  return list;
}

}  // namespace app
