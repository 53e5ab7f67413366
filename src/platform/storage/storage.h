#pragma once

#include <filesystem>

#include "platform/storage/resources.h"
#include "platform/storage/save_store.h"

namespace platform {

// The run's storage: the save store, the read-only resources and the persistent data folder.
// The app installs one for the whole run (tests install their own); game code reaches it
// through Storage::current().
class Storage {
 public:
  Storage(std::filesystem::path dataFolder, std::filesystem::path resourceRoot);
  ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  static Storage& current();
  static bool exists();

  SaveStore& saves() { return saves_; }
  const Resources& resources() const { return resources_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

 private:
  std::filesystem::path dataFolder_;
  SaveStore saves_;
  Resources resources_;
  Storage* previous_;
};

}  // namespace platform
