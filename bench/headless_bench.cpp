// A headless run of every shipped level with its stored solution, as `inkworks --headless
// --autoplay` plays it, with nothing drawn: what the frame costs besides rendering.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/scene_registry.h"
#include "app/solution_pointer.h"
#include "app/unwatched_run.h"
#include "gameplay/game_manager.h"
#include "level/level_file.h"
#include "level/level_solution.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"
#include "platform/standard_systems.h"
#include "platform/storage/storage.h"
#include "scenes/game_scene.h"

namespace {

namespace fs = std::filesystem;

// The pieces of the shipped level file: every level is measured, however many there are.
int ShippedLevelCount() {
  std::ifstream file(fs::path(INKWORKS_SOURCE_DIR) / "assets" / "Json" / "LevelsData.json");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return static_cast<int>(Inkworks::SplitLevelFile(text).size());
}
// The headless default: long enough for every solution to win.
constexpr int kFramesPerRun = 600;
constexpr double kGoalFramesPerSecond = 10000;

// One playthrough: a fresh engine on the level, then its frames (only those are timed).
void headlessLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  fs::path data = fs::temp_directory_path() / ("inkworks-bench-" + std::to_string(getpid()));
  platform::AudioDevice audio(platform::AudioDevice::Output::Silent);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    state.PauseTiming();
    fs::remove_all(data);
    fs::create_directories(data);
    std::optional<platform::Storage> storage;
    storage.emplace(data, fs::path(INKWORKS_SOURCE_DIR) / "assets");
    std::string error;
    auto solution = Inkworks::LoadSolution(level, &error);
    if (!solution) {
      state.SkipWithError(error.c_str());
      break;
    }
    auto engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    Inkworks::GameManager::SetLevelLoaded(level);
    platform::Renderer& renderer =
        platform::addStandardSystems(*engine,
                                     {.input = std::make_unique<app::SolutionPointer>(*solution),
                                      .display = platform::createDisplay({.headless = true})})
            .renderer;
    renderer.setDrawEveryFrame(false);
    app::PlayUnwatched(*engine);
    app::registerScenes(*engine);
    engine->loadSceneNow(std::string(scenes::kGameSceneName));
    state.ResumeTiming();

    engine->runFrames(kFramesPerRun);

    state.PauseTiming();
    engine.reset();
    storage.reset();
    state.ResumeTiming();
  }
  fs::remove_all(data);
  state.counters["frames/s"] =
      benchmark::Counter(kFramesPerRun, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["goal frames/s"] = kGoalFramesPerSecond;
  state.SetLabel("level " + std::to_string(level) + ", goal 10000 frames/s");
}

BENCHMARK(headlessLevel)->DenseRange(1, ShippedLevelCount())->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
