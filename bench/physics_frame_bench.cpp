// One engine frame of a scene of drawn lines at rest, against Box2D stepping the same world
// built by hand. The difference is what our physics layer (and the frame around it) costs.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"

namespace {

using namespace platform;

constexpr int kLines = 30;
constexpr int kSegments = 60;
constexpr float kSegmentLength = 0.2f;
constexpr float kThickness = 0.1f;
constexpr int kSettleSteps = 300;

// Lines lie side by side on the floor: stacks would topple differently in the two worlds,
// whose float sums differ in order, and time different scenes.
Vector2 linePosition(int line) {
  return {static_cast<float>(line) * 13 - 195, kThickness * 0.5f};
}

Vector2 segmentCenter(int segment) {
  return {(static_cast<float>(segment) + 0.5f) * kSegmentLength, 0};
}

void buildEngineScene(World& world, bool allowSleep) {
  Entity& floor = world.createEntity("Floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.addComponent<BoxCollider2D>().setSize({400, 1});
  for (int i = 0; i < kLines; ++i) {
    Entity& line = world.createEntity("Line");
    line.transform().setPosition(Vector3(linePosition(i)));
    auto& body = line.addComponent<Rigidbody2D>();
    body.setUseAutoMass(true);
    body.setAllowSleep(allowSleep);
    for (int s = 0; s < kSegments; ++s) {
      Entity& segment = line.createChild("Segment");
      segment.transform().setLocalPosition(Vector3(segmentCenter(s)));
      segment.addComponent<BoxCollider2D>().setSize({kSegmentLength, kThickness});
    }
  }
}

// The same shapes and settings as the engine gives Box2D.
std::unique_ptr<b2World> buildRawWorld(bool allowSleep) {
  auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  b2BodyDef floorDef;
  floorDef.position.Set(0, -0.5f);
  b2PolygonShape floorShape;
  floorShape.SetAsBox(200, 0.5f);
  b2FixtureDef floorFixture;
  floorFixture.shape = &floorShape;
  floorFixture.friction = 0.4f;
  world->CreateBody(&floorDef)->CreateFixture(&floorFixture);
  for (int i = 0; i < kLines; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(linePosition(i).x, linePosition(i).y);
    def.angularDamping = 0.05f;
    def.allowSleep = allowSleep;
    b2Body* body = world->CreateBody(&def);
    for (int s = 0; s < kSegments; ++s) {
      b2PolygonShape box;
      box.SetAsBox(kSegmentLength * 0.5f, kThickness * 0.5f,
                   b2Vec2(segmentCenter(s).x, segmentCenter(s).y), 0);
      b2FixtureDef fixture;
      fixture.shape = &box;
      fixture.density = 1;
      fixture.friction = 0.4f;
      body->CreateFixture(&fixture);
    }
  }
  return world;
}

void engineFrame(benchmark::State& state, bool allowSleep) {
  Engine engine;
  engine.addSystem(std::make_unique<Physics2D>());
  buildEngineScene(engine.world(), allowSleep);
  engine.runFrames(kSettleSteps);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    engine.runFrame();
  }
}

void rawStep(benchmark::State& state, bool allowSleep) {
  std::unique_ptr<b2World> world = buildRawWorld(allowSleep);
  for (int i = 0; i < kSettleSteps; ++i) {
    world->Step(Time::kFixedDeltaTime, Physics2D::kVelocityIterations,
                Physics2D::kPositionIterations);
  }
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    world->Step(Time::kFixedDeltaTime, Physics2D::kVelocityIterations,
                Physics2D::kPositionIterations);
  }
}

// Prints as usual and keeps each benchmark's time per iteration for the ratios: the median
// when repetitions were asked for, else the single run.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || (run.run_type == Run::RT_Iteration && !medians_.contains(run.run_name.str()))) {
        seconds[run.run_name.str()] = run.GetAdjustedRealTime();
      }
      if (median) {
        medians_.insert(run.run_name.str());
      }
    }
  }
  std::map<std::string, double> seconds;

 private:
  std::set<std::string> medians_;
};

}  // namespace

BENCHMARK_CAPTURE(engineFrame, sleeping, true);
BENCHMARK_CAPTURE(rawStep, sleeping, true);
BENCHMARK_CAPTURE(engineFrame, awake, false);
BENCHMARK_CAPTURE(rawStep, awake, false);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* variant : {"sleeping", "awake"}) {
    auto engine = reporter.seconds.find(std::string("engineFrame/") + variant);
    auto raw = reporter.seconds.find(std::string("rawStep/") + variant);
    if (engine != reporter.seconds.end() && raw != reporter.seconds.end()) {
      std::printf("engine/raw ratio (%s): %.3f\n", variant, engine->second / raw->second);
    }
  }
  benchmark::Shutdown();
  return 0;
}
