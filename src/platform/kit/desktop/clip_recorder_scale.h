#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/image.h"

namespace platform::kit {

// Scales a picture down by averaging the source area under each target pixel (a box filter
// with fractional edges), in fixed point: rows first, then columns. The tap tables and the row
// buffer are kept, so that scaling frame after frame of one size allocates nothing. A target
// larger than the source on an axis blends the one or two source pixels under each pixel.
class BoxScaler {
 public:
  // How the source's bytes are ordered: as an Image's, or blue, green, red and one of no
  // meaning, as a screen is read back cheapest. The target is always red first; from the
  // second order its alpha is opaque. (Swapping after shrinking costs a fraction of a converted
  // read of the whole screen.)
  enum class Order { Rgba, Bgrx };

  // Fills `target`, whose width and height are set, from `source`.
  void scale(const Image& source, Image& target, Order order = Order::Rgba);

  // Every target pixel of an axis reads the same number of source pixels, `span` of them from
  // `first[t]`, the weights of those outside its area zero: loops of a fixed length, which the
  // compiler unrolls and vectorises.
  struct Taps {
    int span = 0;
    std::vector<int> first;
    std::vector<std::uint16_t> weights;  // span per target pixel
    // The same weights two by two in one word each, the first in the low half (an odd span's
    // last one alone): (span + 1) / 2 per target pixel, ready for a vector multiply-add.
    std::vector<std::uint32_t> paired;
  };

 private:
  int sourceWidth_ = 0;
  int sourceHeight_ = 0;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  Taps columns_;
  Taps rows_;
  std::vector<std::uint16_t> shortened_;  // the source, shortened to the target's height
};

}  // namespace platform::kit
