#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/storage.h"
#include "scenes/art/brush.h"
#include "scenes/art/game_art.h"

// Warm squared paper: faint enough that lines and characters stand out, with a soft darkening
// towards the corners that keeps the eye in the middle.
namespace scenes::art {

using platform::Color;

namespace {

constexpr float kBackgroundPixelsPerUnit = 192;
// A square every half world unit.
constexpr float kGridPixels = kBackgroundPixelsPerUnit / 2;
constexpr float kGridLinePixels = 2;
constexpr Color kGridLine = Color::fromBytes(190, 170, 140);
constexpr float kGridAlpha = 0.14f;
constexpr float kTopLift = 0.02f;
constexpr float kVignette = 0.07f;
constexpr float kGrain = 1.5f / 255;

// How much of a pixel a grid line covers along one axis; the grid is centred on the view.
float gridCoverage(float pixelCentre, float middle) {
  float offset = std::abs(std::remainder(pixelCentre - middle, kGridPixels));
  return std::clamp(kGridLinePixels / 2 + 0.5f - offset, 0.0f, 1.0f);
}

// A tiny fixed noise per pixel, so the gradient does not band.
float grain(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return (static_cast<float>(h >> 8) / static_cast<float>(1u << 24) - 0.5f) * 2 * kGrain;
}

// Grid coverage of every column or row, worked out once: the grid is the same all along.
std::vector<float> gridAlong(int pixels) {
  std::vector<float> coverage(static_cast<size_t>(pixels));
  for (int i = 0; i < pixels; ++i) {
    coverage[static_cast<size_t>(i)] =
        gridCoverage(static_cast<float>(i) + 0.5f, static_cast<float>(pixels) / 2);
  }
  return coverage;
}

constexpr int kWidth = platform::kReferenceWidth;
constexpr int kHeight = platform::kReferenceHeight;

// The cache file starts with this, then the width and height as 32-bit numbers, then the pixels.
constexpr std::array<char, 8> kCacheMagic = {'I', 'N', 'K', 'P', 'A', 'P', 'E', 'R'};
constexpr size_t kCacheHeaderBytes = kCacheMagic.size() + 2 * sizeof(uint32_t);
// Every this many pixels one is painted anew to check a cached picture (prime, so the samples
// run across all the columns): about twenty thousand, well under a millisecond.
constexpr size_t kSampleStride = 97;

// The painting, pixel by pixel.
class Paper {
 public:
  Paper() : columns_(gridAlong(kWidth)), rows_(gridAlong(kHeight)) {}

  Color at(int x, int y) const {
    float fy = (static_cast<float>(y) + 0.5f) / kHeight;
    float dy = (fy - 0.5f) * kHeight / kWidth;
    float lift = 1 + kTopLift * (1 - fy);
    float dx = (static_cast<float>(x) + 0.5f) / kWidth - 0.5f;
    float edge = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.35f) / 0.75f, 0.0f, 1.0f);
    Color paper = shade(kPaper, lift - kVignette * edge * edge + grain(x, y));
    float line = std::max(columns_[static_cast<size_t>(x)], rows_[static_cast<size_t>(y)]);
    return mix(paper, kGridLine, line * kGridAlpha);
  }

  platform::Image paint() const {
    platform::Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        image.setPixel(x, y, at(x, y));
      }
    }
    return image;
  }

  // Whether the picture is this painting, judged by a sparse sample of pixels painted anew.
  bool matches(const platform::Image& image) const {
    if (image.width != kWidth || image.height != kHeight) {
      return false;
    }
    for (size_t i = 0; i < static_cast<size_t>(kWidth) * kHeight; i += kSampleStride) {
      Color expected = at(static_cast<int>(i % kWidth), static_cast<int>(i / kWidth));
      const uint8_t* pixel = &image.pixels[i * 4];
      if (pixel[0] != platform::channelToByte(expected.r) ||
          pixel[1] != platform::channelToByte(expected.g) ||
          pixel[2] != platform::channelToByte(expected.b) ||
          pixel[3] != platform::channelToByte(expected.a)) {
        return false;
      }
    }
    return true;
  }

 private:
  std::vector<float> columns_;
  std::vector<float> rows_;
};

std::optional<platform::Image> readCache(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, kCacheHeaderBytes> header{};
  if (!in.read(header.data(), header.size()) ||
      !std::equal(kCacheMagic.begin(), kCacheMagic.end(), header.begin())) {
    return std::nullopt;
  }
  std::array<uint32_t, 2> size{};
  std::memcpy(size.data(), header.data() + kCacheMagic.size(), sizeof(size));
  if (size[0] != kWidth || size[1] != kHeight) {
    return std::nullopt;
  }
  platform::Image image(kWidth, kHeight);
  if (!in.read(reinterpret_cast<char*>(image.pixels.data()),
               static_cast<std::streamsize>(image.pixels.size()))) {
    return std::nullopt;
  }
  return image;
}

void writeCache(const std::filesystem::path& file, const platform::Image& image) {
  std::string bytes(kCacheMagic.begin(), kCacheMagic.end());
  const std::array<uint32_t, 2> size = {kWidth, kHeight};
  bytes.append(reinterpret_cast<const char*>(size.data()), sizeof(size));
  bytes.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size());
  std::string error;
  if (!platform::writeFileAtomically(file, bytes, &error)) {
    // Only the next start is slower.
    platform::log::warning("The background was not cached: " + error);
  }
}

platform::Image paperPixels() {
  if (!platform::Storage::exists()) {
    return Paper().paint();
  }
  return cachedPaper(platform::Storage::current().dataFolder());
}

}  // namespace

platform::Image cachedPaper(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kPaperCacheFile;
  Paper paper;
  if (auto cached = readCache(file); cached && paper.matches(*cached)) {
    return std::move(*cached);
  }
  platform::Image image = paper.paint();
  writeCache(file, image);
  return image;
}

std::shared_ptr<const platform::Sprite> background() {
  // The largest picture and always the same: made once, so that every visit of the play scene
  // shares it and its texture. Painting it is a good part of starting up, so it is kept in
  // the data folder for the next start.
  static const std::shared_ptr<const platform::Sprite> paper =
      platform::Sprite::fromImage(paperPixels(), kBackgroundPixelsPerUnit);
  return paper;
}

}  // namespace scenes::art
