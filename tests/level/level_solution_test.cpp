/*
 * Checks the JSON form of a LevelSolution. Writing and reading back must give an equal value,
 * malformed or out-of-range text must be refused with a message that names the offending part, and
 * loading by level number must reject a file that is absent or belongs to another level.
 */
#include "level/level_solution.h"

#include <gtest/gtest.h>

#include "../platform/storage/temp_folder.h"
#include "platform/storage/storage.h"

namespace Inkworks {
namespace {

TEST(LevelSolutionTest, RoundTripsThroughItsFileForm) {
  // These coordinates are exact binary fractions, so the comparison below does not hang on decimal
  // rounding.
  LevelSolution solution{3, {{10, {{-1.5f, 2}, {-1.25f, 1.875f}}}, {90, {{0, 0}}}}};
  auto read = SolutionFromJson(SolutionToJson(solution));
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, solution);
  EXPECT_EQ(SolutionResource(3), "Json/Solution3");
}

TEST(LevelSolutionTest, RefusesWhatIsNotASolutionSayingWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"[1, 2]", "not a JSON object"},
      {R"({"strokes": []})", "levelNumber"},
      {R"({"levelNumber": 1, "strokes": [{"startFrame": 0, "points": [[0, 0]]}]})",
       "strokes[0].startFrame must be 1 or more"},
      {R"({"levelNumber": 1, "strokes": [{"startFrame": 5, "points": [[0]]}]})",
       "strokes[0] has a point that is not [x, y]"},
      {R"({"levelNumber": 1, "strokes": [{"startFrame": 5, "points": []}]})",
       "strokes[0] has no points"},
  };
  for (auto [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(SolutionFromJson(text, &error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << text << " gave: " << error;
  }
}

TEST(LevelSolutionTest, RefusesNumbersNoLevelCanMean) {
  // The brackets balance, so depth is the one thing wrong with this value; a reader that recursed
  // without a limit could run out of stack on it.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // The sizes probe different limits: 1e15 fits a float but lies outside the world, -1e39 fits a
  // double but no float, 1e400 fits neither, and 99999999999 is above the 32-bit maximum of
  // 2147483647.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"levelNumber": 1, "strokes": [{"startFrame": 5, "points": [[1e15, 0]]}]})",
       "strokes[0].points[0] is [1e+15,0], but world coordinates are from -100 to 100"},
      {R"({"levelNumber": 1, "strokes": [{"startFrame": 5, "points": [[0, -1e39]]}]})",
       "strokes[0].points[0]"},
      {R"({"levelNumber": 1, "strokes": [{"startFrame": 5, "points": [[NaN, 0]]}]})",
       "not a JSON object (parse error"},
      {R"({"levelNumber": 1, "strokes": [{"startFrame": 5, "points": [[1e400, 0]]}]})",
       "number overflow"},
      {R"({"levelNumber": 1, "strokes": [{"startFrame": 99999999999, "points": [[0, 0]]}]})",
       "strokes[0].startFrame must be 1 or more, and at most"},
      {R"({"levelNumber": 99999999999, "strokes": []})", "32-bit integer levelNumber"},
      {R"({"levelNumber": 1, "strokes": )" + deep + "}", "nested deeper than 64"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    // Cut to 80 characters because the nested case alone is over 200,000 long.
    EXPECT_FALSE(SolutionFromJson(text, &error)) << text.substr(0, 80);
    EXPECT_NE(error.find(reason), std::string::npos) << text.substr(0, 80) << " gave: " << error;
  }
}

TEST(LevelSolutionTest, LoadingNamesAMissingOrMismatchedFile) {
  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
  std::string error;
  EXPECT_FALSE(LoadSolution(4, &error));
  EXPECT_NE(error.find("level 4 has no stored solution"), std::string::npos) << error;

  // The file is named for level 4 but holds level 5, so the number inside has to be compared with
  // the one asked for.
  platform::test::writeFile(resources / "Json/Solution4.json",
                            SolutionToJson({5, {{2, {{0, 0}}}}}));
  EXPECT_FALSE(LoadSolution(4, &error));
  EXPECT_NE(error.find("is the solution of level 5"), std::string::npos) << error;
}

}  // namespace
}  // namespace Inkworks
