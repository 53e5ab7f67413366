#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/json.h"
#include "run_game.h"

namespace {

namespace fs = std::filesystem;
using app::test::runGame;
using app::test::RunResult;

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("inkworks-run-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string dataDir() const { return "--data-dir " + folder_.string(); }

  fs::path folder_;
};

TEST_F(HeadlessRunTest, TheDemoIsRepeatableAndWritesItsPicture) {
  std::string demo = std::string(INKWORKS_SOURCE_DIR) + "/scripts/demo-strokes.txt";
  std::string picture = (folder_ / "end.png").string();
  std::string arguments =
      "--headless --scene Sandbox --frames 200 --input " + demo + " " + dataDir();

  RunResult first = runGame(arguments + " --capture 200:" + picture);
  RunResult second = runGame(arguments);

  ASSERT_EQ(first.status, 0) << first.output;
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(first.output, second.output);
  platform::Json summary = platform::Json::parse(first.output);
  EXPECT_EQ(summary["scene"], "Sandbox");
  EXPECT_EQ(summary["frames"], 200);
  EXPECT_EQ(summary["linesDrawn"], 2);
  EXPECT_TRUE(fs::is_regular_file(picture));
}

TEST_F(HeadlessRunTest, OptionsThatCannotBeHonouredAreRefusedClearly) {
  fs::path badScript = folder_ / "bad.txt";
  std::ofstream(badScript) << "1 press 10 10\n2 wiggle 3 4\n";
  struct Case {
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"--headless --scene Nowhere", "no scene named 'Nowhere'"},
      {"--headless --input " + badScript.string(), "line 2"},
      {"--headless --input " + (folder_ / "missing.txt").string(), "missing.txt"},
      {"--frames zero", "bad value 'zero' for --frames"},
  };
  for (const Case& c : cases) {
    RunResult result = runGame(c.arguments + " " + dataDir());
    EXPECT_EQ(result.status, 2) << c.arguments << "\n" << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments << "\n"
                                                                << result.output;
  }
}

}  // namespace
