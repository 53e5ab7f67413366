// The clip recorder and the GIF export on real game frames: what a recorded frame adds to the
// frame, and the export of the default clip (45 frames, 320 x 480, the last three seconds of a
// level won by its stored solution) beside ImageMagick's `convert` on the same frames (installed
// by scripts/bench-setup.sh): time, file size and PSNR against the frames, side by side.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../tests/platform/kit/desktop/gif_reading.h"
#include "app/scene_registry.h"
#include "app/solution_pointer.h"
#include "gameplay/game_manager.h"
#include "level/level_solution.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/kit/clip_recorder.h"
#include "platform/kit/gif_export.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"
#include "platform/standard_systems.h"
#include "platform/storage/storage.h"
#include "scenes/game_scene.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kGoalRecorderMilliseconds = 1;
// The level whose last seconds make the clip: a ball rolls and falls all through them.
constexpr int kClipLevel = 3;
// The clip ends this long after the win, as the game's sharer stops it.
constexpr int kFramesAfterTheWin = 30;
constexpr int kMaxFrames = 1200;

fs::path benchFolder(const std::string& name) {
  fs::path folder =
      fs::temp_directory_path() / ("inkworks-clip-bench-" + std::to_string(getpid())) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// A play scene on one level with its stored solution, drawn headless at the given size.
struct LevelRun {
  platform::Storage storage;
  platform::AudioDevice audio{platform::AudioDevice::Output::Silent};
  std::optional<Inkworks::LevelSolution> solution;
  std::unique_ptr<platform::Engine> engine;
  platform::Renderer* renderer = nullptr;

  LevelRun(int level, int width, int height, bool autoplay)
      : storage(benchFolder("data"), fs::path(INKWORKS_SOURCE_DIR) / "assets"),
        solution(Inkworks::LoadSolution(level)),
        engine(std::make_unique<platform::Engine>()) {
    Inkworks::GameManager::SetLevelLoaded(level);
    platform::StandardSystemsDef systems{
        .display = platform::createDisplay({.headless = true, .width = width, .height = height})};
    if (autoplay && solution) {
      systems.input = std::make_unique<app::SolutionPointer>(*solution);
    }
    renderer = &platform::addStandardSystems(*engine, std::move(systems)).renderer;
    renderer->setDrawEveryFrame(false);
    app::registerScenes(*engine);
    engine->loadSceneNow(std::string(scenes::kGameSceneName));
  }
};

// The frames of a level's last seconds, as the game records them.
std::shared_ptr<const platform::kit::Clip> recordWonLevel() {
  // A 2:3 screen, so that the clip's 320 wide frames are 480 tall by the camera's aspect.
  LevelRun run(kClipLevel, 640, 960, true);
  run.engine->runFrame();
  platform::kit::startRecording({});
  auto* session = run.engine->world().findObjectOfType<Inkworks::GameManager>();
  int frame = 0;
  while (frame < kMaxFrames && session != nullptr && !session->win) {
    run.engine->runFrame();
    ++frame;
  }
  run.engine->runFrames(kFramesAfterTheWin);
  platform::kit::stopRecording();
  return session != nullptr && session->win ? platform::kit::recordedClip() : nullptr;
}

// One frame in two is recorded, every frame is drawn: the recorded frames' extra time is what
// recording costs. The frames themselves are timed, the benchmark's clock covers both.
void recordedFrame(benchmark::State& state) {
  LevelRun run(1, 540, 960, false);
  run.renderer->setDrawEveryFrame(true);
  run.engine->runFrames(10);
  // The play scene records for its share panel from the start: this recording takes over.
  platform::kit::stopRecording();
  platform::kit::startRecording({.fps = 30, .seconds = 1.5f});
  run.engine->runFrame();  // takes the recording's first frame: from here the first of two is
  double recorded = 0;
  double plain = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    const auto start = Clock::now();
    run.engine->runFrame();
    const auto middle = Clock::now();
    run.engine->runFrame();
    const auto end = Clock::now();
    recorded += std::chrono::duration<double, std::milli>(middle - start).count();
    plain += std::chrono::duration<double, std::milli>(end - middle).count();
  }
  platform::kit::stopRecording();
  // One frame recorded an iteration, the newest 45 kept.
  const auto clip = platform::kit::recordedClip();
  const auto kept =
      static_cast<size_t>(std::min<benchmark::IterationCount>(state.iterations(), 45));
  if (!clip || clip->frames.size() < kept || clip->width != 320 || clip->height != 569) {
    state.SkipWithError("the recording did not keep its frames at 320 x 569");
    return;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["drawn frame ms"] = plain / n;
  state.counters["recorded frame ms"] = recorded / n;
  state.counters["recorder ms"] = (recorded - plain) / n;
  state.counters["goal ms"] = kGoalRecorderMilliseconds;
  state.SetLabel("540 x 960 to 320 x 569, goal under 1 ms");
}
BENCHMARK(recordedFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

struct Result {
  double milliseconds = 0;
  std::uintmax_t bytes = 0;
  double psnr = 0;
  bool done = false;
};
Result ours;
Result convertDefault;
Result convertOptimized;
std::shared_ptr<const platform::kit::Clip> theClip;

const platform::kit::Clip* clipOrSkip(benchmark::State& state) {
  if (!theClip) {
    theClip = recordWonLevel();
  }
  if (!theClip || theClip->frames.size() != 45 || theClip->width != 320 || theClip->height != 480) {
    state.SkipWithError("level 3 did not give a clip of 45 frames of 320 x 480");
    return nullptr;
  }
  return theClip.get();
}

bool measureFile(benchmark::State& state, const fs::path& gif, Result& result) {
  const std::optional<platform::test::PlayedGif> played = platform::test::playGif(gif);
  if (!played || played->frames.size() != theClip->frames.size()) {
    state.SkipWithError(("cannot read back " + gif.string()).c_str());
    return false;
  }
  result.bytes = fs::file_size(gif);
  result.psnr = platform::test::psnr(played->frames, theClip->frames);
  result.done = true;
  state.counters["bytes"] = static_cast<double>(result.bytes);
  state.counters["PSNR dB"] = result.psnr;
  return true;
}

// Runs one export to its end; its wall time in ms, or a negative number when it failed.
double timeExport(platform::Engine& engine, const fs::path& gif,
                  const platform::kit::GifOptions& options) {
  bool done = false;
  bool ok = false;
  const auto start = Clock::now();
  platform::kit::exportGif(theClip, gif.string(), options, nullptr,
                           [&](bool success, const std::string&) {
                             done = true;
                             ok = success;
                           });
  while (!done) {
    engine.runFrame();
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return ok ? ms : -1;
}

// The export with its default options, which the side-by-side table shows.
void ourGifExport(benchmark::State& state) {
  if (clipOrSkip(state) == nullptr) {
    return;
  }
  const fs::path gif = benchFolder("ours") / "clip.gif";
  platform::Engine engine;  // only its main loop: the export's answer arrives there
  double total = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    const double ms = timeExport(engine, gif, {});
    if (ms < 0) {
      state.SkipWithError("the export failed");
      return;
    }
    state.SetIterationTime(ms / 1000);
    total += ms;
  }
  ours.milliseconds = total / static_cast<double>(state.iterations());
  measureFile(state, gif, ours);
}
BENCHMARK(ourGifExport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// Each palette and dither, for what they trade: time, size and PSNR.
void gifOptions(benchmark::State& state) {
  if (clipOrSkip(state) == nullptr) {
    return;
  }
  const platform::kit::GifOptions options{
      .palette = static_cast<platform::kit::GifPalette>(state.range(0)),
      .dither = static_cast<platform::kit::GifDither>(state.range(1))};
  const fs::path gif = benchFolder("options") / "clip.gif";
  platform::Engine engine;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    const double ms = timeExport(engine, gif, options);
    if (ms < 0) {
      state.SkipWithError("the export failed");
      return;
    }
    state.SetIterationTime(ms / 1000);
  }
  Result result;
  measureFile(state, gif, result);
  static constexpr const char* kPalettes[] = {"palette per clip", "palette per frame"};
  static constexpr const char* kDithers[] = {"no dither", "ordered dither", "error diffusion"};
  state.SetLabel(std::string(kPalettes[state.range(0)]) + ", " + kDithers[state.range(1)]);
}
BENCHMARK(gifOptions)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// ImageMagick on the same frames, given as PNG files: as it is told by default, and told to
// keep only what changes between frames.
void convertGif(benchmark::State& state) {
  const platform::kit::Clip* clip = clipOrSkip(state);
  if (clip == nullptr) {
    return;
  }
  if (std::system("command -v convert >/dev/null 2>&1") != 0) {
    state.SkipWithError("ImageMagick's convert is missing: run scripts/bench-setup.sh");
    return;
  }
  const bool optimized = state.range(0) == 1;
  const fs::path folder = benchFolder(optimized ? "convert-optimized" : "convert");
  for (size_t i = 0; i < clip->frames.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "frame%03zu.png", i);
    platform::savePng(clip->frames[i], folder / name);
  }
  const fs::path gif = folder / "clip.gif";
  const std::string command = "convert -delay 7 -loop 0 '" + (folder / "frame*.png").string() +
                              "' " + (optimized ? "-layers Optimize " : "") + "'" + gif.string() +
                              "'";
  double total = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError(("failed: " + command).c_str());
      return;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    state.SetIterationTime(ms / 1000);
    total += ms;
  }
  Result& result = optimized ? convertOptimized : convertDefault;
  result.milliseconds = total / static_cast<double>(state.iterations());
  measureFile(state, gif, result);
  state.SetLabel(optimized ? "convert -layers Optimize" : "convert");
}
BENCHMARK(convertGif)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void printSideBySide() {
  if (!ours.done) {
    return;
  }
  std::printf("\nGIF of the default clip (45 frames, 320 x 480, level %d)\n", kClipLevel);
  std::printf("%-28s %10s %10s %9s\n", "", "ms", "bytes", "PSNR dB");
  auto row = [](const char* name, const Result& r) {
    if (r.done) {
      std::printf("%-28s %10.1f %10ju %9.2f\n", name, r.milliseconds, r.bytes, r.psnr);
    }
  };
  row("ours (exportGif, defaults)", ours);
  row("convert", convertDefault);
  row("convert -layers Optimize", convertOptimized);
  if (convertDefault.done) {
    std::printf("time against convert: %.2f x (goal at most 0.5 x)\n",
                ours.milliseconds / convertDefault.milliseconds);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printSideBySide();
  fs::remove_all(fs::temp_directory_path() / ("inkworks-clip-bench-" + std::to_string(getpid())));
  theClip.reset();
  return 0;
}
