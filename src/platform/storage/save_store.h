#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace platform {

// The codes are written into every save file, so they must never be renumbered.
enum class SaveType : std::int32_t {
  Int = 1,
  Long = 2,
  Float = 3,
  Bool = 4,
  Text = 5,
  Color = 6,
};

template <typename T>
concept SaveValue =
    std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> || std::same_as<T, float> ||
    std::same_as<T, bool> || std::same_as<T, std::string> || std::same_as<T, Color>;

// Player progress and settings: typed values by key, one SQLite database per store file.
//
// - File "X" lives at <folder>/X.sqlite; "SaveData" is the default file.
// - Files open lazily on first use. Reading from a file that does not exist returns
//   defaults and creates nothing; the first save creates it.
// - A save is committed and synced to disk (WAL, synchronous=FULL) before it returns true.
// - A save that cannot be committed (a full disk, a folder that refuses writes, another
//   process holding the file too long) returns false, but the value is kept in memory: reads
//   see it, and it is written by the next save to that file once the file takes writes again,
//   or at the latest when the store is destroyed. While a file fails, it is tried again at most
//   every kRetryInterval. The failure is logged once, and so is its recovery.
// - A file that cannot be opened for writing is opened read-only, so the progress in it still
//   shows, with one line saying saves are off (and they are tried again as above).
// - A value read as another type than it was saved with counts as absent (one warning).
// - A file that is not a usable save database is renamed to
//   <name>.sqlite.corrupt-YYYYMMDD-HHMMSS[-N] (with its -wal/-shm files), never deleted;
//   one log line names the new path, and the store carries on with a fresh file. It is judged
//   again under a lock on the folder before it is moved, so of several processes finding it
//   only one moves it, and none moves a store another process has just made.
// - Any number of processes may use one folder at once; none loses a committed save.
// - File names are plain names: no '/', not empty, not "." or "..".
//
// Main loop only: not thread-safe. A moved-from store may only be destroyed or assigned.
class SaveStore {
 public:
  static constexpr std::string_view kDefaultFile = "SaveData";
  static constexpr std::string_view kExtension = ".sqlite";
  static constexpr std::chrono::milliseconds kRetryInterval{250};

  // Creates the folder if it is missing.
  explicit SaveStore(std::filesystem::path folder);
  ~SaveStore();
  SaveStore(SaveStore&&) noexcept;
  SaveStore& operator=(SaveStore&&) noexcept;
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  const std::filesystem::path& folder() const;
  std::filesystem::path filePath(std::string_view fileName = kDefaultFile) const;

  // nullopt when the key is absent, has another type, or the file cannot be read.
  template <SaveValue T>
  std::optional<T> tryLoad(std::string_view key, std::string_view fileName = kDefaultFile);

  template <SaveValue T>
  T load(std::string_view key, const T& fallback) {
    return tryLoad<T>(key).value_or(fallback);
  }
  template <SaveValue T>
  T load(std::string_view key, std::string_view fileName, const T& fallback) {
    return tryLoad<T>(key, fileName).value_or(fallback);
  }
  // So that load(key, "text") means a text default.
  std::string load(std::string_view key, const char* fallback) {
    return load(key, std::string(fallback));
  }
  std::string load(std::string_view key, std::string_view fileName, const char* fallback) {
    return load(key, fileName, std::string(fallback));
  }

  // True when the key holds a value of any type.
  bool keyExists(std::string_view key, std::string_view fileName = kDefaultFile);

  // False (and logged) when the value could not be committed.
  template <SaveValue T>
  bool save(std::string_view key, const T& value) {
    return save(key, kDefaultFile, value);
  }
  template <SaveValue T>
  bool save(std::string_view key, std::string_view fileName, const T& value);
  bool save(std::string_view key, const char* value) { return save(key, std::string(value)); }
  bool save(std::string_view key, std::string_view fileName, const char* value) {
    return save(key, fileName, std::string(value));
  }

  // Saves the larger of `value` and the Long the key holds, decided by the file itself, so
  // that a larger value another process saved is never lowered. A key holding another type
  // (or nothing) gets `value`. Returns and keeps values as save does.
  bool saveMax(std::string_view key, std::int64_t value, std::string_view fileName = kDefaultFile);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
