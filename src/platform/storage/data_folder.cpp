/*
 * Chooses the folder for saved data and replaces whole files by way of a temporary. The choice
 * falls from the command line through the environment to the home folder, and last to a folder
 * under the working directory. A write creates, fills, syncs, closes and renames the temporary in
 * that order, while TemporaryFile owns its descriptor and name, so that leaving early cleans up
 * both.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// An empty variable counts as unset, so a blank HOME still leads to the account lookup.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') {
    return std::nullopt;
  }
  return std::string(value);
}

fs::path homeFolder() {
  if (auto home = environment("HOME")) {
    return *home;
  }
  // Services and some sandboxes run without HOME; the account database still knows it.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it has no limit to tell; 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A missing account also returns 0, so `found` is tested too. pw_dir points into `buffer`, and
  // the returned path copies it before the buffer goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir != '\0') {
    return found->pw_dir;
  }
  return {};
}

// Call it right after the failure, while errno still holds the cause.
std::string errnoMessage(std::string_view what, const fs::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Survives a failed write by removing the temporary unless told the rename happened.
class TemporaryFile {
 public:
  TemporaryFile(fs::path path, int fd) : path_(std::move(path)), fd_(fd) {}
  ~TemporaryFile() {
    closeFile();
    if (!kept_) {
      ::unlink(path_.c_str());
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  // fd_ becomes -1 even when close fails, so the destructor cannot close a number that has since
  // been given to another file.
  bool closeFile() {
    if (fd_ < 0) {
      return true;
    }
    int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }
  void keep() { kept_ = true; }

 private:
  fs::path path_;
  int fd_;
  bool kept_ = false;
};

// write may take fewer bytes than asked: if 4 of 10 go out, the next turn sends the other 6. An
// interrupted call is simply repeated.
bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool fail(std::string* errorMessage, std::string message) {
  if (errorMessage != nullptr) {
    *errorMessage = std::move(message);
  }
  return false;
}

}  // namespace

fs::path defaultDataFolder() {
  if (auto folder = environment("INKWORKS_DATA_DIR")) {
    return *folder;
  }
  // A relative XDG_DATA_HOME is invalid and is ignored.
  if (auto xdg = environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    return fs::path(*xdg) / "inkworks";
  }
  fs::path home = homeFolder();
  if (home.empty()) {
    log::warning("Data folder: no home folder known; using ./inkworks-data");
    return "inkworks-data";
  }
  return home / ".local" / "share" / "inkworks";
}

std::optional<fs::path> resolveDataFolder(const std::optional<fs::path>& commandLine) {
  fs::path folder = commandLine && !commandLine->empty() ? *commandLine : defaultDataFolder();
  std::error_code error;
  fs::path absolute = fs::absolute(folder, error);
  if (!error) {
    folder = absolute;
  }
  // A folder that already exists is no error here, so `error` is tested and not the returned bool.
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder)) {
    log::error("Data folder: cannot use " + folder.string() + ": " +
               (error ? error.message() : "not a folder"));
    return std::nullopt;
  }
  return folder;
}

bool writeFileAtomically(const fs::path& target, std::string_view data, std::string* errorMessage) {
  // Unique within the process (counter) and across processes (pid), and hidden.
  static std::atomic<unsigned> counter{0};
  // A bare file name has no parent, so "." stands in. Sharing the target's folder keeps the rename
  // within one file system; "a/save" in process 42 first gets "a/.save.tmp-42-1".
  fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  fs::path temporaryPath = folder / ("." + target.filename().string() + ".tmp-" +
                                     std::to_string(::getpid()) + "-" + std::to_string(++counter));

  // O_EXCL fails on a name already in use instead of writing into that file.
  int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    return fail(errorMessage, errnoMessage("cannot create", temporaryPath));
  }
  TemporaryFile temporary(temporaryPath, fd);
  if (!writeAll(temporary.fd(), data.data(), data.size())) {
    return fail(errorMessage, errnoMessage("cannot write", temporaryPath));
  }
  // The data must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete content.
  if (::fsync(temporary.fd()) != 0) {
    return fail(errorMessage, errnoMessage("cannot sync", temporaryPath));
  }
  // Closed here because close can still report a write error, which the destructor would drop.
  if (!temporary.closeFile()) {
    return fail(errorMessage, errnoMessage("cannot close", temporaryPath));
  }
  if (::rename(temporaryPath.c_str(), target.c_str()) != 0) {
    return fail(errorMessage, errnoMessage("cannot replace", target));
  }
  temporary.keep();

  // Without this the rename itself could be lost in a crash, bringing back the old file.
  int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new content is already in place, so the result of this sync does not change the answer.
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

// The view carries its length, so zero bytes in the data are written like any others.
bool writeFileAtomically(const fs::path& target, std::span<const std::byte> data,
                         std::string* errorMessage) {
  return writeFileAtomically(
      target, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
      errorMessage);
}

}  // namespace platform
