#include "platform/storage/save_store.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/file_quarantine.h"
#include "platform/storage/save_value.h"
#include "platform/storage/sqlite/save_database.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Access = SaveDatabase::Access;
using Outcome = SaveDatabase::Outcome;

bool validFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// A save the file does not hold yet. `atLeast` marks a saveMax: the file keeps a larger Long.
struct Pending {
  SaveType type = SaveType::Int;
  SavedCell value;
  bool atLeast = false;
};

const std::int64_t* longIn(std::int64_t type, const SavedCell& value) {
  return type == static_cast<std::int64_t>(SaveType::Long) ? std::get_if<std::int64_t>(&value)
                                                           : nullptr;
}

// The one save that stands for `older` followed by `newer`.
Pending merged(Pending older, const Pending& newer) {
  if (!newer.atLeast) {
    return newer;
  }
  std::int64_t value = std::get<std::int64_t>(newer.value);
  if (const auto* old = longIn(static_cast<std::int64_t>(older.type), older.value)) {
    older.value = std::max(*old, value);
    return older;
  }
  // Whatever `older` wrote is replaced, so the file's own value no longer counts.
  return Pending{SaveType::Long, value, false};
}

// What the key reads as once `pending` is written over what the file holds.
SavedEntry resolved(const std::optional<SavedEntry>& stored, const Pending& pending) {
  SavedEntry entry{static_cast<std::int64_t>(pending.type), pending.value};
  if (pending.atLeast && stored) {
    if (const auto* old = longIn(stored->type, stored->value)) {
      entry.value = std::max(*old, std::get<std::int64_t>(pending.value));
    }
  }
  return entry;
}

SaveDatabase::Opened nothingToRead() {
  SaveDatabase::Opened result;
  result.outcome = Outcome::Ok;
  return result;
}

}  // namespace

struct SaveStore::Impl {
  // One store file: the connection it is read through (read-only while it refuses writes),
  // and the saves it still owes.
  struct File {
    std::unique_ptr<SaveDatabase> database;
    std::map<std::string, Pending, std::less<>> pending;
    // From the first failure until a write gets through again; `lastAttempt` paces the tries.
    bool failing = false;
    Clock::time_point lastAttempt;
  };

  fs::path folder;
  std::map<std::string, File, std::less<>> files;

  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // The last chance for the values kept in memory.
  ~Impl() {
    for (auto& [name, file] : files) {
      if (file.pending.empty() || flush(file, name, true)) {
        continue;
      }
      std::string keys;
      for (const auto& [key, value] : file.pending) {
        keys += (keys.empty() ? "'" : ", '") + key + "'";
      }
      log::error("SaveStore: " + fileOf(name).string() +
                 " still refuses saves; the unsaved values of " + keys + " are lost");
    }
  }

  fs::path fileOf(std::string_view fileName) const {
    return folder / (std::string(fileName) + std::string(kExtension));
  }

  File* fileFor(std::string_view fileName) {
    if (!validFileName(fileName)) {
      log::error("SaveStore: refused file name '" + std::string(fileName) + "'");
      return nullptr;
    }
    auto found = files.find(fileName);
    if (found == files.end()) {
      found = files.emplace(std::string(fileName), File{}).first;
    }
    return &found->second;
  }

  static bool due(const File& file) {
    return !file.failing || Clock::now() - file.lastAttempt >= kRetryInterval;
  }

  // Logged only when the file starts failing, not for every try after that.
  static void fail(File& file, const std::string& message) {
    file.lastAttempt = Clock::now();
    if (!file.failing) {
      file.failing = true;
      log::error(message);
    }
  }

  // Opens the file, moving it aside first when it is unusable; with Create a fresh file then
  // takes its place. Ok without a database means there is nothing left to read.
  SaveDatabase::Opened openChecked(File& file, const fs::path& path, Access access) {
    SaveDatabase::Opened opened = SaveDatabase::open(path, access);
    if (opened.outcome != Outcome::Unusable) {
      return opened;
    }
    // Nothing of ours may hold the file while it moves.
    file.database.reset();
    FolderLock lock(folder);
    // Judged again under the lock: another process may have moved it and made a new store,
    // which must not be moved too.
    if (pathTaken(path)) {
      SaveDatabase::Opened again =
          SaveDatabase::open(path, access == Access::Create ? Access::Existing : access);
      if (again.outcome != Outcome::Unusable) {
        return again;
      }
      std::string error;
      if (!moveAside(path, again.reason, error)) {
        again.outcome = Outcome::Failed;
        again.reason = error;
        return again;
      }
    }
    return access == Access::Create ? SaveDatabase::open(path, Access::Create) : nothingToRead();
  }

  // The connection to read the file through, or null when there is nothing to read.
  SaveDatabase* readable(File& file, std::string_view fileName) {
    if (file.database || !due(file)) {
      return file.database.get();
    }
    if (const fs::path path = fileOf(fileName); pathTaken(path)) {
      openForReading(file, path);
    }
    return file.database.get();
  }

  void openForReading(File& file, const fs::path& path) {
    SaveDatabase::Opened opened = openChecked(file, path, Access::Existing);
    std::string refusal = opened.reason;
    if (opened.outcome == Outcome::Failed) {
      // Perhaps only writing is refused: the progress in it should still show.
      if (SaveDatabase::Opened reading = openChecked(file, path, Access::ReadOnly);
          reading.outcome == Outcome::Ok) {
        opened = std::move(reading);
      }
    } else if (opened.database && !opened.database->writable()) {
      refusal = "the file is read-only";
    }
    if (opened.outcome != Outcome::Ok) {
      fail(file, "SaveStore: cannot read " + path.string() + ": " + opened.reason +
                     "; trying again later");
      return;
    }
    file.database = std::move(opened.database);
    if (file.database && !file.database->writable()) {
      fail(file, "SaveStore: " + path.string() + " refuses writes (" + refusal +
                     "); reading it read-only, saves are off until it takes them");
    }
  }

  // Replaces the file's connection with one that writes; else says why it cannot.
  std::string openForWriting(File& file, const fs::path& path) {
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) {
      return "cannot create the folder: " + folderError.message();
    }
    // The connections of a process share one map of the -shm file, so a read-only one would
    // make the new one read-only too. It is opened again when writing is still refused.
    const bool wasReading = file.database && !file.database->writable();
    if (wasReading) {
      file.database.reset();
    }
    SaveDatabase::Opened opened = openChecked(file, path, Access::Create);
    if (opened.outcome == Outcome::Ok && opened.database && opened.database->writable()) {
      file.database = std::move(opened.database);
      return "";
    }
    if (wasReading && pathTaken(path)) {
      openForReading(file, path);
    }
    return opened.outcome == Outcome::Ok ? "the file is read-only" : opened.reason;
  }

  // Writes what the file owes, unless it failed less than kRetryInterval ago (or `now`).
  // False while it cannot: what is left stays kept.
  bool flush(File& file, std::string_view fileName, bool now = false) {
    if (!now && !due(file)) {
      return false;
    }
    const fs::path path = fileOf(fileName);
    const std::string keeping = "; keeping unsaved values in memory and trying again";
    // After a failure a new connection is made: the old one may be read-only or broken.
    if (file.failing || !file.database || !file.database->writable()) {
      std::string reason = openForWriting(file, path);
      if (!reason.empty()) {
        fail(file, "SaveStore: cannot save to " + path.string() + ": " + reason + keeping);
        return false;
      }
    }
    const std::size_t owed = file.pending.size();
    while (!file.pending.empty()) {
      const auto& [key, value] = *file.pending.begin();
      std::string error;
      const bool stored =
          value.atLeast ? file.database->storeMax(key, std::get<std::int64_t>(value.value), error)
                        : file.database->store(key, value.type, value.value, error);
      if (!stored) {
        fail(file, "SaveStore: key '" + key + "' was not saved to " + path.string() + ": " + error +
                       keeping);
        return false;
      }
      file.pending.erase(file.pending.begin());
    }
    if (file.failing) {
      file.failing = false;
      log::info("SaveStore: " + path.string() + " takes saves again; wrote the " +
                std::to_string(owed) + " kept value(s)");
    }
    return true;
  }

  bool save(std::string_view key, std::string_view fileName, const Pending& value) {
    File* file = fileFor(fileName);
    if (file == nullptr) {
      return false;
    }
    auto [slot, added] = file->pending.try_emplace(std::string(key), value);
    if (!added) {
      slot->second = merged(std::move(slot->second), value);
    }
    flush(*file, fileName);
    return !file->pending.contains(key);
  }
};

SaveStore::SaveStore(fs::path folder) : impl_(std::make_unique<Impl>()) {
  impl_->folder = std::move(folder);
  // A folder that cannot be made is reported by the first save, which tries again.
  std::error_code error;
  fs::create_directories(impl_->folder, error);
}

SaveStore::~SaveStore() = default;
SaveStore::SaveStore(SaveStore&&) noexcept = default;
SaveStore& SaveStore::operator=(SaveStore&&) noexcept = default;

const fs::path& SaveStore::folder() const {
  return impl_->folder;
}

fs::path SaveStore::filePath(std::string_view fileName) const {
  return impl_->fileOf(fileName);
}

template <SaveValue T>
std::optional<T> SaveStore::tryLoad(std::string_view key, std::string_view fileName) {
  Impl::File* file = impl_->fileFor(fileName);
  if (file == nullptr) {
    return std::nullopt;
  }
  auto pending = file->pending.find(key);
  std::optional<SavedEntry> entry;
  // A plain kept save hides the file's value; a kept saveMax is weighed against it.
  if (pending == file->pending.end() || pending->second.atLeast) {
    if (SaveDatabase* database = impl_->readable(*file, fileName)) {
      std::string error;
      if (!database->find(key, entry, error)) {
        log::error("SaveStore: cannot read key '" + std::string(key) + "' from " +
                   impl_->fileOf(fileName).string() + ": " + error);
      }
    }
  }
  if (pending != file->pending.end()) {
    entry = resolved(entry, pending->second);
  }
  if (!entry) {
    return std::nullopt;
  }
  constexpr SaveType kAsked = saveTypeOf<T>();
  if (entry->type != static_cast<std::int64_t>(kAsked)) {
    log::warning("SaveStore: key '" + std::string(key) + "' in " + std::string(fileName) +
                 " was saved as " + saveTypeName(entry->type) + " but read as " +
                 saveTypeName(static_cast<std::int64_t>(kAsked)) + "; treating it as absent");
    return std::nullopt;
  }
  auto value = fromSavedCell<T>(entry->value);
  if (!value) {
    log::warning("SaveStore: key '" + std::string(key) + "' in " + std::string(fileName) +
                 " holds a damaged " + saveTypeName(entry->type) + " value; treating it as absent");
  }
  return value;
}

bool SaveStore::keyExists(std::string_view key, std::string_view fileName) {
  Impl::File* file = impl_->fileFor(fileName);
  if (file == nullptr) {
    return false;
  }
  if (file->pending.contains(key)) {
    return true;
  }
  SaveDatabase* database = impl_->readable(*file, fileName);
  return database != nullptr && database->contains(key);
}

template <SaveValue T>
bool SaveStore::save(std::string_view key, std::string_view fileName, const T& value) {
  return impl_->save(key, fileName, Pending{saveTypeOf<T>(), toSavedCell(value), false});
}

bool SaveStore::saveMax(std::string_view key, std::int64_t value, std::string_view fileName) {
  return impl_->save(key, fileName, Pending{SaveType::Long, value, true});
}

#define INKWORKS_SAVE_VALUE(T)                                                         \
  template std::optional<T> SaveStore::tryLoad<T>(std::string_view, std::string_view); \
  template bool SaveStore::save<T>(std::string_view, std::string_view, const T&);

INKWORKS_SAVE_VALUE(std::int32_t)
INKWORKS_SAVE_VALUE(std::int64_t)
INKWORKS_SAVE_VALUE(float)
INKWORKS_SAVE_VALUE(bool)
INKWORKS_SAVE_VALUE(std::string)
INKWORKS_SAVE_VALUE(Color)

#undef INKWORKS_SAVE_VALUE

}  // namespace platform
