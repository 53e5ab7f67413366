#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "../platform/storage/temp_folder.h"
#include "candidates.h"
#include "level/level_file.h"
#include "level/level_json.h"
#include "search.h"
#include "worker_pool.h"

namespace {

namespace fs = std::filesystem;
using Inkworks::LevelData;
using Inkworks::ObstacleData;
using level_solver::SearchOptions;
using platform::Vector2;

ObstacleData place(std::string id, Vector2 position, Vector2 scale = {1, 1}) {
  ObstacleData obstacle;
  obstacle.id = std::move(id);
  obstacle.position = position;
  obstacle.scale = scale;
  return obstacle;
}

LevelData level(int number, Vector2 mouse, Vector2 cat, std::vector<ObstacleData> obstacles) {
  LevelData made;
  made.levelNumber = number;
  made.ballsName = {"Tikus", "Kucing"};
  made.ballsPosition = {mouse, cat};
  made.listObstacleData = std::move(obstacles);
  return made;
}

// 1: the mouse hangs right over the cat; anything that lets them fall wins, a tap the cheapest.
LevelData dropLevel() {
  return level(1, {0, 1}, {0, -1.1f}, {place("Platform", {0, -1.7f})});
}

// The bridge level's gap runs between these x: the ledges' inner edges.
constexpr float kGapLeft = -0.8f;
constexpr float kGapRight = 0.8f;

// 2: the mouse rolls down a ramp towards a gap 1.6 wide over a pool; only a line across it
// takes the mouse to the cat.
LevelData bridgeLevel() {
  return level(2, {-2.45f, 1.5f}, {1.8f, 0.42f},
               {place("Platform", {-1.8f, -0.15f}), place("Ramp", {-2.05f, 0.5f}, {-1, 1}),
                place("Platform", {1.8f, -0.15f}), place("Wall", {2.55f, 1}),
                place("DeadZone", {0, -0.9f}, {0.8f, 1})});
}

// 4: the bridge level with the cat's ledge further off: a gap 2.3 wide that only a line lying on
// both ledges' tops crosses.
LevelData wideBridgeLevel() {
  return level(4, {-2.45f, 1.5f}, {2.0f, 0.42f},
               {place("Platform", {-1.8f, -0.15f}), place("Ramp", {-2.05f, 0.5f}, {-1, 1}),
                place("PlatformShort", {2.0f, -0.15f}), place("Wall", {2.65f, 1}),
                place("DeadZone", {0.35f, -0.9f}, {1.2f, 1})});
}

// 3: the cat is shut in a box no stroke can enter.
LevelData boxedLevel() {
  return level(3, {-1.5f, 2}, {1.2f, -1.5f},
               {place("Platform", {1.2f, -2.15f}), place("Platform", {1.2f, -0.85f}),
                place("Wall", {0.35f, -1.5f}, {1, 0.75f}),
                place("Wall", {2.05f, -1.5f}, {1, 0.75f}), place("PlatformLong", {-1.2f, 1.2f})});
}

// A resource folder of the game's own with a level file of the given levels.
class SolverLevels : public testing::Test {
 protected:
  void SetUp() override {
    const fs::path assets = fs::path(INKWORKS_SOURCE_DIR) / "assets";
    for (const auto& entry : fs::directory_iterator(assets)) {
      if (entry.path().filename() != "Json") {
        fs::create_directory_symlink(entry.path(), folder_ / entry.path().filename());
      }
    }
    fs::create_directories(folder_ / "Json");
    std::string file;
    for (const LevelData& made : {dropLevel(), bridgeLevel(), boxedLevel(), wideBridgeLevel()}) {
      file += (file.empty() ? "" : ";\n") + Inkworks::ToJsonLine(made);
    }
    std::ofstream(folder_ / "Json" / "LevelsData.json") << file;
  }

  const fs::path& resources() const { return folder_.path(); }

  platform::test::TempFolder folder_;
};

// The wide bridge level's tops, without the support points the random sample draws lines
// between: the random sample alone then finds no bridge.
level_solver::DrawingArea wideBridgeTops() {
  level_solver::DrawingArea area = level_solver::AreaOf(wideBridgeLevel());
  area.supports.clear();
  return area;
}

// Candidates enough for the shaped sketches to find the bridge, too few for random ones, and a
// random sample of this seed in which none wins.
constexpr int kBridgeBudget = 100;
constexpr int kBridgeSamples = 20;

SearchOptions small(int budget) {
  SearchOptions options;
  options.samples = 40;
  options.budget = budget;
  options.parents = 4;
  options.childrenPerParent = 6;
  options.polishRounds = 2;
  return options;
}

TEST_F(SolverLevels, ATapIsTheCheapestWinWhenTheMouseHangsOverTheCat) {
  level_solver::WorkerPool pool(resources(), 4);
  auto result = level_solver::Search(pool, 1, small(120));
  ASSERT_TRUE(result.solved);
  // Nearly every random sketch lets them fall together.
  EXPECT_GT(result.winShare(), 0.5);
  ASSERT_EQ(result.best.strokes.size(), 1u);
  EXPECT_EQ(result.best.strokes[0].points.size(), 1u) << "the least ink is a tap";
}

TEST_F(SolverLevels, TheBridgeLevelIsWonOnlyByALineAcrossTheGap) {
  level_solver::WorkerPool pool(resources(), level_solver::WorkerPool::allCores());
  auto result = level_solver::Search(pool, 2, small(1500));
  ASSERT_TRUE(result.solved) << "closest " << result.bestOutcome.closest;
  EXPECT_LT(result.winShare(), 0.5);
  float left = INFINITY;
  float right = -INFINITY;
  for (const auto& stroke : result.best.strokes) {
    for (Vector2 point : stroke.points) {
      left = std::min(left, point.x);
      right = std::max(right, point.x);
    }
  }
  EXPECT_LE(left, kGapLeft);
  EXPECT_GE(right, kGapRight);
  // The best found wins again when the game plays it alone.
  level_solver::LocalEvaluator replay(resources());
  EXPECT_TRUE(replay.evaluate(2, {result.best})[0].win);
}

TEST_F(SolverLevels, AnUnsolvableLevelSpendsItsBudgetAndReportsNoSolution) {
  level_solver::WorkerPool pool(resources(), 4);
  auto result = level_solver::Search(pool, 3, small(90));
  EXPECT_FALSE(result.solved);
  EXPECT_EQ(result.sampleWins, 0);
  EXPECT_EQ(result.candidates, 90);
  EXPECT_GT(result.bestOutcome.closest, 0);
}

TEST_F(SolverLevels, TheSameSeedGivesTheSameSearchAndOtherSeedsAnother) {
  level_solver::WorkerPool pool(resources(), 4);
  auto first = level_solver::Search(pool, 2, small(80));
  auto again = level_solver::Search(pool, 2, small(80));
  EXPECT_EQ(first.best, again.best);
  EXPECT_EQ(first.bestOutcome, again.bestOutcome);
  EXPECT_EQ(first.frames, again.frames);
  SearchOptions other = small(80);
  other.seed = 2;
  EXPECT_NE(level_solver::Search(pool, 2, other).best, first.best);
}

// The solver's data folders, in the memory file system where there is one: a pool that leaves
// them behind fills the machine's memory run after run. With `ofOurWorkers`, only those named
// after a child of this process.
std::vector<fs::path> solverFolders(bool ofOurWorkers) {
  std::vector<fs::path> found;
  std::error_code error;
  for (const fs::path& root : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
    for (const auto& entry : fs::directory_iterator(root, error)) {
      std::string name = entry.path().filename().string();
      const std::string prefix = "inkworks-solver-";
      if (name.rfind(prefix, 0) != 0) {
        continue;
      }
      std::string pid = name.substr(prefix.size(), name.find('-', prefix.size()) - prefix.size());
      std::ifstream stat("/proc/" + pid + "/stat");
      std::string field;
      for (int i = 0; i < 4 && stat >> field; ++i) {
      }
      if (!ofOurWorkers || field == std::to_string(getpid())) {
        found.push_back(entry.path());
      }
    }
  }
  return found;
}

TEST_F(SolverLevels, AFinishedPoolLeavesNoDataFolderBehind) {
  // A folder an earlier run left behind may bear a process number that a worker has now.
  const std::vector<fs::path> before = solverFolders(false);
  std::vector<fs::path> folders;
  {
    level_solver::WorkerPool pool(resources(), 2);
    level_solver::Search(pool, 1, small(8));
    for (const fs::path& folder : solverFolders(true)) {
      if (std::ranges::find(before, folder) == before.end()) {
        folders.push_back(folder);
      }
    }
    ASSERT_FALSE(folders.empty()) << "the workers keep their data in folders of their own";
  }
  for (const fs::path& folder : folders) {
    EXPECT_FALSE(fs::exists(folder)) << folder;
  }
}

// The workers' engines each play many levels and candidates in turn: nothing a candidate
// leaves behind may change the next one's result.
TEST_F(SolverLevels, ManyWorkersGiveTheResultsOfOneEngineAlone) {
  SearchOptions options = small(100);
  // The workers are forked before this process opens an engine of its own.
  level_solver::WorkerPool pool(resources(), 5);
  level_solver::LocalEvaluator alone(resources());
  for (int number : {2, 1}) {
    auto one = level_solver::Search(alone, number, options);
    auto many = level_solver::Search(pool, number, options);
    EXPECT_EQ(one.best, many.best) << "level " << number;
    EXPECT_EQ(one.bestOutcome, many.bestOutcome) << "level " << number;
    EXPECT_EQ(one.sampleWins, many.sampleWins) << "level " << number;
    EXPECT_EQ(one.frames, many.frames) << "level " << number;
  }
}

// The same search on one worker and on several: which worker plays a candidate, and when, is
// no part of the result, with the level's geometry in play too.
TEST_F(SolverLevels, OneWorkerAndSeveralFindTheSameForASeed) {
  SearchOptions options = small(150);
  options.area = level_solver::AreaOf(bridgeLevel());
  level_solver::WorkerPool one(resources(), 1);
  level_solver::WorkerPool three(resources(), 3);
  auto alone = level_solver::Search(one, 2, options);
  auto shared = level_solver::Search(three, 2, options);
  EXPECT_EQ(alone.best, shared.best);
  EXPECT_EQ(alone.bestOutcome, shared.bestOutcome);
  EXPECT_EQ(alone.candidates, shared.candidates);
  EXPECT_EQ(alone.firstWin, shared.firstWin);
  EXPECT_EQ(alone.frames, shared.frames);
}

// Sketches drawn from the level's tops: a line resting on both ledges is among the first shapes
// tried, where random strokes and their refinement need far more candidates to find it.
TEST_F(SolverLevels, TheLevelsGeometryFindsTheBridgeWithinASmallBudget) {
  level_solver::WorkerPool pool(resources(), 3);
  SearchOptions shaped = small(kBridgeBudget);
  shaped.samples = kBridgeSamples;
  shaped.polishRounds = 0;
  shaped.area = wideBridgeTops();
  auto found = level_solver::Search(pool, 4, shaped);
  ASSERT_TRUE(found.solved);
  EXPECT_EQ(found.sampleWins, 0) << "the random sample alone would have found it";
  SearchOptions blind = shaped;
  blind.area.tops.clear();
  EXPECT_FALSE(level_solver::Search(pool, 4, blind).solved);
}

// A check that only asks whether a level is solvable stops with the round of its first win.
TEST_F(SolverLevels, WithoutPolishingTheSearchStopsAtTheFirstWin) {
  level_solver::WorkerPool pool(resources(), 3);
  SearchOptions options = small(600);
  options.polishRounds = 0;
  // The drop level is won by the first random sketches: no more of the sample is played.
  options.samples = 300;
  auto dropped = level_solver::Search(pool, 1, options);
  ASSERT_TRUE(dropped.solved);
  EXPECT_LT(dropped.candidates, options.samples);
  EXPECT_EQ(dropped.samples, dropped.candidates);
  // The wide bridge level is won in a refining round, and that round is the last.
  options.area = wideBridgeTops();
  options.samples = kBridgeSamples;
  auto bridged = level_solver::Search(pool, 4, options);
  ASSERT_TRUE(bridged.solved);
  EXPECT_GT(bridged.firstWin, options.samples);
  EXPECT_LE(bridged.candidates - bridged.firstWin,
            options.shapedSeeds + options.parents * options.childrenPerParent);
  EXPECT_LT(bridged.candidates, options.budget);
}

// The first shipped level with an obstacle of this kind: levels move as the set grows.
int firstShippedLevelWith(const std::string& id) {
  std::ifstream in(fs::path(INKWORKS_SOURCE_DIR) / "assets" / "Json" / "LevelsData.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (std::string_view piece : Inkworks::SplitLevelFile(text)) {
    Inkworks::LevelData level = Inkworks::FromJsonLine(piece);
    for (const Inkworks::ObstacleData& obstacle : level.listObstacleData) {
      if (obstacle.id == id) {
        return level.levelNumber;
      }
    }
  }
  ADD_FAILURE() << "no shipped level has a " << id;
  return 1;
}

Inkworks::LevelSolution storedSolution(int number) {
  const fs::path file = fs::path(INKWORKS_SOURCE_DIR) / "assets" / "Json" /
                        ("Solution" + std::to_string(number) + ".json");
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto solution = Inkworks::SolutionFromJson(text);
  EXPECT_TRUE(solution) << file;
  return solution.value_or(Inkworks::LevelSolution{});
}

// One worker plays candidates one after another, a scene rebuilt between levels and reused
// within one: each must end exactly as it does as the first thing a fresh worker plays, or the
// search would rate a candidate by what the ones before it left behind (a pressed button, a
// moved crate, a spent heart, a clock run on).
TEST(SolverWorker, CandidatesInARowEndAsEachDoesInAFreshWorker) {
  const fs::path assets = fs::path(INKWORKS_SOURCE_DIR) / "assets";
  struct Play {
    int level;
    Inkworks::LevelSolution candidate;
  };
  // Levels whose stored solutions press a wire button and move a crate.
  const int buttonLevel = firstShippedLevelWith("WireButton");
  const int crateLevel = firstShippedLevelWith("Crate");
  std::vector<Play> plays;
  for (int number : {buttonLevel, crateLevel, buttonLevel}) {
    plays.push_back({number, storedSolution(number)});
    for (std::uint64_t i = 0; i < 3; ++i) {
      level_solver::Rng rng(7, i);
      plays.push_back(
          {number, level_solver::ToSolution(level_solver::RandomSketch(rng, {}), number)});
    }
  }
  level_solver::WorkerPool inARow(assets, 1);
  std::vector<level_solver::Outcome> rowed;
  for (const Play& play : plays) {
    rowed.push_back(inARow.evaluate(play.level, {play.candidate})[0]);
  }
  bool won = false;
  bool lost = false;
  for (size_t i = 0; i < plays.size(); ++i) {
    level_solver::WorkerPool fresh(assets, 1);
    EXPECT_EQ(rowed[i], fresh.evaluate(plays[i].level, {plays[i].candidate})[0])
        << "play " << i << " on level " << plays[i].level;
    won = won || rowed[i].win;
    lost = lost || rowed[i].lost;
  }
  // The row holds a win and a loss, or it proves less than it says.
  EXPECT_TRUE(won);
  EXPECT_TRUE(lost);
}

// The finger moves one even step a frame, as the designed solutions do, so ink measures length.
TEST(SolverSketches, StrokesAreWalkedInEvenStepsFromEndToEnd) {
  using Kind = level_solver::SketchStroke::Kind;
  const std::vector<level_solver::SketchStroke> strokes = {
      {Kind::Line, 10, {{-1, 0}, {1.05f, 0}}},
      {Kind::Curve, 10, {{-1, -1}, {0, 1}, {1, -1}}},
      {Kind::Polyline, 10, {{-2, 0}, {0, 0.33f}, {0.5f, -2}}},
  };
  for (const auto& stroke : strokes) {
    auto points = level_solver::ToSolution({{stroke}}, 1).strokes[0].points;
    EXPECT_EQ(points.front(), stroke.controls.front());
    EXPECT_EQ(points.back(), stroke.controls.back());
    for (size_t i = 1; i + 1 < points.size(); ++i) {
      float step = Vector2::distance(points[i - 1], points[i]);
      // Corners cut a step short; no step is longer than the finger's.
      EXPECT_LE(step, level_solver::kStrokeStep + 1e-4f);
      EXPECT_GT(step, level_solver::kStrokeStep * 0.5f) << "point " << i;
    }
  }
}

// A stroke meant to rest on a solid starts just above its top, wherever the solid is turned.
TEST(SolverSketches, SupportPointsSitJustAboveTheTopOfEachSolidAsPlaced) {
  struct Case {
    ObstacleData solid;
    float degrees;
    std::vector<Vector2> expected;
  };
  const Case cases[] = {
      // A ledge 2 x 0.3: its two top corners and the middle of its top, 0.12 above.
      {place("Platform", {1, -2}), 0, {{0, -1.73f}, {1, -1.73f}, {2, -1.73f}}},
      // Scaled to half its width and mirrored: still its own top.
      {place("Platform", {0, 0}, {-0.5f, 1}), 0, {{-0.5f, 0.27f}, {0, 0.27f}, {0.5f, 0.27f}}},
      // Turned a quarter to the left, its top faces left.
      {place("PlatformShort", {0, 0}), 90, {{-0.27f, -0.5f}, {-0.27f, 0}, {-0.27f, 0.5f}}},
  };
  for (const Case& c : cases) {
    LevelData made = level(1, {0, 3}, {1, 3}, {c.solid});
    made.listObstacleData[0].rotation = platform::Quaternion::fromAngleZ(c.degrees);
    // A pool and a character are nothing to rest on.
    made.listObstacleData.push_back(place("DeadZone", {0, -4}));
    auto points = level_solver::SupportPoints(made);
    ASSERT_EQ(points.size(), c.expected.size()) << c.solid.id;
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, c.expected[i].x, 1e-4f) << c.solid.id << " point " << i;
      EXPECT_NEAR(points[i].y, c.expected[i].y, 1e-4f) << c.solid.id << " point " << i;
    }
  }
}

}  // namespace
