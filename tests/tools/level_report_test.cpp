#include "level_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using level_solver::LevelRow;

// A solved level: `wins` of 100 random strokes won, the best took `ink` of a one-second tank in
// `strokes` strokes.
LevelRow row(int level, int wins, float ink, int strokes, std::vector<std::string> kinds) {
  LevelRow made;
  made.level = level;
  made.result.solved = true;
  made.result.samples = 100;
  made.result.sampleWins = wins;
  made.result.bestOutcome.inkUsed = ink;
  made.result.best.strokes.resize(static_cast<size_t>(strokes));
  made.kinds = std::move(kinds);
  return made;
}

// The designer reads the curve from the summary under the table: each pack's median, its
// tight-ink and two-stroke levels, and how many levels use each kind.
TEST(LevelReportTest, SummarisesEachPackAndEachObstacleKind) {
  std::vector<LevelRow> rows = {
      row(1, 10, 0.5f, 1, {"ledge"}),
      row(2, 8, 0.85f, 1, {"ledge", "crate"}),
      row(3, 6, 0.5f, 2, {"wall"}),
      row(4, 4, 0.9f, 1, {"ledge"}),
      row(5, 2, 0.5f, 1, {"ledge", "boulder"}),
      row(6, 1, 0.5f, 1, {"spike ball"}),
      row(7, 3, 0.95f, 2, {"crate"}),
  };
  std::string table = level_solver::LevelTable(rows);
  EXPECT_NE(table.find("| 2 | 1 | 8.0 % | 1 | 15.0 % | ledge, crate |"), std::string::npos)
      << table;
  // Pack 1: the median of 10, 8, 6, 4, 2, 1 is 5; levels 2 and 4 leave under 20 %; level 3 has
  // two strokes. Pack 2 is level 7 alone.
  EXPECT_NE(table.find("| 1 | 5.0 % | 2 | 1 |"), std::string::npos) << table;
  EXPECT_NE(table.find("| 2 | 3.0 % | 1 | 1 |"), std::string::npos) << table;
  for (const char* count : {"| ledge | 4 |", "| crate | 2 |", "| boulder | 1 |",
                            "| spike ball | 1 |", "| wire | 0 |"}) {
    EXPECT_NE(table.find(count), std::string::npos) << count << "\n" << table;
  }
}

}  // namespace
