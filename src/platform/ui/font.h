#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform::ui {

// A typeface, named as a resource ("Fonts/DejaVuSans-Bold") of the run's storage. Labels of any
// size share it.
class Font {
 public:
  explicit Font(std::string resourceName) : resourceName_(std::move(resourceName)) {}

  // The game's two faces: body text and headings, buttons and numbers.
  static Font regular() { return Font("Fonts/DejaVuSans"); }
  static Font bold() { return Font("Fonts/DejaVuSans-Bold"); }

  const std::string& resourceName() const { return resourceName_; }
  // The font file among the resources; nullopt, logged, without storage or without the file.
  std::optional<std::filesystem::path> file() const;

  bool operator==(const Font&) const = default;

 private:
  std::string resourceName_;
};

}  // namespace platform::ui
