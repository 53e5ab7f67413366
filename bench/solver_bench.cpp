// The level solver's speed: frames of play simulated per second of wall time, on one core and
// on every core, over the same batch of random sketches of each shipped level. The search needs
// at least 100 times real time per core: 6,000 frames a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "candidates.h"
#include "search.h"
#include "worker_pool.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCandidatesPerLevel = 60;
constexpr double kGoalFramesPerSecondPerCore = 6000;
// Easy, middling and hard shipped levels: a ledge and a ramp, spikes, belts and wires.
constexpr int kLevels[] = {1, 6, 12};

fs::path assets() {
  return fs::path(INKWORKS_SOURCE_DIR) / "assets";
}

std::vector<Inkworks::LevelSolution> sketches(int level) {
  std::vector<Inkworks::LevelSolution> made;
  for (int i = 0; i < kCandidatesPerLevel; ++i) {
    level_solver::Rng rng(1, static_cast<std::uint64_t>(i));
    made.push_back(level_solver::ToSolution(level_solver::RandomSketch(rng, {}), level));
  }
  return made;
}

void playAll(benchmark::State& state, level_solver::Evaluator& evaluator, int cores) {
  std::int64_t frames = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    std::int64_t before = evaluator.framesSimulated();
    for (int level : kLevels) {
      benchmark::DoNotOptimize(evaluator.evaluate(level, sketches(level)));
    }
    frames += evaluator.framesSimulated() - before;
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["frames/s/core"] =
      benchmark::Counter(static_cast<double>(frames) / cores, benchmark::Counter::kIsRate);
  state.counters["goal/core"] = kGoalFramesPerSecondPerCore;
  state.counters["cores"] = cores;
}

void oneCore(benchmark::State& state) {
  level_solver::WorkerPool pool(assets(), 1);
  playAll(state, pool, 1);
}

void allCores(benchmark::State& state) {
  const int cores = level_solver::WorkerPool::allCores();
  level_solver::WorkerPool pool(assets(), cores);
  playAll(state, pool, cores);
}

BENCHMARK(oneCore)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(allCores)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
