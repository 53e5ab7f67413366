#include "platform/kit/desktop/clip_recorder_scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::kit {
namespace {

// Each target pixel's weights sum to this; 8 bits keep a shortened channel within 16 bits.
constexpr int kOne = 256;
constexpr int kChannels = 4;

BoxScaler::Taps makeTaps(int sourceSize, int targetSize) {
  const double step = static_cast<double>(sourceSize) / targetSize;
  struct Covered {
    int first;
    std::vector<std::uint16_t> weights;
  };
  std::vector<Covered> covered(static_cast<size_t>(targetSize));
  int span = 1;
  for (int t = 0; t < targetSize; ++t) {
    const double begin = t * step;
    const double end = begin + step;
    Covered& c = covered[static_cast<size_t>(t)];
    c.first = std::min(static_cast<int>(begin), sourceSize - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(end)) - 1, c.first, sourceSize - 1);
    int given = 0;
    size_t heaviest = 0;
    for (int s = c.first; s <= last; ++s) {
      const double part = std::min<double>(s + 1, end) - std::max<double>(s, begin);
      c.weights.push_back(static_cast<std::uint16_t>(std::lround(part / step * kOne)));
      given += c.weights.back();
      if (c.weights.back() > c.weights[heaviest]) {
        heaviest = c.weights.size() - 1;
      }
    }
    // Rounding may miss the whole by a little; the heaviest tap takes the difference, so flat
    // areas keep their exact colour.
    c.weights[heaviest] = static_cast<std::uint16_t>(c.weights[heaviest] + kOne - given);
    span = std::max(span, static_cast<int>(c.weights.size()));
  }
  BoxScaler::Taps taps;
  taps.span = std::min(span, sourceSize);
  taps.first.resize(static_cast<size_t>(targetSize));
  taps.weights.assign(static_cast<size_t>(targetSize) * taps.span, 0);
  for (int t = 0; t < targetSize; ++t) {
    const Covered& c = covered[static_cast<size_t>(t)];
    // Near the far edge the window starts earlier, so that it stays inside the source.
    const int first = std::min(c.first, sourceSize - taps.span);
    taps.first[static_cast<size_t>(t)] = first;
    std::copy(
        c.weights.begin(), c.weights.end(),
        taps.weights.begin() + static_cast<std::ptrdiff_t>(t) * taps.span + (c.first - first));
  }
  return taps;
}

// One target row: the weighted sum of `span` source rows, channel by channel (vectorised).
template <int kSpan>
void shortenRow(const std::uint8_t* source, size_t stride, size_t length,
                const std::uint16_t* weights, int span, std::uint16_t* out) {
  const int count = kSpan > 0 ? kSpan : span;
  std::fill(out, out + length, 0);
  for (int k = 0; k < count; ++k) {
    const std::uint8_t* row = source + static_cast<size_t>(k) * stride;
    const std::uint16_t w = weights[k];
    for (size_t i = 0; i < length; ++i) {
      out[i] = static_cast<std::uint16_t>(out[i] + row[i] * w);
    }
  }
}

// One target row from a shortened one: each pixel the weighted sum of `span` neighbours.
template <int kSpan>
void narrowRow(const std::uint16_t* row, const BoxScaler::Taps& columns, std::uint8_t* out,
               size_t width) {
  const int count = kSpan > 0 ? kSpan : columns.span;
  const std::uint16_t* w = columns.weights.data();
  for (size_t x = 0; x < width; ++x, w += count, out += kChannels) {
    const std::uint16_t* p = row + static_cast<size_t>(columns.first[x]) * kChannels;
    std::uint32_t sum[kChannels] = {kOne * kOne / 2, kOne * kOne / 2, kOne * kOne / 2,
                                    kOne * kOne / 2};
    for (int k = 0; k < count; ++k) {
      for (int c = 0; c < kChannels; ++c) {
        sum[c] += static_cast<std::uint32_t>(p[k * kChannels + c]) * w[k];
      }
    }
    for (int c = 0; c < kChannels; ++c) {
      out[c] = static_cast<std::uint8_t>(sum[c] / (kOne * kOne));
    }
  }
}

template <int kSpan>
void scaleWith(const Image& source, Image& target, const BoxScaler::Taps& rows,
               const BoxScaler::Taps& columns, std::vector<std::uint16_t>& shortened) {
  const size_t sourceRow = static_cast<size_t>(source.width) * kChannels;
  for (int y = 0; y < target.height; ++y) {
    std::uint16_t* out = shortened.data() + static_cast<size_t>(y) * sourceRow;
    const std::uint8_t* in =
        source.pixels.data() + static_cast<size_t>(rows.first[static_cast<size_t>(y)]) * sourceRow;
    shortenRow<kSpan>(in, sourceRow, sourceRow,
                      rows.weights.data() + static_cast<size_t>(y) * rows.span, rows.span, out);
  }
  const size_t targetRow = static_cast<size_t>(target.width) * kChannels;
  for (int y = 0; y < target.height; ++y) {
    narrowRow<kSpan>(shortened.data() + static_cast<size_t>(y) * sourceRow, columns,
                     target.pixels.data() + static_cast<size_t>(y) * targetRow,
                     static_cast<size_t>(target.width));
  }
}

}  // namespace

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
    columns_ = makeTaps(sourceWidth_, targetWidth_);
    rows_ = makeTaps(sourceHeight_, targetHeight_);
    shortened_.assign(static_cast<size_t>(sourceWidth_) * targetHeight_ * kChannels, 0);
  }
  // The common spans get loops of a fixed length; the clip is a third to a half of the screen.
  if (rows_.span == 2 && columns_.span == 2) {
    scaleWith<2>(source, target, rows_, columns_, shortened_);
  } else if (rows_.span == 3 && columns_.span == 3) {
    scaleWith<3>(source, target, rows_, columns_, shortened_);
  } else {
    scaleWith<0>(source, target, rows_, columns_, shortened_);
  }
}

}  // namespace platform::kit
