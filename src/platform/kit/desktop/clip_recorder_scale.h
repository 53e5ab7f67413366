#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/image.h"

namespace platform::kit {

// Scales a picture down by averaging the source area under each target pixel (a box filter
// with fractional edges), in fixed point. The tap tables and the row buffer are kept, so that
// scaling frame after frame of one size allocates nothing.
class BoxScaler {
 public:
  // Fills `target`, whose width and height are set, from `source`. A target larger than the
  // source on an axis blends the one or two source pixels under each of its pixels.
  void scale(const Image& source, Image& target);

 private:
  struct Tap {
    int first = 0;  // the first source pixel under the target pixel
    int count = 0;
    int weights = 0;  // index of the first of `count` weights in weights_
  };
  static void makeTaps(int sourceSize, int targetSize, std::vector<Tap>& taps,
                       std::vector<std::uint16_t>& weights);

  int sourceWidth_ = 0;
  int sourceHeight_ = 0;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  std::vector<std::uint16_t> columnWeights_;
  std::vector<std::uint16_t> rowWeights_;
  std::vector<std::uint16_t> narrowed_;  // the source, narrowed to the target's width
};

}  // namespace platform::kit
