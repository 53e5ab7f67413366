#pragma once

#include <filesystem>
#include <string>

namespace platform::ui {

enum class LineAlign { Left, Centre, Right };

// A block of text as the text backend is asked to lay it out, in target pixels.
struct TextLayout {
  std::string text;  // UTF-8; '\n' breaks a line
  std::filesystem::path fontFile;
  int pixelSize = 16;
  // Lines break at spaces (inside a word when one word is too long) to fit; 0 never wraps.
  int wrapWidth = 0;
  LineAlign align = LineAlign::Left;

  bool operator==(const TextLayout&) const = default;
};

}  // namespace platform::ui
