#include "platform/kit/desktop/clip_recorder_scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::kit {
namespace {

// Each target pixel's weights sum to this; 8 bits keep a narrowed channel within 16 bits.
constexpr int kOne = 256;
constexpr int kChannels = 4;

}  // namespace

void BoxScaler::makeTaps(int sourceSize, int targetSize, std::vector<Tap>& taps,
                         std::vector<std::uint16_t>& weights) {
  taps.assign(static_cast<size_t>(targetSize), {});
  weights.clear();
  const double span = static_cast<double>(sourceSize) / targetSize;
  for (int t = 0; t < targetSize; ++t) {
    Tap& tap = taps[static_cast<size_t>(t)];
    tap.weights = static_cast<int>(weights.size());
    const double begin = t * span;
    const double end = begin + span;
    tap.first = static_cast<int>(begin);
    const int last = std::min(static_cast<int>(std::ceil(end)), sourceSize) - 1;
    tap.count = last - tap.first + 1;
    int given = 0;
    size_t heaviest = weights.size();
    int heaviestWeight = -1;
    for (int s = tap.first; s <= last; ++s) {
      const double covered = std::min<double>(s + 1, end) - std::max<double>(s, begin);
      const auto weight = static_cast<std::uint16_t>(std::lround(covered / span * kOne));
      if (weight > heaviestWeight) {
        heaviest = weights.size();
        heaviestWeight = weight;
      }
      weights.push_back(weight);
      given += weight;
    }
    // Rounding may miss the whole by a little; the heaviest tap takes the difference, so flat
    // areas keep their exact colour.
    weights[heaviest] = static_cast<std::uint16_t>(weights[heaviest] + kOne - given);
  }
}

void BoxScaler::scale(const Image& source, Image& target) {
  if (source.empty() || target.empty()) {
    return;
  }
  if (source.width != sourceWidth_ || source.height != sourceHeight_ ||
      target.width != targetWidth_ || target.height != targetHeight_) {
    sourceWidth_ = source.width;
    sourceHeight_ = source.height;
    targetWidth_ = target.width;
    targetHeight_ = target.height;
    makeTaps(sourceWidth_, targetWidth_, columns_, columnWeights_);
    makeTaps(sourceHeight_, targetHeight_, rows_, rowWeights_);
    narrowed_.assign(static_cast<size_t>(targetWidth_) * sourceHeight_ * kChannels, 0);
  }
  const size_t narrowedRow = static_cast<size_t>(targetWidth_) * kChannels;
  // Only the source rows some target row reads are narrowed.
  const int firstRow = rows_.front().first;
  const int lastRow = rows_.back().first + rows_.back().count - 1;
  for (int y = firstRow; y <= lastRow; ++y) {
    const std::uint8_t* in =
        source.pixels.data() + static_cast<size_t>(y) * source.width * kChannels;
    std::uint16_t* out = narrowed_.data() + static_cast<size_t>(y) * narrowedRow;
    for (const Tap& tap : columns_) {
      const std::uint16_t* w = columnWeights_.data() + tap.weights;
      const std::uint8_t* p = in + static_cast<size_t>(tap.first) * kChannels;
      unsigned sum[kChannels] = {0, 0, 0, 0};
      for (int i = 0; i < tap.count; ++i, p += kChannels) {
        for (int c = 0; c < kChannels; ++c) {
          sum[c] += static_cast<unsigned>(p[c]) * w[i];
        }
      }
      for (int c = 0; c < kChannels; ++c) {
        *out++ = static_cast<std::uint16_t>(sum[c]);
      }
    }
  }
  std::uint8_t* out = target.pixels.data();
  for (const Tap& tap : rows_) {
    const std::uint16_t* w = rowWeights_.data() + tap.weights;
    const std::uint16_t* rowsIn = narrowed_.data() + static_cast<size_t>(tap.first) * narrowedRow;
    for (size_t x = 0; x < narrowedRow; ++x) {
      unsigned sum = 0;
      const std::uint16_t* p = rowsIn + x;
      for (int i = 0; i < tap.count; ++i, p += narrowedRow) {
        sum += static_cast<unsigned>(*p) * w[i];
      }
      *out++ = static_cast<std::uint8_t>((sum + kOne * kOne / 2) / (kOne * kOne));
    }
  }
}

}  // namespace platform::kit
