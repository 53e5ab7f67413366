// Makes saves in a burst for the tests that kill it or run two of it at once:
//   inkworks_save_burst FOLDER PREFIX FIRST COUNT
// waits for one byte (or the end) on stdin, then makes saves FIRST .. FIRST+COUNT-1 in the
// store at FOLDER and writes each one's number on its own line to stdout once it returned.
// Exits 1 when a save fails.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "../platform/storage/save_burst.h"

namespace {

bool writeAll(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t written = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (written <= 0) {
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: inkworks_save_burst FOLDER PREFIX FIRST COUNT\n");
    return 2;
  }
  const std::string prefix = argv[2];
  const std::int64_t first = std::stoll(argv[3]);
  const std::int64_t count = std::stoll(argv[4]);
  char go = 0;
  [[maybe_unused]] ssize_t started = ::read(STDIN_FILENO, &go, 1);

  platform::SaveStore store(argv[1]);
  for (std::int64_t seq = first; seq < first + count; ++seq) {
    if (!platform::test::saveBurstEntry(store, prefix, seq)) {
      std::fprintf(stderr, "save %lld failed\n", static_cast<long long>(seq));
      return 1;
    }
    if (!writeAll(std::to_string(seq) + "\n")) {
      return 1;
    }
  }
  return 0;
}
