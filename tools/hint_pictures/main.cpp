// inkworks_hint_pictures ASSETS_FOLDER: writes Hints/hintN.png for every level of the level file
// that has a stored solution, drawn over the play scene as the game builds it.
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "../common/scratch_folder.h"
#include "app/scene_registry.h"
#include "hint_picture.h"
#include "level/level_manager.h"
#include "level/level_solution.h"
#include "level_snapshot.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/standard_systems.h"
#include "platform/storage/storage.h"

namespace {

namespace fs = std::filesystem;

// Always returns 1, so a failing step in main can report and leave in one statement; 2 is kept for
// wrong usage.
int complain(const std::string& message) {
  std::cerr << "inkworks_hint_pictures: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: inkworks_hint_pictures ASSETS_FOLDER\n";
    return 2;
  }
  const fs::path assets = argv[1];
  // Declared before the storage, engine and display, so it is destroyed after them and the folder
  // is removed only once they are gone.
  tools::ScratchFolder data("inkworks-hint-pictures");
  platform::Storage storage(data.path(), assets);
  std::string error;
  auto display = platform::createDisplay(
      {.headless = true, .width = hint_pictures::kHintWidth, .height = hint_pictures::kHintHeight},
      &error);
  if (!display) {
    return complain("no display to draw on: " + error);
  }
  // Silent, as in every headless run of the game: the scene loads its sounds all the same.
  platform::AudioDevice audio(platform::AudioDevice::Output::Silent);
  platform::Engine engine({.fixedFrameTime = true});
  // The display is moved into the engine's systems here, so `display` must not be used below; the
  // snapshots draw through `renderer`.
  platform::Renderer& renderer =
      platform::addStandardSystems(engine, {.display = std::move(display)}).renderer;
  // SnapshotLevel opens the play scene by its name, so the scenes have to be registered before the
  // loop.
  app::registerScenes(engine);

  const int levels = Inkworks::LevelManager::GetTotalLevelCount();
  if (levels == 0) {
    return complain("no levels in " + (assets / "Json" / "LevelsData.json").string());
  }
  const fs::path hints = assets / "Hints";
  // With an error code this reports failure instead of throwing, and a folder that already exists
  // is no error, so the tool can be run again.
  std::error_code made;
  fs::create_directories(hints, made);
  if (made) {
    return complain("cannot make " + hints.string() + ": " + made.message());
  }
  int written = 0;
  // Levels count from 1, so the last one is `levels` itself, and the same number names the
  // picture.
  for (int level = 1; level <= levels; ++level) {
    // A level without a loadable solution is only noted and skipped, and the run can still return
    // 0. A failed snapshot or save ends the run, leaving the pictures already written in place.
    auto solution = Inkworks::LoadSolution(level, &error);
    if (!solution) {
      std::cout << "level " << level << ": no hint, " << error << "\n";
      continue;
    }
    auto snapshot = hint_pictures::SnapshotLevel(engine, renderer, level, hint_pictures::kHintWidth,
                                                 hint_pictures::kHintHeight);
    if (!snapshot) {
      return complain("the play scene could not be drawn for level " + std::to_string(level));
    }
    const fs::path file = hints / ("hint" + std::to_string(level) + ".png");
    // The view comes from the same snapshot as the picture, which is what makes the strokes' world
    // points land on the right pixels.
    platform::Image hint = hint_pictures::PaintHint(snapshot->things, *solution, snapshot->view);
    if (!platform::savePng(hint, file, &error)) {
      return complain("cannot write " + file.string() + ": " + error);
    }
    ++written;
  }
  std::cout << "wrote " << written << " of " << levels << " hint pictures to " << hints.string()
            << "\n";
  return 0;
}
