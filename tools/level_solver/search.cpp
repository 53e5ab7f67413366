#include "search.h"

#include <algorithm>
#include <chrono>
#include <numeric>

namespace level_solver {

namespace {

// The spread of the first refining round, in world units. It narrows after a round that came
// nearer and widens again after one that did not; each parent's children try half, once and
// twice the spread, so the search both polishes and jumps.
constexpr float kFirstSpread = 0.5f;
constexpr float kNarrowing = 0.8f;
constexpr float kWidening = 1.5f;
constexpr float kNarrowest = 0.03f;
constexpr float kSpreadSteps[] = {0.5f, 1.0f, 2.0f};
// Once a win is found the children stay this near their parents: a narrow win is polished,
// not jumped off.
constexpr float kPolishSpread = 0.15f;
// Streams of the generator: round 0 is the samples, round r the children of round r and, from
// kShapedStreams on, the shaped sketches played with them.
constexpr std::uint64_t kStreamsPerRound = 1'000'000;
constexpr std::uint64_t kShapedStreams = 900'000;
// Random samples played at a time: enough to keep every worker busy.
constexpr int kSampleBatch = 60;

struct Played {
  Sketch sketch;
  Outcome outcome;
};

// Wins first, then the nearest approach; where that is flat (the same for many misses, as when
// it came before any stroke mattered), the smallest mean gap over the play; then the least ink;
// the earlier candidate on a tie.
bool better(const Played& a, const Played& b) {
  if (a.outcome.win != b.outcome.win) {
    return a.outcome.win;
  }
  if (!a.outcome.win) {
    if (a.outcome.closest != b.outcome.closest) {
      return a.outcome.closest < b.outcome.closest;
    }
    if (a.outcome.meanGap != b.outcome.meanGap) {
      return a.outcome.meanGap < b.outcome.meanGap;
    }
  }
  return a.outcome.inkUsed < b.outcome.inkUsed;
}

}  // namespace

std::vector<Outcome> LocalEvaluator::evaluate(
    int level, const std::vector<Inkworks::LevelSolution>& candidates) {
  std::vector<Outcome> outcomes;
  outcomes.reserve(candidates.size());
  for (const Inkworks::LevelSolution& candidate : candidates) {
    outcomes.push_back(simulator_.play(level, candidate));
  }
  return outcomes;
}

SearchResult Search(Evaluator& evaluator, int level, const SearchOptions& options) {
  auto started = std::chrono::steady_clock::now();
  std::int64_t framesBefore = evaluator.framesSimulated();
  const DrawingArea& area = options.area;
  std::vector<Played> played;

  auto play = [&](std::vector<Sketch> sketches) {
    std::vector<Inkworks::LevelSolution> candidates;
    candidates.reserve(sketches.size());
    for (const Sketch& sketch : sketches) {
      candidates.push_back(ToSolution(sketch, level));
    }
    std::vector<Outcome> outcomes = evaluator.evaluate(level, candidates);
    for (size_t i = 0; i < sketches.size(); ++i) {
      played.push_back({std::move(sketches[i]), outcomes[i]});
    }
  };

  SearchResult result;
  // The samples go out in batches: without polishing, a win among them ends the search, and the
  // share is of the samples played.
  const int samples = std::min(options.samples, options.budget);
  while (result.samples < samples && (options.polishRounds > 0 || result.sampleWins == 0)) {
    std::vector<Sketch> batch;
    for (int i = result.samples; i < std::min(samples, result.samples + kSampleBatch); ++i) {
      Rng rng(options.seed, static_cast<std::uint64_t>(i));
      batch.push_back(RandomSketch(rng, area));
    }
    result.samples += static_cast<int>(batch.size());
    play(std::move(batch));
    result.sampleWins = static_cast<int>(
        std::ranges::count_if(played, [](const Played& p) { return p.outcome.win; }));
  }

  int roundsSinceWin = result.sampleWins > 0 ? 0 : -1;
  float spread = kFirstSpread;
  int stalled = 0;
  // Parents given up after they stalled: the next best take their place.
  std::vector<bool> retired;
  for (std::uint64_t round = 1; static_cast<int>(played.size()) < options.budget; ++round) {
    if (roundsSinceWin >= options.polishRounds) {
      break;
    }
    retired.resize(played.size(), false);
    // The parents: the best so far that are not given up, each sketch only once.
    std::vector<size_t> order(played.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order,
                             [&](size_t a, size_t b) { return better(played[a], played[b]); });
    std::vector<size_t> parents;
    for (size_t index : order) {
      if (static_cast<int>(parents.size()) == options.parents) {
        break;
      }
      bool seen = std::ranges::any_of(
          parents, [&](size_t p) { return played[p].sketch == played[index].sketch; });
      if (!seen && !retired[index]) {
        parents.push_back(index);
      }
    }
    std::vector<Sketch> children;
    int room = options.budget - static_cast<int>(played.size());
    // Without a win among the samples, shaped sketches join the first round's children.
    int shaped = roundsSinceWin < 0 && round == 1 ? options.shapedSeeds : 0;
    for (int i = 0; i < shaped && static_cast<int>(children.size()) < room; ++i) {
      Rng rng(options.seed, round * kStreamsPerRound + kShapedStreams + static_cast<size_t>(i));
      children.push_back(ShapedSketch(rng, area));
    }
    const float cap = roundsSinceWin >= 0 ? kPolishSpread : kFirstSpread;
    spread = std::min(spread, cap);
    for (size_t p = 0; p < parents.size(); ++p) {
      for (int c = 0; c < options.childrenPerParent && static_cast<int>(children.size()) < room;
           ++c) {
        Rng rng(options.seed, round * kStreamsPerRound + p * 1000 + static_cast<size_t>(c));
        float step = kSpreadSteps[static_cast<size_t>(c) % std::size(kSpreadSteps)];
        children.push_back(Mutate(played[parents[p]].sketch, rng, spread * step, area));
      }
    }
    const Played bestBefore = played[order.front()];
    const size_t firstChild = played.size();
    play(std::move(children));
    bool nearer = std::any_of(played.begin() + static_cast<std::ptrdiff_t>(firstChild),
                              played.end(), [&](const Played& p) { return better(p, bestBefore); });
    spread = nearer ? std::max(kNarrowest, spread * kNarrowing) : std::min(cap, spread * kWidening);
    stalled = nearer ? 0 : stalled + 1;
    if (stalled >= options.stallRounds) {
      // A restart: these parents' neighbourhood has been searched enough.
      for (size_t p : parents) {
        retired[p] = true;
      }
      stalled = 0;
      spread = cap;
    }
    bool won = std::ranges::any_of(played, [](const Played& p) { return p.outcome.win; });
    roundsSinceWin = won ? roundsSinceWin + 1 : -1;
  }

  auto best = std::ranges::min_element(played, better);
  result.solved = best->outcome.win;
  result.best = ToSolution(best->sketch, level);
  result.bestOutcome = best->outcome;
  result.candidates = static_cast<int>(played.size());
  auto firstWin = std::ranges::find_if(played, [](const Played& p) { return p.outcome.win; });
  result.firstWin = firstWin == played.end() ? 0 : static_cast<int>(firstWin - played.begin()) + 1;
  result.frames = evaluator.framesSimulated() - framesBefore;
  result.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

}  // namespace level_solver
