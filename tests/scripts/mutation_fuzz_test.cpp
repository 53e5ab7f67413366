/*
 * Checks the Python mutation fuzzer by giving it small shell scripts in place of the game binary.
 * Each script ends in a chosen way, and the tests compare the fuzzer's exit status and summary
 * with what that ending should count as. One helper writes the script, runs the fuzzer on it and
 * returns the captured output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/storage/temp_folder.h"
#include "../run_command.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The mutation fuzz run against a stand-in for the game: a shell script that checks it was
// given a resource folder with a level file, then behaves as `body` says.
inkworks_test::RunResult runAgainst(const std::string& body, int count,
                                    const std::string& extra = "") {
  test::TempFolder folder;
  fs::path game = folder / "game.sh";
  // The loop keeps the argument after --resources. Status 9 is one no case expects, so a missing
  // level file or font folder shows up as a wrong result.
  std::ofstream(game) << "#!/bin/bash\n"
                      << "while [ $# -gt 0 ]; do [ \"$1\" = --resources ] && resources=$2; "
                         "shift; done\n"
                      << "[ -f \"$resources/Json/LevelsData.json\" ] && [ -e "
                         "\"$resources/Fonts\" ] || exit 9\n"
                      << body << "\n";
  // The fuzzer starts the file as a program, so it needs the execute permission that a newly
  // written file lacks.
  fs::permissions(game, fs::perms::owner_all);
  const fs::path root(INKWORKS_SOURCE_DIR);
  std::string command = "python3 '" + (root / "scripts/mutation_fuzz.py").string() +
                        "' --jobs 2 --count " + std::to_string(count) + " --binary '" +
                        game.string() + "' " + extra + " 2>&1";
  return inkworks_test::runCommand(command);
}

TEST(MutationFuzzTest, CountsEveryRunButACleanExitOrAClearRefusalByItsKind) {
  const std::string root = INKWORKS_SOURCE_DIR;
  struct Case {
    std::string body;
    const char* kind;  // empty: no failure
  };
  // The exec in the last two cases replaces the shell, so the sleeping or memory-hungry process is
  // the very one the fuzzer started. The last holds 300 MiB against the limit of 200 and would
  // sleep past the 5-second timeout, so "memory" shows which limit was met first.
  const Case cases[] = {
      {"exit 0", ""},
      {"exit 1", ""},
      {"exit 2", ""},
      {"exit 5", "exit 5"},
      {"kill -SEGV $$", "signal SIGSEGV"},
      {"echo '==7==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x1' >&2; exit 86",
       "asan heap-buffer-overflow"},
      // The place in our code names the kind, and the numbers in the message do not split it.
      {"echo \"" + root +
           "/src/level/level_json.cpp:40:7: runtime error: 1e+39 is outside the range of "
           "representable values of type 'int'\" >&2; exit 87",
       "ubsan src/level/level_json.cpp:40: N is outside the range of representable values of "
       "type N"},
      {"exec sleep 30", "timeout"},
      {"exec python3 -c 'import time; x = b\"x\" * (300 << 20); time.sleep(30)'", "memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    inkworks_test::RunResult run = runAgainst(c.body, 2, "--timeout 5 --memory-mb 200");
    bool fails = c.kind[0] != '\0';
    EXPECT_EQ(run.status, fails ? 1 : 0) << run.output;
    // Two mutants meet the same ending, so they must be grouped: 2 failures, but 1 kind.
    EXPECT_NE(run.output.find(fails ? "2 failures of 1 kinds" : "0 failures"), std::string::npos)
        << run.output;
    if (fails) {
      // The newline pins the end of the kind, so extra text after it, such as an unmasked number,
      // would fail the match.
      EXPECT_NE(run.output.find(std::string("     2  ") + c.kind + "\n"), std::string::npos)
          << run.output;
    }
  }
}

TEST(MutationFuzzTest, EveryMutantDiffersFromTheShippedLevelFile) {
  const std::string shipped = std::string(INKWORKS_SOURCE_DIR) + "/assets/Json/LevelsData.json";
  // cmp succeeds only when the files are equal, and then the script exits with 5, which counts as
  // a failure. One unchanged mutant among the 40 is enough to fail the test.
  inkworks_test::RunResult run = runAgainst(
      "cmp -s \"$resources/Json/LevelsData.json\" '" + shipped + "' && exit 5; exit 0", 40);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("40 mutants (seed 1), 0 failures"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace platform
