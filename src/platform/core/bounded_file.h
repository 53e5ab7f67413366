#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/input_bounds.h"

namespace platform {

// The whole text of a regular file of at most `maxBytes` bytes. A directory, a device, a pipe,
// a missing file or a larger one gives nullopt and the reason in `error` (naming the path), so
// that /dev/zero or a folder given by mistake is refused instead of read forever or as nothing.
std::optional<std::string> readBoundedFile(const std::filesystem::path& path,
                                           std::uintmax_t maxBytes = bounds::kMaxFileBytes,
                                           std::string* error = nullptr);

}  // namespace platform
