#include "platform/storage/file_quarantine.h"

#include <array>
#include <cerrno>
#include <ctime>
#include <optional>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

std::string timeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  std::size_t size = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
  return std::string(text.data(), size);
}

// A name that neither the file nor its -wal/-shm companions would collide with.
std::optional<fs::path> quarantineName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + timeStamp();
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    fs::path candidate =
        attempt == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(attempt));
    if (!pathTaken(candidate) && !pathTaken(withSuffix(candidate, "-wal")) &&
        !pathTaken(withSuffix(candidate, "-shm"))) {
      return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace

bool pathTaken(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// The companions keep their suffix, so SQLite can open the quarantined set as it was.
bool moveAside(const fs::path& file, const std::string& reason, std::string& error,
               std::string_view owner) {
  auto target = quarantineName(file);
  std::error_code renameError;
  if (target) {
    fs::rename(file, *target, renameError);
  }
  if (!target || renameError) {
    error = "it is unusable (" + reason + ") and could not be moved aside" +
            (renameError ? ": " + renameError.message() : "");
    return false;
  }
  for (std::string_view suffix : {"-wal", "-shm"}) {
    fs::path companion = withSuffix(file, suffix);
    if (pathTaken(companion)) {
      std::error_code companionError;
      fs::rename(companion, withSuffix(*target, suffix), companionError);
    }
  }
  log::error(std::string(owner) + ": " + file.string() + " is unusable (" + reason +
             "); moved it to " + target->string() + "; starting over with an empty store");
  return true;
}

// flock, not fcntl: SQLite's own fcntl locks on the save files are separate from it, and
// closing this descriptor cannot release them.
FolderLock::FolderLock(const fs::path& folder)
    : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (descriptor_ >= 0) {
    while (::flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
  }
}

}  // namespace platform
