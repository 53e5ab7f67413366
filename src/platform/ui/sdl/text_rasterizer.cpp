/*
 * Breaks a text into lines, measures them and draws them into one image. Both public functions get
 * their font from fontFor() and their lines from breakLines(), so they work from the same line
 * breaks and the same block size. Text is split at newlines first, then at spaces when there is a
 * wrap width, and inside a word when the word alone is too wide. rasterizeText() then renders the
 * lines one by one and blit() merges them into the block.
 */
#include "platform/ui/sdl/text_rasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/ui/sdl/font_cache.h"

namespace platform::ui {
namespace {

// The broken text and the pixel size of the block that holds it. An empty string in `text` is a
// blank line, which still takes up a step of height.
struct Lines {
  std::vector<std::string> text;
  int width = 0;
  int height = 0;
  int step = 0;  // from one line's top to the next
};

int widthOf(TTF_Font* font, const std::string& text) {
  int width = 0;
  int height = 0;
  // Empty text and a failed measurement both count as width 0, so they add nothing to the block's
  // width.
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
    return 0;
  }
  return width;
}

// Bytes in the UTF-8 sequence that starts with `lead`, so that a long word splits between
// characters, never inside one.
size_t sequenceLength(unsigned char lead) {
  // A lead byte of 0xC3 gives 2 and 0xE2 gives 3. A stray continuation byte (0x80 to 0xBF) gives
  // 1, so the caller still moves forward.
  if (lead >= 0xF0) {
    return 4;
  }
  if (lead >= 0xE0) {
    return 3;
  }
  return lead >= 0xC0 ? 2 : 1;
}

// Splits a word that is wider than the line into pieces that fit; the last piece is returned
// to start the next line.
std::string splitLongWord(TTF_Font* font, const std::string& word, int wrapWidth,
                          std::vector<std::string>& lines) {
  std::string piece;
  for (size_t i = 0; i < word.size();) {
    size_t length = std::min(sequenceLength(static_cast<unsigned char>(word[i])), word.size() - i);
    std::string longer = piece + word.substr(i, length);
    // The first character of a piece is taken even if it alone is too wide, so no empty piece is
    // pushed. With characters 10 wide and a wrap width of 25, "abcde" pushes "ab" and "cd" and
    // returns "e".
    if (!piece.empty() && widthOf(font, longer) > wrapWidth) {
      lines.push_back(piece);
      piece = word.substr(i, length);
    } else {
      piece = std::move(longer);
    }
    i += length;
  }
  return piece;
}

void wrapParagraph(TTF_Font* font, const std::string& paragraph, int wrapWidth,
                   std::vector<std::string>& lines) {
  std::string line;
  size_t start = 0;
  while (start <= paragraph.size()) {
    size_t end = std::min(paragraph.find(' ', start), paragraph.size());
    std::string word = paragraph.substr(start, end - start);
    start = end + 1;
    // Leading, trailing and doubled spaces give empty words. Skipping them means "a  b" wraps as
    // "a b", while text without a wrap width keeps its spaces.
    if (word.empty()) {
      continue;
    }
    std::string candidate = line.empty() ? word : line + " " + word;
    if (widthOf(font, candidate) <= wrapWidth) {
      line = std::move(candidate);
      continue;
    }
    if (!line.empty()) {
      lines.push_back(line);
    }
    line = widthOf(font, word) <= wrapWidth ? word : splitLongWord(font, word, wrapWidth, lines);
  }
  // Pushed even when empty, so a blank paragraph keeps its line.
  lines.push_back(line);
}

Lines breakLines(TTF_Font* font, const TextLayout& layout) {
  Lines lines;
  size_t start = 0;
  // With `<=`, a final newline still yields an empty last line: "a\n" gives "a" and "". It also
  // means at least one line is pushed, which the unsigned size() - 1 below relies on.
  while (start <= layout.text.size()) {
    size_t end = std::min(layout.text.find('\n', start), layout.text.size());
    std::string paragraph = layout.text.substr(start, end - start);
    start = end + 1;
    if (layout.wrapWidth > 0) {
      wrapParagraph(font, paragraph, layout.wrapWidth, lines.text);
    } else {
      lines.text.push_back(paragraph);
    }
  }
  for (const std::string& line : lines.text) {
    lines.width = std::max(lines.width, widthOf(font, line));
  }
  lines.step = TTF_FontLineSkip(font);
  // One full font height plus a step for each further line: height 20, step 24 and three lines
  // give 20 + 48 = 68.
  lines.height = TTF_FontHeight(font) + lines.step * static_cast<int>(lines.text.size() - 1);
  return lines;
}

int lineOffset(LineAlign align, int room) {
  switch (align) {
    case LineAlign::Left:
      return 0;
    case LineAlign::Centre:
      return room / 2;
    case LineAlign::Right:
      return room;
  }
  return 0;
}

// Copies one rendered line into the block, keeping the stronger coverage where lines touch.
void blit(SDL_Surface* line, platform::Image& block, int left, int top) {
  // RGBA32 puts the bytes in the order R, G, B, A on any platform, so source[3] below is the
  // coverage.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    return;
  }
  SDL_LockSurface(rgba);
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h && top + y < block.height; ++y) {
    if (top + y < 0) {
      continue;
    }
    for (int x = 0; x < rgba->w && left + x < block.width; ++x) {
      // Surface rows are `pitch` bytes apart, which can be more than width * 4; the block's rows
      // are packed.
      const uint8_t* source = pixels + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch) +
                              static_cast<size_t>(x) * 4;
      size_t at = (static_cast<size_t>(top + y) * static_cast<size_t>(block.width) +
                   static_cast<size_t>(left + x)) *
                  4;
      uint8_t alpha = std::max(block.pixels[at + 3], source[3]);
      block.pixels[at] = 255;
      block.pixels[at + 1] = 255;
      block.pixels[at + 2] = 255;
      block.pixels[at + 3] = alpha;
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

TTF_Font* fontFor(const TextLayout& layout, FontCache& fonts) {
  if (layout.text.empty() || layout.pixelSize <= 0) {
    return nullptr;
  }
  return fonts.open(layout.fontFile, layout.pixelSize);
}

// The run's fonts, or fonts of this call's own when no engine runs.
class FontsForCall {
 public:
  FontsForCall() : fonts_(runFonts()) {
    if (!fonts_) {
      fonts_ = &own_.emplace();
    }
  }
  FontCache& operator*() const { return *fonts_; }

 private:
  // Filled only when no engine runs. Its fonts close when this object goes, so they must not be
  // kept beyond the call.
  std::optional<FontCache> own_;
  FontCache* fonts_;
};

}  // namespace

Vector2 measureText(const TextLayout& layout) {
  FontsForCall fonts;
  TTF_Font* font = fontFor(layout, *fonts);
  if (!font) {
    return {};
  }
  Lines lines = breakLines(font, layout);
  return {static_cast<float>(lines.width), static_cast<float>(lines.height)};
}

platform::Image rasterizeText(const TextLayout& layout) {
  FontsForCall fonts;
  TTF_Font* font = fontFor(layout, *fonts);
  if (!font) {
    return {};
  }
  Lines lines = breakLines(font, layout);
  // Text made of blank lines alone has a height but no width, so there is nothing to draw.
  if (lines.width <= 0 || lines.height <= 0) {
    return {};
  }
  platform::Image block(lines.width, lines.height, {1, 1, 1, 0});
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < lines.text.size(); ++i) {
    const std::string& text = lines.text[i];
    if (text.empty()) {
      // A blank line needs no drawing; later lines keep their place because their top comes from
      // the index.
      continue;
    }
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!line) {
      continue;
    }
    int left = lineOffset(layout.align, lines.width - line->w);
    blit(line, block, left, lines.step * static_cast<int>(i));
    SDL_FreeSurface(line);
  }
  return block;
}

}  // namespace platform::ui
