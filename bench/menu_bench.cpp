// The menu opening on 60 levels: the scene built and its first frame run, which reads the level
// file and the solved list and puts a thumbnail on every button. Half the levels are solved, with
// the player's own end pictures; the others show their stock pictures. The first visit of a run
// decodes and scales every picture; a later visit finds them kept.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/scene_registry.h"
#include "level/level_data.h"
#include "level/level_file.h"
#include "level/level_json.h"
#include "level/level_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/standard_systems.h"
#include "platform/storage/storage.h"
#include "playscene/qoz_baut_first_play.h"
#include "playscene/qoz_baut_tutor_play.h"
#include "scenes/first_scene.h"

namespace {

namespace fs = std::filesystem;

struct Size {
  int width;
  int height;
};

constexpr double kGoalMilliseconds = 100;
constexpr int kLevels = 60;
constexpr int kSolved = 30;
// End pictures as the play scene takes them in the default window, stock pictures as the
// editor takes them.
constexpr Size kEndPicture = {146, 260};
constexpr Size kStockPicture = {230, 130};

// A picture with some detail, so that it compresses as a real one does.
platform::Image levelPicture(int level, Size size) {
  platform::Image picture(size.width, size.height, {0.98f, 0.96f, 0.9f, 1});
  for (int y = 0; y < size.height; y += 3) {
    for (int x = (y * level) % 7; x < size.width; x += 5) {
      picture.setPixel(x, y, {0.3f, 0.2f, static_cast<float>(level % 10) / 10, 1});
    }
  }
  return picture;
}

// A resource folder of 60 levels (the shipped records, renumbered and repeated) with stock
// pictures, and a data folder where the first 30 are solved with end pictures.
struct Folders {
  fs::path root = fs::temp_directory_path() / ("inkworks-menu-bench-" + std::to_string(getpid()));
  fs::path resources = root / "resources";
  fs::path data = root / "data";

  Folders() {
    const fs::path shipped = fs::path(INKWORKS_SOURCE_DIR) / "assets";
    fs::create_directories(resources / "Json");
    fs::create_directories(resources / "Screenshots");
    fs::create_directories(data);
    fs::create_symlink(shipped / "Fonts", resources / "Fonts");
    fs::create_symlink(shipped / "Sounds", resources / "Sounds");
    platform::Storage shippedStorage(data, shipped);
    const std::string text = *shippedStorage.resources().loadText("Json/LevelsData");
    const auto pieces = Inkworks::SplitLevelFile(text);
    std::string levels;
    for (int level = 1; level <= kLevels; ++level) {
      Inkworks::LevelData record =
          Inkworks::FromJsonLine(pieces[static_cast<size_t>(level - 1) % pieces.size()]);
      record.levelNumber = level;
      levels += (levels.empty() ? "" : ";") + Inkworks::ToJsonLine(record);
      platform::savePng(levelPicture(level, kStockPicture),
                        resources / "Screenshots" / (std::to_string(level) + ".png"));
    }
    std::ofstream(resources / "Json/LevelsData.json") << levels;
    std::string solved;
    for (int level = 1; level <= kSolved; ++level) {
      solved += (solved.empty() ? "" : "_") + std::to_string(level);
      platform::savePng(levelPicture(level + 100, kEndPicture),
                        data / (std::to_string(level) + ".png"));
    }
    platform::Storage storage(data, resources);
    storage.saves().save(Inkworks::LevelManager::LEVELSOLVED_KEY, solved);
    storage.saves().save(Qoz_BAUT_FirstPlay::FIRST_PLAY_KEY, false);
    storage.saves().save(Qoz_BAUT_TutorPlay::DO_TUTOR_KEY, false);
  }
  ~Folders() { fs::remove_all(root); }
};

struct Run {
  platform::AudioDevice audio{platform::AudioDevice::Output::Silent};
  platform::Engine engine;
  Run() {
    platform::addStandardSystems(engine, {.display = platform::createDisplay({.headless = true})})
        .renderer.setDrawEveryFrame(false);
    app::registerScenes(engine);
  }
  void openMenu() {
    engine.loadSceneNow(std::string(scenes::kFirstSceneName));
    engine.runFrames(1);
  }
};

void finish(benchmark::State& state) {
  state.counters["goal ms"] = kGoalMilliseconds;
  state.SetLabel("goal under 100 ms");
}

// The first visit of a run: every picture decoded and scaled.
void menuFirstVisit(benchmark::State& state) {
  const auto quiet = platform::log::setSink([](platform::log::Level, std::string_view) {});
  {
    Folders folders;
    platform::Storage storage(folders.data, folders.resources);
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
      state.PauseTiming();
      auto run = std::make_unique<Run>();
      state.ResumeTiming();
      run->openMenu();
      state.PauseTiming();
      run.reset();
      state.ResumeTiming();
    }
  }
  platform::log::setSink(quiet);
  finish(state);
}

// A later visit in the same run, as after a level: the pictures are kept.
void menuLaterVisit(benchmark::State& state) {
  const auto quiet = platform::log::setSink([](platform::log::Level, std::string_view) {});
  {
    Folders folders;
    platform::Storage storage(folders.data, folders.resources);
    Run run;
    run.openMenu();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
      run.openMenu();
    }
  }
  platform::log::setSink(quiet);
  finish(state);
}

}  // namespace

BENCHMARK(menuFirstVisit)->Unit(benchmark::kMillisecond);
BENCHMARK(menuLaterVisit)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
