#pragma once

#include <filesystem>
#include <string>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace platform::ui {

enum class LineAlign { Left, Centre, Right };

// A block of text as SDL2_ttf is asked to lay it out, in target pixels.
struct TextLayout {
  std::string text;  // UTF-8; '\n' breaks a line
  std::filesystem::path fontFile;
  int pixelSize = 16;
  // Lines break at spaces (inside a word when one word is too long) to fit; 0 never wraps.
  int wrapWidth = 0;
  LineAlign align = LineAlign::Left;

  bool operator==(const TextLayout&) const = default;
};

// The text as white glyphs with their coverage in alpha, as wide as its widest line: a label
// tints it with its colour. Empty for empty text, or for a font that cannot be opened (logged
// once per file and size).
platform::Image rasterizeText(const TextLayout& layout);

// The pixels rasterizeText would give, without drawing them.
Vector2 measureText(const TextLayout& layout);

}  // namespace platform::ui
