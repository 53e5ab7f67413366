#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace inkworks_test {

struct RunResult {
  int status = -1;  // the exit status; -1 when the command did not exit normally or never ran
  std::string output;
};

// Runs a shell command and gathers its standard output (add 2>&1 for the errors too).
inline RunResult runCommand(const std::string& command) {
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

}  // namespace inkworks_test
