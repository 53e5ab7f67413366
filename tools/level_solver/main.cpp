// inkworks_level_solver: proves levels solvable and rates them by searching for winning input
// in the real play scene, headless, on every core.
//
//   inkworks_level_solver [--assets DIR] (--level N | --all) [--seed S] [--samples N]
//                         [--budget N] [--workers N] [--write-solutions] [--table FILE] [--check]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "level_report.h"
#include "platform/storage/data_folder.h"
#include "playscene/qoz_color_picker_game_scene.h"
#include "search.h"
#include "worker_pool.h"

namespace {

namespace fs = std::filesystem;
using level_solver::SearchOptions;
using level_solver::SearchResult;

// What the command line asks for. `level` and `all` exclude each other, and parse() returns an
// Options only when exactly one of them is set; main() relies on that when it reads `level`.
struct Options {
  fs::path assets = INKWORKS_DEFAULT_ASSETS;
  std::optional<int> level;
  bool all = false;
  SearchOptions search;
  int workers = level_solver::WorkerPool::allCores();
  bool writeSolutions = false;
  std::optional<fs::path> table;
  bool check = false;
};

// Prints the problem and the syntax, and returns the exit code for a request that cannot be
// carried out: 2, kept apart from the 1 that main() gives for a failed write or a failed check.
int usage(const std::string& problem) {
  std::cerr << "inkworks_level_solver: " << problem
            << "\nusage: inkworks_level_solver [--assets DIR] (--level N | --all) [--seed S] "
               "[--samples N] [--budget N] [--workers N] [--write-solutions] [--table FILE] "
               "[--check]\n";
  return 2;
}

// Walks the arguments left to right, so a repeated option keeps its last value. On failure it
// returns nothing and leaves the reason in `problem`, which main() hands to usage().
std::optional<Options> parse(int argc, char** argv, std::string& problem) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the argument after the current option. It advances the loop's own `i`, so the loop
    // does not read the value again as an option.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) {
        problem = arg + " needs a value";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    // Generic over its target, so the same check serves the int options and the 64-bit seed.
    auto number = [&](auto& into) {
      auto text = value();
      if (!text) {
        return false;
      }
      char* end = nullptr;
      long long parsed = std::strtoll(text->c_str(), &end, 10);
      // `end` must have reached the end of the text: "12x" stops at the x and is refused, and so
      // is "-3" for its sign.
      if (*end != '\0' || parsed < 0) {
        problem = arg + " needs a whole number, not '" + *text + "'";
        return false;
      }
      into = static_cast<std::remove_reference_t<decltype(into)>>(parsed);
      return true;
    };
    bool ok = true;
    if (arg == "--assets") {
      auto text = value();
      ok = text.has_value();
      options.assets = text.value_or("");
    } else if (arg == "--level") {
      int level = 0;
      ok = number(level);
      options.level = level;
    } else if (arg == "--all") {
      options.all = true;
    } else if (arg == "--seed") {
      ok = number(options.search.seed);
    } else if (arg == "--samples") {
      ok = number(options.search.samples);
    } else if (arg == "--budget") {
      ok = number(options.search.budget);
    } else if (arg == "--workers") {
      ok = number(options.workers);
    } else if (arg == "--write-solutions") {
      options.writeSolutions = true;
    } else if (arg == "--table") {
      auto text = value();
      ok = text.has_value();
      options.table = text.value_or("");
    } else if (arg == "--check") {
      options.check = true;
    } else {
      problem = "unknown option " + arg;
      ok = false;
    }
    // Leaving here discards `options`, so the empty path or zero level stored after a failed value
    // is never used.
    if (!ok) {
      return std::nullopt;
    }
  }
  // Equal means both or neither: `--level 3 --all` compares true with true, and a bare command
  // false with false.
  if (options.level.has_value() == options.all) {
    problem = "give one --level N or --all";
    return std::nullopt;
  }
  return options;
}

// Prints one line per level as soon as its search ends; the flush keeps progress visible when the
// output goes to a pipe or a file. For an unsolved level the strokes and ink are those of the
// nearest miss. With 1 s used of a 4 s tank it shows 75.0 % left.
void report(int level, const SearchResult& r, float capacity) {
  std::printf(
      "level %d: %s, %d of %d random sketches win (%.1f %%), %zu stroke(s), ink used %.3f s of "
      "%.3f (%.1f %% left), %d candidates, %lld frames in %.2f s (%.0f frames/s)\n",
      level, r.solved ? "solved" : "NOT SOLVED", r.sampleWins, r.samples, r.winShare() * 100,
      r.best.strokes.size(), static_cast<double>(r.bestOutcome.inkUsed),
      static_cast<double>(capacity),
      100.0 * (1.0 - static_cast<double>(r.bestOutcome.inkUsed / capacity)), r.candidates,
      static_cast<long long>(r.frames), r.seconds,
      r.seconds > 0 ? static_cast<double>(r.frames) / r.seconds : 0.0);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::string problem;
  auto options = parse(argc, argv, problem);
  if (!options) {
    return usage(problem);
  }
  std::vector<Inkworks::LevelData> levels = level_solver::ReadLevels(options->assets);
  std::vector<Inkworks::LevelData> chosen;
  for (const Inkworks::LevelData& level : levels) {
    // The order of the test matters: `level` is empty under --all, and is read only when `all` is
    // false.
    if (options->all || level.levelNumber == *options->level) {
      chosen.push_back(level);
    }
  }
  // Also reached when the level file cannot be read, since ReadLevels then returns no levels.
  if (chosen.empty()) {
    return usage("no such level in " + (options->assets / "Json" / "LevelsData.json").string());
  }

  level_solver::WorkerPool pool(options->assets, options->workers);
  // The workers play as a fresh player, whose tank holds the default.
  const float capacity = Qoz_ColorPicker_GameScene::kDefaultInkTank;
  std::vector<level_solver::LevelRow> rows;
  bool allSolved = true;
  double seconds = 0;
  for (const Inkworks::LevelData& level : chosen) {
    // A fresh copy for each level, because the area is the level's own; the seed and the limits
    // stay the same for all.
    SearchOptions search = options->search;
    search.area = level_solver::AreaOf(level);
    // The check only asks whether a level is solvable: a first win proves it, and polishing
    // it (for the stored solution and the table's ink figure) is work the check need not do.
    if (options->check && !options->writeSolutions && !options->table) {
      // With no polishing rounds Search also stops sampling after the batch that holds the first
      // win. A win among the first 60 of 300 samples makes the reported share one of 60.
      search.polishRounds = 0;
    }
    SearchResult result = level_solver::Search(pool, level.levelNumber, search);
    report(level.levelNumber, result, capacity);
    seconds += result.seconds;
    // An unsolved level does not end the run; the remaining levels are still searched and
    // reported.
    allSolved = allSolved && result.solved;
    // An unsolved level writes nothing, so a solution file it already has stays as it is.
    if (options->writeSolutions && result.solved) {
      fs::path file =
          options->assets / "Json" / ("Solution" + std::to_string(level.levelNumber) + ".json");
      std::string error;
      if (!platform::writeFileAtomically(file, Inkworks::SolutionToJson(result.best), &error)) {
        std::cerr << "inkworks_level_solver: " << error << "\n";
        // A failed write ends the run at once: later levels are not searched and no table is
        // written.
        return 1;
      }
    }
    rows.push_back({level.levelNumber, result, capacity, level_solver::ObstacleKinds(level)});
  }
  std::printf("%zu level(s) in %.1f s on %d worker(s)\n", chosen.size(), seconds, options->workers);
  // The table holds only the levels searched in this run, so with --level it has a single level
  // row.
  if (options->table) {
    std::string error;
    if (!platform::writeFileAtomically(*options->table, level_solver::LevelTable(rows), &error)) {
      std::cerr << "inkworks_level_solver: " << error << "\n";
      return 1;
    }
  }
  // Unsolved levels affect the exit code only under --check.
  return options->check && !allSolved ? 1 : 0;
}
