// The end picture of a won level: the world drawn into its small target, read back and handed
// to its writing thread, as the session takes it: the main loop's cost over the three frames it
// spans (run undrawn); the encoding and the syncs of the file run beside it.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "app/scene_registry.h"
#include "app/unwatched_run.h"
#include "gameplay/end_picture.h"
#include "gameplay/game_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"
#include "platform/standard_systems.h"
#include "platform/storage/storage.h"
#include "scenes/game_scene.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGoalMilliseconds = 5;
// Drawing, reading back and writing happen over this many frames.
constexpr int kFramesOfATake = 3;

void endPicture(benchmark::State& state) {
  fs::path data = fs::temp_directory_path() / ("inkworks-bench-" + std::to_string(getpid()));
  fs::create_directories(data);
  {
    platform::Storage storage(data, fs::path(INKWORKS_SOURCE_DIR) / "assets");
    platform::AudioDevice audio(platform::AudioDevice::Output::Silent);
    platform::Engine engine;
    Inkworks::GameManager::SetLevelLoaded(1);
    platform::addStandardSystems(engine, {.display = platform::createDisplay({.headless = true})})
        .renderer.setDrawEveryFrame(false);
    app::PlayUnwatched(engine);
    app::registerScenes(engine);
    engine.loadSceneNow(std::string(scenes::kGameSceneName));
    engine.runFrames(2);
    auto* session = engine.world().findObjectOfType<Inkworks::GameManager>();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
      session->startSequence(Inkworks::EndPicture::Take("bench.png"));
      engine.runFrames(kFramesOfATake);
    }
    // The last file is written on its own thread: a few more frames let it land.
    for (int frame = 0; frame < 1000 && !fs::is_regular_file(data / "bench.png"); ++frame) {
      engine.runFrames(1);
    }
    if (!fs::is_regular_file(data / "bench.png")) {
      state.SkipWithError("the end picture was not written");
    }
  }
  fs::remove_all(data);
  state.counters["goal ms"] = kGoalMilliseconds;
  state.SetLabel("goal under 5 ms");
}

BENCHMARK(endPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
