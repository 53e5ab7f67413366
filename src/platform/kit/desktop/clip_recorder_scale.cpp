#include "platform/kit/desktop/clip_recorder_scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::kit {
namespace {

// Each target pixel's weights sum to this.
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
  const auto tapsPerPixel = static_cast<size_t>(taps.span);
  for (size_t i = 0; i < taps.weights.size(); i += tapsPerPixel) {
    for (size_t k = 0; k < tapsPerPixel; k += 2) {
      const std::uint32_t next = k + 1 < tapsPerPixel ? taps.weights[i + k + 1] : 0;
      taps.paired.push_back(taps.weights[i + k] | next << 16);
    }
  }
  return taps;
}

// A shortened channel keeps 7 bits of fraction: 15 bits in all, so that it is a positive
// 16-bit signed number, which the vector multiply-add takes.
constexpr int kFractionBits = 7;
constexpr int kShift = 8 + kFractionBits;

// The source shortened to the target's height: each row the weighted sum of `span` source rows,
// channel by channel (the compiler vectorises it).
template <int kSpan>
void shortenRows(const Image& source, const BoxScaler::Taps& rows, int height,
                 std::vector<std::uint16_t>& shortened) {
  const size_t length = static_cast<size_t>(source.width) * kChannels;
  for (int y = 0; y < height; ++y) {
    std::uint16_t* out = shortened.data() + static_cast<size_t>(y) * length;
    const std::uint8_t* in =
        source.pixels.data() + static_cast<size_t>(rows.first[static_cast<size_t>(y)]) * length;
    const std::uint16_t* w = rows.weights.data() + static_cast<size_t>(y) * rows.span;
    if constexpr (kSpan > 0) {
      // One pass over the rows, each channel summed in a register.
      for (size_t i = 0; i < length; ++i) {
        std::uint16_t sum = 1;  // rounds the shift below
        for (int k = 0; k < kSpan; ++k) {
          sum = static_cast<std::uint16_t>(sum + in[static_cast<size_t>(k) * length + i] * w[k]);
        }
        out[i] = static_cast<std::uint16_t>(sum >> (8 - kFractionBits));
      }
    } else {
      std::fill(out, out + length, static_cast<std::uint16_t>(1));  // rounds the shift below
      for (int k = 0; k < rows.span; ++k, in += length) {
        for (size_t i = 0; i < length; ++i) {
          out[i] = static_cast<std::uint16_t>(out[i] + in[i] * w[k]);
        }
      }
      for (size_t i = 0; i < length; ++i) {
        out[i] = static_cast<std::uint16_t>(out[i] >> (8 - kFractionBits));
      }
    }
  }
}

// One target row from a shortened one: each pixel the weighted sum of `span` neighbours. From
// a blue-first source, red and blue go back in their places and alpha is opaque.
template <bool kBgrx>
void narrowRow(const std::uint16_t* row, const BoxScaler::Taps& columns, std::uint8_t* out,
               size_t width) {
  const std::uint16_t* w = columns.weights.data();
  for (size_t x = 0; x < width; ++x, w += columns.span, out += kChannels) {
    const std::uint16_t* p = row + static_cast<size_t>(columns.first[x]) * kChannels;
    for (int c = 0; c < kChannels; ++c) {
      std::uint32_t sum = 1u << (kShift - 1);
      for (int k = 0; k < columns.span; ++k) {
        sum += static_cast<std::uint32_t>(p[k * kChannels + c]) * w[k];
      }
      out[kBgrx && c < 3 ? 2 - c : c] = static_cast<std::uint8_t>(sum >> kShift);
    }
    if constexpr (kBgrx) {
      out[3] = 255;
    }
  }
}

#if defined(__SSE2__)
// A pixel's four channels weighed at once, for spans of two or three: the pixels under each
// tap are interleaved in pairs, so that one multiply-add weighs two taps.
template <int kSpan>
__m128i weighPixel(const std::uint16_t* p, const std::uint32_t* paired) {
  const __m128i taps01 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i pairs = _mm_unpacklo_epi16(taps01, _mm_srli_si128(taps01, 8));
  __m128i sum = _mm_madd_epi16(pairs, _mm_set1_epi32(static_cast<int>(paired[0])));
  if constexpr (kSpan == 3) {
    const __m128i tap2 =
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + size_t{2} * kChannels));
    const __m128i lone = _mm_unpacklo_epi16(tap2, _mm_setzero_si128());
    sum = _mm_add_epi32(sum, _mm_madd_epi16(lone, _mm_set1_epi32(static_cast<int>(paired[1]))));
  }
  return _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1 << (kShift - 1))), kShift);
}

// narrowRow for spans of two or three, two pixels at a time.
template <int kSpan, bool kBgrx>
void narrowRowSse2(const std::uint16_t* row, const BoxScaler::Taps& columns, std::uint8_t* out,
                   size_t width) {
  static_assert(kSpan == 2 || kSpan == 3);
  constexpr size_t kPaired = (kSpan + 1) / 2;
  const std::uint32_t* paired = columns.paired.data();
  auto at = [&](size_t x) { return row + static_cast<size_t>(columns.first[x]) * kChannels; };
  auto inOrder = [](__m128i pixel) {
    return kBgrx ? _mm_shuffle_epi32(pixel, _MM_SHUFFLE(3, 0, 1, 2)) : pixel;
  };
  // Alpha is the last byte of each pixel on this little-endian CPU.
  const __m128i opaque = kBgrx ? _mm_set_epi32(0, 0, -0x1000000, -0x1000000) : _mm_setzero_si128();
  size_t x = 0;
  for (; x + 1 < width; x += 2, paired += 2 * kPaired, out += 2 * kChannels) {
    const __m128i left = inOrder(weighPixel<kSpan>(at(x), paired));
    const __m128i right = inOrder(weighPixel<kSpan>(at(x + 1), paired + kPaired));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(left, right), _mm_setzero_si128());
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_or_si128(bytes, opaque));
  }
  if (x < width) {
    const __m128i pixel = inOrder(weighPixel<kSpan>(at(x), paired));
    const __m128i bytes =
        _mm_or_si128(_mm_packus_epi16(_mm_packs_epi32(pixel, pixel), _mm_setzero_si128()), opaque);
    const int packed = _mm_cvtsi128_si32(bytes);
    std::memcpy(out, &packed, kChannels);
  }
}
#endif

template <bool kBgrx>
void narrowRows(const std::vector<std::uint16_t>& shortened, int sourceWidth,
                const BoxScaler::Taps& columns, Image& target) {
  const size_t sourceRow = static_cast<size_t>(sourceWidth) * kChannels;
  const size_t targetRow = static_cast<size_t>(target.width) * kChannels;
  auto narrow = narrowRow<kBgrx>;
#if defined(__SSE2__)
  if (columns.span == 2) {
    narrow = narrowRowSse2<2, kBgrx>;
  } else if (columns.span == 3) {
    narrow = narrowRowSse2<3, kBgrx>;
  }
#endif
  for (int y = 0; y < target.height; ++y) {
    narrow(shortened.data() + static_cast<size_t>(y) * sourceRow, columns,
           target.pixels.data() + static_cast<size_t>(y) * targetRow,
           static_cast<size_t>(target.width));
  }
}

}  // namespace

void BoxScaler::scale(const Image& source, Image& target, Order order) {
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
  switch (rows_.span) {
    case 2:
      shortenRows<2>(source, rows_, targetHeight_, shortened_);
      break;
    case 3:
      shortenRows<3>(source, rows_, targetHeight_, shortened_);
      break;
    default:
      shortenRows<0>(source, rows_, targetHeight_, shortened_);
  }
  if (order == Order::Bgrx) {
    narrowRows<true>(shortened_, sourceWidth_, columns_, target);
  } else {
    narrowRows<false>(shortened_, sourceWidth_, columns_, target);
  }
}

}  // namespace platform::kit
