#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Read-only game files under one root folder, named as the game names them: relative,
// '/'-separated and usually without extension ("Json/LevelsData", "Hints/hint3").
// Names may come from level files, so any name that is absolute or contains ".." is refused.
// Nothing here throws; a refused or missing resource is logged and gives nullopt.
class Resources {
 public:
  static constexpr std::string_view kDefaultRoot = "assets";
  static constexpr std::string_view kTextExtensions[] = {".json", ".txt"};

  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // The first regular file among: the exact name, then the name plus each extension in order.
  std::optional<std::filesystem::path> findFile(std::string_view resourcePath,
                                                std::span<const std::string_view> extensions) const;
  std::optional<std::filesystem::path> findFile(
      std::string_view resourcePath, std::initializer_list<std::string_view> extensions) const {
    return findFile(resourcePath, std::span(extensions.begin(), extensions.size()));
  }

  // The whole file found by findFile with the text extensions.
  std::optional<std::string> loadText(std::string_view resourcePath) const;

 private:
  std::filesystem::path root_;
};

}  // namespace platform
