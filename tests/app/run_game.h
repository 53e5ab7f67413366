#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace app::test {

struct RunResult {
  int status = -1;
  std::string output;
};

// Runs the game binary with these arguments and gathers its standard output (and its error
// output too when `withErrors`).
inline RunResult runGame(const std::string& arguments, bool withErrors = true) {
  std::string command = std::string(INKWORKS_APP_PATH) + " " + arguments;
  if (withErrors) {
    command += " 2>&1";
  }
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return result;
  }
  std::array<char, 4096> buffer{};
  while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
    result.output.append(buffer.data(), read);
  }
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace app::test
