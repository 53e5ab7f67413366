#pragma once

#include <string>

#include "../run_command.h"

namespace app::test {

using inkworks_test::RunResult;

// Runs the game binary with these arguments and gathers its standard output (and its error
// output too when `withErrors`).
inline RunResult runGame(const std::string& arguments, bool withErrors = true) {
  std::string command = std::string(INKWORKS_APP_PATH) + " " + arguments;
  return inkworks_test::runCommand(withErrors ? command + " 2>&1" : command);
}

}  // namespace app::test
