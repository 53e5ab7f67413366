// inkworks_thumbnails ASSETS_FOLDER: writes Screenshots/N.png for every level of the level file,
// taken in the level editor scene exactly as its Thumbnail button takes it.
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <system_error>

#include "../common/scratch_folder.h"
#include "app/scene_registry.h"
#include "level/level_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/world.h"
#include "platform/render/display.h"
#include "platform/standard_systems.h"
#include "platform/storage/storage.h"
#include "scenes/level_editor_scene.h"

namespace {

namespace fs = std::filesystem;

// Returns 1 so that a caller can report and leave in one statement; main passes it on as the exit
// status, keeping 2 for wrong usage.
int complain(const std::string& message) {
  std::cerr << "inkworks_thumbnails: " << message << "\n";
  return 1;
}

// A thumbnail is written within a frame or two; more means something is stuck.
constexpr int kFramesPerThumbnail = 30;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: inkworks_thumbnails ASSETS_FOLDER\n";
    return 2;
  }
  const fs::path assets = argv[1];
  // Declared before the storage and the engine, so it is destroyed after both: locals go in
  // reverse order, and the folder has to outlast whatever still uses it.
  tools::ScratchFolder data("inkworks-thumbnails");
  platform::Storage storage(data.path(), assets);
  std::string error;
  auto display = platform::createDisplay({.headless = true}, &error);
  if (!display) {
    return complain("no display to draw on: " + error);
  }
  platform::AudioDevice audio(platform::AudioDevice::Output::Silent);
  platform::Engine engine({.fixedFrameTime = true});
  platform::addStandardSystems(engine, {.display = std::move(display)});
  app::registerScenes(engine);

  const int levels = Inkworks::LevelManager::GetTotalLevelNumber();
  if (levels == 0) {
    return complain("no levels in " + Inkworks::LevelManager::JsonPath().string());
  }
  // Levels count from 1, so the last pass is `levels` itself. The first failure ends the run, and
  // a stop at level 3 leaves the pictures of levels 1 and 2 in place.
  for (int level = 1; level <= levels; ++level) {
    // Set ahead of the load, since the scene's first frame already places the level.
    scenes::SetLevelEditorStartLevel(level);
    if (!engine.loadSceneNow(std::string(scenes::kLevelEditorSceneName))) {
      return complain("the level editor scene could not be opened");
    }
    // The level is loaded in the first frame.
    engine.runFrame();
    // Looked up again on each pass, because the scene has just been loaded anew.
    auto* manager = engine.world().findObjectOfType<Inkworks::LevelManager>();
    if (manager == nullptr) {
      return complain("the level editor scene has no LevelManager");
    }
    manager->TakeScreenshot(level);
    // The flag is tested before each frame, so a finished capture costs no further frame and a
    // stuck one gives up after 30.
    for (int frame = 0; manager->TakingScreenshot() && frame < kFramesPerThumbnail; ++frame) {
      engine.runFrame();
    }
    // A flag still set means the frames ran out; a cleared flag alone does not prove that a file
    // is there.
    if (manager->TakingScreenshot() || !fs::exists(Inkworks::LevelManager::ScreenshotPath(level))) {
      return complain("the thumbnail of level " + std::to_string(level) + " was not written");
    }
  }
  std::cout << "wrote " << levels << " thumbnails to " << (assets / "Screenshots").string() << "\n";
  return 0;
}
