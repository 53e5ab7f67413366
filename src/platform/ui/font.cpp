/*
 * Finds the file behind a font's resource name, trying .ttf and .otf; without installed storage it
 * logs an error and returns nullopt.
 */
#include "platform/ui/font.h"

#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace platform::ui {

std::optional<std::filesystem::path> Font::file() const {
  if (!Storage::exists()) {
    log::error("The font '" + resourceName_ + "' cannot be found: no storage is installed.");
    return std::nullopt;
  }
  return Storage::current().resources().findFile(resourceName_, {".ttf", ".otf"});
}

}  // namespace platform::ui
