#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "candidates.h"
#include "level/level_solution.h"
#include "simulator.h"

namespace level_solver {

// Plays candidates of a level and tells what became of each, in the order given.
class Evaluator {
 public:
  virtual ~Evaluator() = default;
  virtual std::vector<Outcome> evaluate(int level,
                                        const std::vector<Inkworks::LevelSolution>& candidates) = 0;
  // Frames of play simulated so far.
  virtual std::int64_t framesSimulated() const = 0;
};

// Plays every candidate in this process.
class LocalEvaluator final : public Evaluator {
 public:
  explicit LocalEvaluator(const std::filesystem::path& resources) : simulator_(resources) {}
  std::vector<Outcome> evaluate(int level,
                                const std::vector<Inkworks::LevelSolution>& candidates) override;
  std::int64_t framesSimulated() const override { return simulator_.framesSimulated(); }

 private:
  Simulator simulator_;
};

struct SearchOptions {
  std::uint64_t seed = 1;
  DrawingArea area;
  // Random sketches played first; the share of them that win is the level's difficulty. Without
  // polishing, the sample ends with the batch of its first win.
  int samples = 300;
  // At most this many candidates in all, samples included.
  int budget = 3000;
  // The best this many candidates are the parents of each refining round...
  int parents = 8;
  // ...and each has this many children.
  int childrenPerParent = 12;
  // Shaped sketches (drawn from the level's geometry) played in the first refining round beside
  // the samples' children: the shapes random strokes rarely hit.
  int shapedSeeds = 100;
  // Refining rounds without coming nearer after which the parents are given up for the next
  // best ones.
  int stallRounds = 8;
  // Rounds run after the first win, to find a solution that uses less ink; with none the
  // search stops as soon as a win proves the level solvable.
  int polishRounds = 4;
};

struct SearchResult {
  bool solved = false;
  // The winning input that uses the least ink; without a win, the nearest miss.
  Inkworks::LevelSolution best;
  Outcome bestOutcome;
  int samples = 0;
  int sampleWins = 0;
  // Candidates played in all, and up to and including the first that won (0 without a win).
  int candidates = 0;
  int firstWin = 0;
  std::int64_t frames = 0;
  double seconds = 0;

  // The share of random sketches that win: small is hard.
  double winShare() const { return samples == 0 ? 0 : static_cast<double>(sampleWins) / samples; }
};

// Samples random sketches, then refines the ones that came nearest, among them shaped sketches
// of the level's geometry, until the budget is spent or a win has been polished. The score to
// climb is the characters' closest approach and, less, their mean gap over the play; ink used
// breaks ties. Parents that stall are given up for the next best. The same seed and options give
// the same result however the evaluator spreads the work.
SearchResult Search(Evaluator& evaluator, int level, const SearchOptions& options);

}  // namespace level_solver
