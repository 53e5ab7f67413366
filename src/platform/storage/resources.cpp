/*
 * Maps a game's resource name to a regular file under the root folder and reads it. A name is
 * first checked as text, before the disk is touched, then tried as given and with each extension
 * in turn. Loading text goes through the same lookup, so it gets the same refusals and logging.
 */
#include "platform/storage/resources.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool staysInside(std::string_view resourcePath) {
  if (resourcePath.empty() || resourcePath.find('\0') != std::string_view::npos) {
    return false;
  }
  fs::path path(resourcePath);
  // Joining a rooted path with operator/ would replace the root instead of extending it.
  if (path.has_root_path()) {
    return false;
  }
  for (const fs::path& part : path) {
    if (part == "..") {
      return false;
    }
  }
  return true;
}

// The error_code overload does not throw; a path that cannot be examined counts as absent.
bool isRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

Resources::Resources(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> Resources::findFile(std::string_view resourcePath,
                                            std::span<const std::string_view> extensions) const {
  if (!staysInside(resourcePath)) {
    log::error("Resources: refused resource name '" + std::string(resourcePath) +
               "': it must stay inside " + root_.string());
    return std::nullopt;
  }
  const fs::path exact = root_ / fs::path(resourcePath);
  if (isRegularFile(exact)) {
    return exact;
  }
  std::string tried = exact.string();
  for (std::string_view extension : extensions) {
    fs::path candidate = exact;
    // Appends without a separator and keeps any dot in the name: "Hints/hint3" becomes
    // "Hints/hint3.json", then "Hints/hint3.txt".
    candidate += extension;
    if (isRegularFile(candidate)) {
      return candidate;
    }
    tried += ", ";
    tried += extension;
  }
  log::warning("Resources: '" + std::string(resourcePath) + "' not found (tried " + tried + ")");
  return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view resourcePath) const {
  auto file = findFile(resourcePath, kTextExtensions);
  if (!file) {
    return std::nullopt;
  }
  std::ifstream stream(*file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  // A failed open sets failbit, not badbit, so is_open is checked too; an empty file still gives
  // an empty string.
  if (stream.bad() || !stream.is_open()) {
    log::error("Resources: cannot read " + file->string());
    return std::nullopt;
  }
  return text;
}

}  // namespace platform
