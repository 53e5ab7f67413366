#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Anything at the path, even a dangling link.
bool pathTaken(const std::filesystem::path& path);

// Renames an unusable save file, with its -wal and -shm companions, to
// <file>.corrupt-YYYYMMDD-HHMMSS[-N], never over anything, and logs the new path. False (and
// logged) when it could not be moved: the file is then left as it is.
bool moveAside(const std::filesystem::path& file, const std::string& reason);

}  // namespace platform
