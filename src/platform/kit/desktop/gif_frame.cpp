/*
 * Turns true-colour frames into palette indices, dithering if asked, and crops each to the
 * rectangle that changed. index() walks the pixels row by row, takes a palette entry or keeps what
 * canvas_ already shows, then copies the touched box out of full_. canvas_ and first_ carry over
 * from call to call, so frames must come in clip order, while the dither error starts afresh with
 * each frame.
 */
#include "platform/kit/desktop/gif_frame.h"

#include <algorithm>
#include <array>

namespace platform::kit {
namespace {

// The 8 x 8 threshold pattern of ordered dither, 0..63.
constexpr std::array<std::array<int, 8>, 8> kBayer = {{
    {0, 32, 8, 40, 2, 34, 10, 42},
    {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},
    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},
    {63, 31, 55, 23, 61, 29, 53, 21},
}};
// How far ordered dither moves a colour, in levels from lowest to highest threshold: about the
// gap between neighbouring entries of a 256-colour palette of game art.
constexpr int kOrderedSpread = 12;
// Carried error is capped, so a colour the palette lacks cannot smear across the frame.
constexpr int kMaxCarried = 48 * 16;

std::uint8_t clampByte(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Left squared, since it is only compared; the largest value, 3 * 255 * 255 = 195075, fits an int.
int distance(Rgb a, Rgb b) {
  const int dr = a.r - b.r;
  const int dg = a.g - b.g;
  const int db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

}  // namespace

// full_ takes its size from canvas_, so canvas_ must stay declared before it. A carried_ row has a
// spare pixel at either end, which lets the edge pixels spread error without a bounds check.
FrameIndexer::FrameIndexer(int width, int height, GifDither dither, bool differencing)
    : width_(width),
      height_(height),
      dither_(dither),
      differencing_(differencing),
      canvas_(static_cast<size_t>(width) * height),
      full_(canvas_.size()),
      carried_(dither == GifDither::ErrorDiffusion ? static_cast<size_t>(width + 2) * 2 * 3 : 0) {}

IndexedFrame FrameIndexer::index(const Image& frame, PaletteMapper& mapper,
                                 std::uint8_t transparentIndex) {
  const std::vector<Rgb>& palette = mapper.palette();
  const bool compare = differencing_ && !first_;
  // The box starts inside out: the first changed pixel sets all four sides, and right stays -1 if
  // there is none.
  int left = width_;
  int right = -1;
  int top = height_;
  int bottom = -1;
  std::fill(carried_.begin(), carried_.end(), 0);
  const size_t carriedRow = static_cast<size_t>(width_ + 2) * 3;
  for (int y = 0; y < height_; ++y) {
    // The two rows swap roles by parity: what was filled as `below` is read as `here` on the next
    // line, and the row already used is wiped.
    int* here = carried_.data() + static_cast<size_t>(y % 2) * carriedRow;
    int* below = carried_.data() + static_cast<size_t>((y + 1) % 2) * carriedRow;
    if (!carried_.empty()) {
      std::fill(below, below + carriedRow, 0);
    }
    const std::uint8_t* in = frame.pixels.data() + static_cast<size_t>(y) * frame.width * 4;
    for (int x = 0; x < width_; ++x, in += 4) {
      const Rgb source{in[0], in[1], in[2]};
      Rgb wanted = source;
      if (dither_ == GifDither::Ordered) {
        // Thresholds 0, 32 and 63 give offsets of -6, 0 and 5.
        const int offset = (kBayer[y & 7][x & 7] * kOrderedSpread) / 64 - kOrderedSpread / 2;
        wanted = {clampByte(source.r + offset), clampByte(source.g + offset),
                  clampByte(source.b + offset)};
      } else if (dither_ == GifDither::ErrorDiffusion) {
        const int* e = here + static_cast<size_t>(x + 1) * 3;
        wanted = {clampByte(source.r + e[0] / 16), clampByte(source.g + e[1] / 16),
                  clampByte(source.b + e[2] / 16)};
      }
      std::uint8_t chosen = mapper.nearest(wanted);
      Rgb shown = palette[chosen];
      const size_t at = static_cast<size_t>(y) * width_ + x;
      // Both distances start from the undithered source, and a tie keeps the canvas. If the canvas
      // is 1 level off in red and the palette's colour 4, 1 <= 16 leaves the pixel transparent.
      if (compare && distance(source, canvas_[at]) <= distance(source, shown)) {
        chosen = transparentIndex;
        shown = canvas_[at];
      } else {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
      full_[at] = chosen;
      canvas_[at] = shown;
      if (dither_ == GifDither::ErrorDiffusion) {
        // Ten levels off makes e 160; the four neighbours get 70, 30, 50 and 10, which is 160
        // again.
        const int error[3] = {(wanted.r - shown.r) * 16, (wanted.g - shown.g) * 16,
                              (wanted.b - shown.b) * 16};
        int* right1 = here + static_cast<size_t>(x + 2) * 3;
        int* belowLeft = below + static_cast<size_t>(x) * 3;
        int* belowHere = below + static_cast<size_t>(x + 1) * 3;
        int* belowRight = below + static_cast<size_t>(x + 2) * 3;
        for (int c = 0; c < 3; ++c) {
          const int e = std::clamp(error[c], -kMaxCarried, kMaxCarried);
          right1[c] += e * 7 / 16;
          belowLeft[c] += e * 3 / 16;
          belowHere[c] += e * 5 / 16;
          belowRight[c] += e / 16;
        }
      }
    }
  }
  IndexedFrame out;
  if (right < 0) {
    // Nothing changed: one transparent pixel keeps the frame's place in time.
    out.width = 1;
    out.height = 1;
    out.indices = {transparentIndex};
    out.transparent = true;
    first_ = false;
    return out;
  }
  out.left = left;
  out.top = top;
  // Both edges are inclusive: left 3 and right 7 make a width of 5.
  out.width = right - left + 1;
  out.height = bottom - top + 1;
  out.transparent = compare;
  out.indices.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const auto from = full_.begin() + static_cast<std::ptrdiff_t>(top + y) * width_ + left;
    std::copy(from, from + out.width,
              out.indices.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
  }
  first_ = false;
  return out;
}

}  // namespace platform::kit
