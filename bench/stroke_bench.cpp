// The play session's own work while a long stroke is drawn and when it is let go: the time
// GameManager's update takes in one frame, measured between two stopwatch components that
// update just before and just after it, beside the whole frame around it. Drawing is measured
// with the world rendered every frame, as in a window, and without a renderer, as a headless
// run that skips its pictures.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "gameplay/game_manager.h"
#include "gameplay/qoz_baut_pen.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_pointer.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/standard_systems.h"
#include "platform/ui/ui_system.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::Vector2;

// The goals for a stroke of kLongStroke points, in milliseconds of GameManager's update.
constexpr int kLongStroke = 2000;
constexpr double kDrawingGoalMs = 0.05;
constexpr double kReleaseGoalMs = 2;

// Notes the time whenever it updates.
class Stopwatch final : public platform::Component {
 public:
  Clock::time_point at;

 private:
  void update() override { at = Clock::now(); }
};

// The i-th sample of a stroke that sweeps the upper screen to and fro, 40 samples a row, every
// sample a new point (reference pixels).
Vector2 sample(int i) {
  constexpr int kPerRow = 40;
  int row = i / kPerRow;
  int column = row % 2 == 0 ? i % kPerRow : kPerRow - 1 - i % kPerRow;
  return {140 + static_cast<float>(column) * 20, 1800 - static_cast<float>(row) * 18};
}

// A session in the level editor's mode (no level, no ink) over a floor, with a scripted finger
// and the standard systems: with a small headless display when rendered, else without the
// renderer.
class DrawingSession {
 public:
  explicit DrawingSession(bool rendered) {
    auto pointer = std::make_unique<platform::ScriptedPointer>();
    pointer_ = pointer.get();
    if (rendered) {
      platform::addStandardSystems(
          engine_,
          {.input = std::move(pointer),
           .display = platform::createDisplay({.headless = true, .width = 108, .height = 192})});
    } else {
      engine_.addSystem(std::make_unique<platform::InputSystem>(std::move(pointer)));
      engine_.addSystem(std::make_unique<platform::ui::UISystem>());
      engine_.addSystem(std::make_unique<platform::Physics2D>());
    }
    platform::World& world = engine_.world();
    world.beginBuild();
    platform::Entity& camera = world.createEntity("Main Camera");
    camera.setTag(platform::kMainCameraTag);
    camera.addComponent<platform::Camera>();
    platform::Entity& pen = world.createEntity("Pen");
    pen.addComponent<Qoz_BAUT_Pen>();
    pen.createChild("Picture").addComponent<platform::SpriteRenderer>(
        platform::Sprite::fromImage(platform::Image(8, 8, {1, 1, 1, 1})));
    platform::Entity& floor = world.createEntity("Floor");
    floor.transform().setPosition({0, -4.5f, 0});
    floor.addComponent<platform::BoxCollider2D>().setSize({6, 0.5f});
    // Updates run in the order the components started: the stopwatches frame the session.
    before_ = &world.createEntity("Before").addComponent<Stopwatch>();
    auto& manager = world.createEntity("GameManager").addComponent<Inkworks::GameManager>();
    manager.mode = Inkworks::Mode::LevelEditorMode;
    after_ = &world.createEntity("After").addComponent<Stopwatch>();
    world.endBuild();
    engine_.runFrame();
  }

  // Presses at the first sample and holds through the next count - 1.
  void draw(int count) {
    pointer_->press(nextFrame(), sample(0).x, sample(0).y);
    engine_.runFrame();
    for (int i = 1; i < count; ++i) {
      hold(i);
      engine_.runFrame();
    }
  }
  void hold(int i) { pointer_->hold(nextFrame(), sample(i).x, sample(i).y); }
  void release(int i) { pointer_->release(nextFrame(), sample(i).x, sample(i).y); }

  struct Timing {
    double update;  // seconds
    double frame;
  };
  Timing frame() {
    Clock::time_point start = Clock::now();
    engine_.runFrame();
    Clock::time_point end = Clock::now();
    return {std::chrono::duration<double>(after_->at - before_->at).count(),
            std::chrono::duration<double>(end - start).count()};
  }

 private:
  uint64_t nextFrame() { return engine_.time().frameCount + 1; }

  platform::Engine engine_;
  platform::ScriptedPointer* pointer_ = nullptr;
  Stopwatch* before_ = nullptr;
  Stopwatch* after_ = nullptr;
};

void report(benchmark::State& state, double updateSeconds, double frameSeconds, double goalMs) {
  auto frames = static_cast<double>(state.iterations());
  double updateMs = updateSeconds / frames * 1e3;
  state.counters["update_ms"] = updateMs;
  state.counters["frame_ms"] = frameSeconds / frames * 1e3;
  if (state.range(0) == kLongStroke) {
    char label[64];
    std::snprintf(label, sizeof label, "goal < %.2f ms: %s", goalMs,
                  updateMs < goalMs ? "met" : "missed");
    state.SetLabel(label);
  }
}

// One frame of a stroke held on: the stroke has range(0) points and takes one more; rendered
// when range(1) is 1.
void drawingFrame(benchmark::State& state) {
  auto points = static_cast<int>(state.range(0));
  DrawingSession session(state.range(1) == 1);
  session.draw(points);
  double update = 0;
  double frame = 0;
  int next = points;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    session.hold(next++);
    DrawingSession::Timing timing = session.frame();
    update += timing.update;
    frame += timing.frame;
    state.SetIterationTime(timing.update);
  }
  report(state, update, frame, kDrawingGoalMs);
}

// The frame in which a stroke of range(0) points is let go and becomes a body. Not rendered:
// drawing the stroke first would take most of the run.
void releaseFrame(benchmark::State& state) {
  auto points = static_cast<int>(state.range(0));
  double update = 0;
  double frame = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    DrawingSession session(false);
    session.draw(points);
    session.release(points - 1);
    DrawingSession::Timing timing = session.frame();
    update += timing.update;
    frame += timing.frame;
    state.SetIterationTime(timing.update);
  }
  report(state, update, frame, kReleaseGoalMs);
}

}  // namespace

// Each drawing frame adds a point, so the stroke grows by the iterations: kept few.
BENCHMARK(drawingFrame)
    ->ArgsProduct({{200, kLongStroke}, {1, 0}})
    ->ArgNames({"points", "rendered"})
    ->Iterations(100)
    ->UseManualTime();
BENCHMARK(releaseFrame)
    ->Arg(200)
    ->Arg(kLongStroke)
    ->ArgName("points")
    ->Iterations(5)
    ->UseManualTime();

BENCHMARK_MAIN();
