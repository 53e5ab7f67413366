#include "platform/storage/save_store.h"

#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/file_quarantine.h"
#include "platform/storage/save_value.h"
#include "platform/storage/sqlite/save_database.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool validFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace

struct SaveStore::Impl {
  fs::path folder;
  std::map<std::string, std::unique_ptr<SaveDatabase>, std::less<>> open;
  // Files that failed for reasons other than their content; not retried this session.
  std::set<std::string, std::less<>> failed;

  fs::path fileOf(std::string_view fileName) const {
    return folder / (std::string(fileName) + std::string(kExtension));
  }

  // The open database for a file, or null. Only `create` may bring a new file into being.
  SaveDatabase* reach(std::string_view fileName, bool create) {
    if (!validFileName(fileName)) {
      log::error("SaveStore: refused file name '" + std::string(fileName) + "'");
      return nullptr;
    }
    if (auto found = open.find(fileName); found != open.end()) {
      return found->second.get();
    }
    if (failed.contains(fileName)) {
      return nullptr;
    }
    const fs::path file = fileOf(fileName);
    if (!create && !pathTaken(file)) {
      return nullptr;
    }
    if (create) {
      std::error_code error;
      fs::create_directories(folder, error);
    }
    SaveDatabase::Opened result = SaveDatabase::open(file, create);
    if (result.outcome == SaveDatabase::Outcome::Unusable) {
      // A rejected file is closed again, so nothing holds it.
      if (!moveAside(file, result.reason)) {
        failed.emplace(fileName);
        return nullptr;
      }
      if (!create) {
        return nullptr;
      }
      result = SaveDatabase::open(file, true);
    }
    if (result.outcome != SaveDatabase::Outcome::Ok) {
      log::error("SaveStore: cannot use " + file.string() + ": " + result.reason);
      failed.emplace(fileName);
      return nullptr;
    }
    return open.emplace(std::string(fileName), std::move(result.database)).first->second.get();
  }
};

SaveStore::SaveStore(fs::path folder) : impl_(std::make_unique<Impl>()) {
  impl_->folder = std::move(folder);
  std::error_code error;
  fs::create_directories(impl_->folder, error);
  if (error) {
    log::error("SaveStore: cannot create " + impl_->folder.string() + ": " + error.message());
  }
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
  SaveDatabase* database = impl_->reach(fileName, false);
  if (database == nullptr) {
    return std::nullopt;
  }
  std::optional<SavedEntry> entry;
  std::string error;
  if (!database->find(key, entry, error)) {
    log::error("SaveStore: cannot read key '" + std::string(key) + "' from " +
               impl_->fileOf(fileName).string() + ": " + error);
    return std::nullopt;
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
  SaveDatabase* database = impl_->reach(fileName, false);
  return database != nullptr && database->contains(key);
}

template <SaveValue T>
bool SaveStore::save(std::string_view key, std::string_view fileName, const T& value) {
  SaveDatabase* database = impl_->reach(fileName, true);
  if (database == nullptr) {
    log::error("SaveStore: key '" + std::string(key) + "' was not saved: " + std::string(fileName) +
               " is unavailable");
    return false;
  }
  std::string error;
  if (!database->store(key, saveTypeOf<T>(), toSavedCell(value), error)) {
    log::error("SaveStore: key '" + std::string(key) + "' was not saved to " +
               impl_->fileOf(fileName).string() + ": " + error);
    return false;
  }
  return true;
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
