#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/image.h"

namespace platform::kit {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// How often each colour occurs, counted in cells of 5 bits a channel, with the exact sums of
// the colours in each cell so that a palette entry is the true mean of what it stands for.
class ColorHistogram {
 public:
  ColorHistogram();
  // Counts every `stride`-th pixel of the picture (alpha is ignored).
  void add(const Image& picture, int stride);
  void clear();

 private:
  friend std::vector<Rgb> buildPalette(const ColorHistogram& histogram, int maxColors);
  struct Cell {
    std::uint32_t count = 0;
    std::uint64_t r = 0;
    std::uint64_t g = 0;
    std::uint64_t b = 0;
  };
  std::vector<Cell> cells_;
};

// At most `maxColors` colours for the counted pixels, by cutting the colour cube: the box with the
// largest squared error is cut across its widest channel where the two halves' error is least,
// until there are enough boxes or none can be cut; each box gives the mean colour of its pixels.
// An empty histogram gives one black entry.
std::vector<Rgb> buildPalette(const ColorHistogram& histogram, int maxColors);

// Finds a palette's nearest entry (squared RGB distance) to any colour, remembering the
// answers: game frames repeat few colours, so nearly every look-up is a hit.
class PaletteMapper {
 public:
  explicit PaletteMapper(std::vector<Rgb> palette);

  const std::vector<Rgb>& palette() const { return palette_; }
  std::uint8_t nearest(Rgb colour);

 private:
  std::uint8_t search(Rgb colour) const;

  std::vector<Rgb> palette_;
  // The palette sorted by green, for a search that stops once green alone is too far.
  std::vector<std::pair<Rgb, std::uint8_t>> byGreen_;
  // Open addressing on the 24-bit colour; an empty slot holds kEmpty.
  static constexpr std::uint32_t kEmpty = 0xffffffffu;
  std::vector<std::uint32_t> keys_;
  std::vector<std::uint8_t> values_;
  size_t used_ = 0;
};

}  // namespace platform::kit
