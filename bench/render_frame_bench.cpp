// A whole frame of the play scene drawn by the software renderer, headless: the phone-sized
// screen with thirty finished lines on it, a plain level at half that size, and the phone-sized
// screen with one long line turning. The first two print their goal beside the time they take.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../tools/common/scratch_folder.h"
#include "app/unwatched_run.h"
#include "gameplay/game_manager.h"
#include "gameplay/stroke_builder.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/display.h"
#include "platform/standard_systems.h"
#include "platform/storage/storage.h"
#include "scenes/game_scene.h"

namespace {

using platform::Vector2;

constexpr int kLevel = 3;
constexpr int kLines = 30;
constexpr int kPointsPerLine = 40;
constexpr int kLongLinePoints = 200;
constexpr float kTurnDegreesPerSecond = 90;
constexpr int kWarmFrames = 3;
// The level's opening slide-in has ended by then: what is measured is the still frame a player
// looks at while thinking.
constexpr int kSettleFrames = 30;

enum class Lines { None, ThirtyStill, OneTurning };

// Lines as the session draws them, laid out by the benchmark wherever it likes.
Inkworks::StrokeBuilder sessionLineBuilder(platform::World& world) {
  auto* session = world.findObjectOfType<Inkworks::GameManager>();
  return Inkworks::StrokeBuilder({.width = Inkworks::GameManager::kLineWidth,
                                  .color = session->lineColor,
                                  .material = session->lineMaterial,
                                  .sortingOrder = Inkworks::GameManager::kLineSortingOrder,
                                  .stopAtSolids = false});
}

// Wavy strokes spread over the screen, each turned a little, held still so that every frame
// shows the same picture.
void addFinishedLines(platform::World& world) {
  Inkworks::StrokeBuilder builder = sessionLineBuilder(world);
  for (int line = 0; line < kLines; ++line) {
    int rowIndex = line % 10;
    int columnIndex = line / 10;
    float row = static_cast<float>(rowIndex) * 0.85f - 4.0f;
    float column = static_cast<float>(columnIndex) * 1.7f - 2.5f;
    builder.Begin(world, {column, row});
    for (int point = 1; point < kPointsPerLine; ++point) {
      float along = static_cast<float>(point) * 0.035f;
      builder.Extend(
          {column + along, row + 0.25f * std::sin(along * 4 + static_cast<float>(line))});
    }
    platform::Entity* finished = builder.Finish();
    if (finished == nullptr) {
      std::abort();
    }
    finished->transform().setAngleZ(static_cast<float>(line % 7) * 9 - 27);
    finished->getComponent<platform::Rigidbody2D>()->setBodyType(platform::BodyType::Static);
  }
}

// One long zigzag turning about its start for as long as the benchmark runs: moved every frame.
void addTurningLine(platform::World& world) {
  Inkworks::StrokeBuilder builder = sessionLineBuilder(world);
  builder.Begin(world, {-2, 0});
  for (int point = 1; point < kLongLinePoints; ++point) {
    float along = static_cast<float>(point) * 0.02f;
    builder.Extend({-2 + along, 0.6f * std::sin(along * 3)});
  }
  platform::Entity* finished = builder.Finish();
  if (finished == nullptr) {
    std::abort();
  }
  auto* body = finished->getComponent<platform::Rigidbody2D>();
  body->setBodyType(platform::BodyType::Kinematic);
  body->setAngularVelocity(kTurnDegreesPerSecond);
}

// Apart from the loop, so that a profiler counts the measured frames alone (callgrind's
// --toggle-collect='*measuredFrame*'): the instructions a frame takes do not swing with the
// machine's load as its time does.
[[gnu::noinline]] void measuredFrame(platform::Engine& engine) {
  engine.runFrame();
}

void gameFrame(benchmark::State& state, int width, int height, Lines lines, double goalMs) {
  tools::ScratchFolder data("inkworks-bench");
  platform::Storage storage(data.path(), std::filesystem::path(INKWORKS_SOURCE_DIR) / "assets");
  platform::AudioDevice audio(platform::AudioDevice::Output::Silent);
  platform::Engine engine({.fixedFrameTime = true});
  platform::addStandardSystems(
      engine,
      {.display = platform::createDisplay({.headless = true, .width = width, .height = height})});
  app::PlayUnwatched(engine);
  engine.registerScene(std::string(scenes::kGameSceneName), scenes::buildGameScene);
  Inkworks::GameManager::SetLevelLoaded(kLevel);
  if (!engine.loadSceneNow(std::string(scenes::kGameSceneName))) {
    state.SkipWithError("the play scene did not load");
    return;
  }
  engine.runFrames(kWarmFrames);
  if (lines == Lines::ThirtyStill) {
    addFinishedLines(engine.world());
  } else if (lines == Lines::OneTurning) {
    addTurningLine(engine.world());
  }
  engine.runFrames(kSettleFrames);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    measuredFrame(engine);
  }
  if (goalMs > 0) {
    state.counters["goal_ms"] = goalMs;
    state.SetLabel("goal: under " + std::to_string(goalMs).substr(0, 3) + " ms a frame");
  }
}

}  // namespace

BENCHMARK_CAPTURE(gameFrame, phone_with_30_lines, 1080, 1920, Lines::ThirtyStill, 4.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gameFrame, half_size_plain_level, 540, 960, Lines::None, 1.5)
    ->Unit(benchmark::kMillisecond);
// No goal: how a moving line costs against a still one.
BENCHMARK_CAPTURE(gameFrame, phone_with_a_turning_200_point_line, 1080, 1920, Lines::OneTurning, 0)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
