/*
 * Keeps one shared pointer to the current Storage: construction remembers the previous pointer and
 * replaces it, destruction restores it. Nested instances must therefore be destroyed in reverse
 * order of creation.
 */
#include "platform/storage/storage.h"

#include <cassert>

namespace platform {
namespace {
Storage* installed = nullptr;
}  // namespace

// saves_ is built from the member, since the parameter has already been moved from; dataFolder_
// must stay declared first.
Storage::Storage(std::filesystem::path dataFolder, std::filesystem::path resourceRoot)
    : dataFolder_(std::move(dataFolder)),
      saves_(dataFolder_),
      resources_(std::move(resourceRoot)),
      previous_(installed) {
  installed = this;
}

Storage::~Storage() {
  installed = previous_;
}

Storage& Storage::current() {
  assert(installed && "no storage is installed");
  return *installed;
}

bool Storage::exists() {
  return installed != nullptr;
}

}  // namespace platform
