#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Anything at the path, even a dangling link.
bool pathTaken(const std::filesystem::path& path);

// Renames an unusable save file, with its -wal and -shm companions, to
// <file>.corrupt-YYYYMMDD-HHMMSS[-N], never over anything, and logs the new path under the
// name of the `owner` of the file. False with the reason in `error` when it could not be
// moved: the file is then left as it is.
bool moveAside(const std::filesystem::path& file, const std::string& reason, std::string& error,
               std::string_view owner = "SaveStore");

// While alive, holds an exclusive lock on a folder against every other holder, in any process
// (waiting for it first), so that only one at a time judges a file there unusable and moves
// it. Without a folder to lock (or on a file system without locks) it holds nothing.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace platform
