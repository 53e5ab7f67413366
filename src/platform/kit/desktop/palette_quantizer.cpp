/*
 * Reduces the colours of pictures to a small palette, then maps any colour to its closest entry.
 * Pixels are summed into a fixed grid of cells; buildPalette turns the filled cells into weighted
 * points in one vector and splits it into contiguous index ranges, each of which yields one
 * averaged colour. PaletteMapper owns a finished palette and answers from a growing hash table,
 * searching the entries only for a colour it has not met. A palette does not follow pixels added
 * to the histogram after it was built.
 */
#include "platform/kit/desktop/palette_quantizer.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <queue>

namespace platform::kit {
namespace {

constexpr int kCellBits = 5;
constexpr int kCellShift = 8 - kCellBits;
// Three channels of 5 bits make 2^15 = 32768 cells, each spanning 8 levels a channel.
constexpr size_t kCellCount = size_t{1} << (3 * kCellBits);

int cellOf(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // Red takes bits 10 to 14, green 5 to 9 and blue 0 to 4: (255, 128, 8) gives 31 << 10 | 16 << 5
  // | 1 = 32257.
  return (r >> kCellShift) << (2 * kCellBits) | (g >> kCellShift) << kCellBits | (b >> kCellShift);
}

// A cell as the cut sees it: its pixel count and the mean of its colours.
struct Point {
  double count;
  double c[3];
};

// Sums over a run of points, from which its squared error follows.
struct Moments {
  double count = 0;
  double sum[3] = {0, 0, 0};
  double squares = 0;

  void add(const Point& p) {
    count += p.count;
    for (int k = 0; k < 3; ++k) {
      sum[k] += p.count * p.c[k];
      squares += p.count * p.c[k] * p.c[k];
    }
  }
  double error() const {
    if (count <= 0) {
      return 0;
    }
    // The weighted squared distance to the mean, without a second pass over the points. Two single
    // pixels that differ only in red, 10 and 20, with the rest 0, give 500 - 900 / 2 = 50, which
    // is 5 * 5 twice.
    return squares - (sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]) / count;
  }
};

// Fibonacci hashing: the high bits of the product spread nearby colours over the table.
size_t slotOf(std::uint32_t key, size_t tableSize) {
  // The size must be a power of two and at least 2: the zero count is then its logarithm, and the
  // shift stays below 64. A table of 16384 keeps the top 14 bits.
  const int bits = std::countr_zero(tableSize);
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

struct Box {
  size_t begin;
  size_t end;
  double error;
  // std::priority_queue puts the greatest element on top, so the box with the largest error is cut
  // next.
  bool operator<(const Box& other) const { return error < other.error; }
};

Moments momentsOf(const std::vector<Point>& points, size_t begin, size_t end) {
  Moments m;
  for (size_t i = begin; i < end; ++i) {
    m.add(points[i]);
  }
  return m;
}

// Cuts [begin, end) in two where the halves' error is least, across the widest channel.
// Returns the first index of the second half; `begin` when the box cannot be cut.
size_t cut(std::vector<Point>& points, size_t begin, size_t end) {
  double low[3] = {255, 255, 255};
  double high[3] = {0, 0, 0};
  for (size_t i = begin; i < end; ++i) {
    for (int k = 0; k < 3; ++k) {
      low[k] = std::min(low[k], points[i].c[k]);
      high[k] = std::max(high[k], points[i].c[k]);
    }
  }
  int axis = 0;
  for (int k = 1; k < 3; ++k) {
    // The strict comparison lets the earlier channel win a tie, red before green before blue.
    if (high[k] - low[k] > high[axis] - low[axis]) {
      axis = k;
    }
  }
  // Only this box's own range is reordered, so the index ranges held by the other boxes still name
  // the same points.
  std::sort(points.begin() + static_cast<std::ptrdiff_t>(begin),
            points.begin() + static_cast<std::ptrdiff_t>(end),
            [axis](const Point& a, const Point& b) { return a.c[axis] < b.c[axis]; });
  const Moments whole = momentsOf(points, begin, end);
  Moments left;
  size_t best = begin;
  double bestError = std::numeric_limits<double>::max();
  // Stops one short of the end so that the second half is never empty; a box of one point never
  // enters the loop and returns `begin`.
  for (size_t i = begin; i + 1 < end; ++i) {
    left.add(points[i]);
    Moments right;
    // The right half is the whole less the left, so one pass after the sort weighs every split.
    right.count = whole.count - left.count;
    for (int k = 0; k < 3; ++k) {
      right.sum[k] = whole.sum[k] - left.sum[k];
    }
    right.squares = whole.squares - left.squares;
    const double error = left.error() + right.error();
    if (error < bestError) {
      bestError = error;
      best = i + 1;
    }
  }
  return best;
}

Rgb meanOf(const std::vector<Point>& points, size_t begin, size_t end) {
  const Moments m = momentsOf(points, begin, end);
  auto channel = [&m](int k) {
    // Adding 0.5 before the cast rounds to nearest: 127.6 becomes 128. The division needs a range
    // with at least one point, which every box has.
    return static_cast<std::uint8_t>(std::clamp(m.sum[k] / m.count + 0.5, 0.0, 255.0));
  };
  return {channel(0), channel(1), channel(2)};
}

}  // namespace

ColorHistogram::ColorHistogram() : cells_(kCellCount) {}

void ColorHistogram::add(const Image& picture, int stride) {
  // Four bytes make a pixel, so a stride of 3 reads the bytes at 0, 12, 24 and so on; a stride
  // below 1 counts as 1, or the loop would not advance.
  const size_t step = static_cast<size_t>(std::max(stride, 1)) * 4;
  const std::uint8_t* p = picture.pixels.data();
  const std::uint8_t* end = p + picture.pixels.size();
  for (; p < end; p += step) {
    Cell& cell = cells_[static_cast<size_t>(cellOf(p[0], p[1], p[2]))];
    // Counts build up over successive pictures until clear, so one histogram can serve a single
    // frame or a whole clip.
    cell.count += 1;
    cell.r += p[0];
    cell.g += p[1];
    cell.b += p[2];
  }
}

void ColorHistogram::clear() {
  std::fill(cells_.begin(), cells_.end(), Cell{});
}

std::vector<Rgb> buildPalette(const ColorHistogram& histogram, int maxColors) {
  std::vector<Point> points;
  for (const ColorHistogram::Cell& cell : histogram.cells_) {
    if (cell.count > 0) {
      const double n = cell.count;
      points.push_back({n,
                        {static_cast<double>(cell.r) / n, static_cast<double>(cell.g) / n,
                         static_cast<double>(cell.b) / n}});
    }
  }
  if (points.empty()) {
    return {Rgb{}};
  }
  std::priority_queue<Box> boxes;
  std::vector<Box> done;
  boxes.push({0, points.size(), momentsOf(points, 0, points.size()).error()});
  // Boxes set aside count towards the limit too. A cut replaces one box with two, so the total
  // rises by one each time; a limit of 1 leaves the first box whole.
  while (!boxes.empty() && static_cast<int>(boxes.size() + done.size()) < maxColors) {
    const Box box = boxes.top();
    boxes.pop();
    const size_t middle = box.end - box.begin > 1 ? cut(points, box.begin, box.end) : box.begin;
    if (middle == box.begin) {
      // A box of one cell leaves the queue but still gives a colour. Three filled cells with a
      // limit of 256 therefore end as three entries, once the queue has run dry.
      done.push_back(box);
      continue;
    }
    boxes.push({box.begin, middle, momentsOf(points, box.begin, middle).error()});
    boxes.push({middle, box.end, momentsOf(points, middle, box.end).error()});
  }
  std::vector<Rgb> palette;
  for (; !boxes.empty(); boxes.pop()) {
    palette.push_back(meanOf(points, boxes.top().begin, boxes.top().end));
  }
  for (const Box& box : done) {
    palette.push_back(meanOf(points, box.begin, box.end));
  }
  return palette;
}

PaletteMapper::PaletteMapper(std::vector<Rgb> palette)
    : palette_(std::move(palette)), keys_(size_t{1} << 14, kEmpty), values_(keys_.size()) {
  for (size_t i = 0; i < palette_.size(); ++i) {
    // The entry's place in the palette travels with it through the sort, as that is what callers
    // get back. It is stored in a byte, so places are distinct only up to 256 entries.
    byGreen_.emplace_back(palette_[i], static_cast<std::uint8_t>(i));
  }
  std::sort(byGreen_.begin(), byGreen_.end(),
            [](const auto& a, const auto& b) { return a.first.g < b.first.g; });
}

std::uint8_t PaletteMapper::search(Rgb colour) const {
  auto distance = [&colour](Rgb other) {
    const int dr = colour.r - other.r;
    const int dg = colour.g - other.g;
    const int db = colour.b - other.b;
    return dr * dr + dg * dg + db * db;
  };
  // The first entry whose green is not below the colour's; the upward walk starts on it and the
  // downward walk just before it.
  const auto start =
      std::lower_bound(byGreen_.begin(), byGreen_.end(), colour.g,
                       [](const auto& entry, std::uint8_t g) { return entry.first.g < g; });
  int best = std::numeric_limits<int>::max();
  std::uint8_t bestIndex = 0;
  // Walk outwards from the nearest green; a side stops once green alone is farther than the
  // best so far.
  for (auto up = start; up != byGreen_.end(); ++up) {
    const int dg = up->first.g - colour.g;
    // With a best of 25, an entry 5 greens away can at most tie, and every later one on this side
    // is at least as far.
    if (dg * dg >= best) {
      break;
    }
    if (const int d = distance(up->first); d < best) {
      best = d;
      bestIndex = up->second;
    }
  }
  // The best from the upward walk carries over, so this side may stop at its first entry.
  for (auto down = start; down != byGreen_.begin();) {
    --down;
    const int dg = colour.g - down->first.g;
    if (dg * dg >= best) {
      break;
    }
    if (const int d = distance(down->first); d < best) {
      best = d;
      bestIndex = down->second;
    }
  }
  return bestIndex;
}

std::uint8_t PaletteMapper::nearest(Rgb colour) {
  const std::uint32_t key = static_cast<std::uint32_t>(colour.r) << 16 |
                            static_cast<std::uint32_t>(colour.g) << 8 | colour.b;
  size_t mask = keys_.size() - 1;
  size_t slot = slotOf(key, keys_.size());
  // Linear probing ends because the table is never more than half full. A key has 24 bits, so it
  // cannot equal kEmpty.
  while (keys_[slot] != kEmpty) {
    if (keys_[slot] == key) {
      return values_[slot];
    }
    slot = (slot + 1) & mask;
  }
  const std::uint8_t index = search(colour);
  // The new colour is counted before it is stored: 16384 slots grow on the 8193rd distinct colour,
  // as 8193 * 2 = 16386.
  if (++used_ * 2 > keys_.size()) {
    // Half full: grow, and place every answer again.
    std::vector<std::uint32_t> keys(keys_.size() * 2, kEmpty);
    std::vector<std::uint8_t> values(keys.size());
    mask = keys.size() - 1;
    for (size_t i = 0; i < keys_.size(); ++i) {
      if (keys_[i] != kEmpty) {
        // A slot depends on the table's size, so each key is hashed again rather than copied
        // across in place.
        size_t to = slotOf(keys_[i], keys.size());
        while (keys[to] != kEmpty) {
          to = (to + 1) & mask;
        }
        keys[to] = keys_[i];
        values[to] = values_[i];
      }
    }
    keys_.swap(keys);
    values_.swap(values);
    // The slot found earlier belonged to the smaller table, so the new colour is probed for again.
    slot = slotOf(key, keys_.size());
    while (keys_[slot] != kEmpty) {
      slot = (slot + 1) & mask;
    }
  }
  keys_[slot] = key;
  values_[slot] = index;
  return index;
}

}  // namespace platform::kit
