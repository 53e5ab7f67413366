#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../platform/storage/temp_folder.h"
#include "level/editor/level_file_edit.h"
#include "level/level_json.h"

namespace Inkworks::editor {
namespace {

int KillCount() {
  const char* text = std::getenv("INKWORKS_KILL_TEST_COUNT");
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 30;
}

// A file large enough that writing and syncing it takes a while, so kills land inside it.
std::vector<std::string> Pieces(const std::string& marker) {
  std::vector<std::string> pieces;
  for (int number = 1; number <= 400; ++number) {
    LevelData level;
    level.levelNumber = number;
    level.ballsName = {marker, marker};
    level.ballsPosition = {{0, 0}, {1, 1}};
    pieces.push_back((number == 1 ? "" : "\n") + ToJsonLine(level));
  }
  return pieces;
}

std::string Joined(const std::vector<std::string>& pieces) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    text += (i == 0 ? "" : ";") + pieces[i];
  }
  return text;
}

// A child rewrites the level file over and over, two versions in turn, until it is killed at
// a random moment; the file is then always one version whole, never a mix or a cut.
TEST(EditorFileKillTest, AKillDuringARewriteLeavesOneWholeVersion) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  platform::test::TempFolder folder;
  const auto file = folder.path() / "LevelsData.json";
  const auto first = Pieces("Kucing");
  const auto second = Pieces("Tikus");
  const std::string a = Joined(first);
  const std::string b = Joined(second);
  platform::test::writeFile(file, a);
  std::uniform_int_distribution<int> delay(0, 30'000);
  for (int round = 0; round < KillCount(); ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (bool flip = false;; flip = !flip) {
        if (!RewritePieces(file, flip ? first : second, nullptr)) {
          _exit(1);
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: a rewrite failed";
    const std::string now = platform::test::readFile(file);
    ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
  }
}

}  // namespace
}  // namespace Inkworks::editor
