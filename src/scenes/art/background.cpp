#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/screen.h"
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

std::shared_ptr<const platform::Sprite> paintPaper() {
  constexpr int kWidth = platform::kReferenceWidth;
  constexpr int kHeight = platform::kReferenceHeight;
  const std::vector<float> columns = gridAlong(kWidth);
  const std::vector<float> rows = gridAlong(kHeight);
  platform::Image image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    float fy = (static_cast<float>(y) + 0.5f) / kHeight;
    float dy = (fy - 0.5f) * kHeight / kWidth;
    float lift = 1 + kTopLift * (1 - fy);
    for (int x = 0; x < kWidth; ++x) {
      float dx = (static_cast<float>(x) + 0.5f) / kWidth - 0.5f;
      float edge = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.35f) / 0.75f, 0.0f, 1.0f);
      Color paper = shade(kPaper, lift - kVignette * edge * edge + grain(x, y));
      float line = std::max(columns[static_cast<size_t>(x)], rows[static_cast<size_t>(y)]);
      image.setPixel(x, y, mix(paper, kGridLine, line * kGridAlpha));
    }
  }
  return platform::Sprite::fromImage(std::move(image), kBackgroundPixelsPerUnit);
}

}  // namespace

std::shared_ptr<const platform::Sprite> background() {
  // The largest picture and always the same: painted once, so that every visit of the play
  // scene shares it and its texture.
  static const std::shared_ptr<const platform::Sprite> paper = paintPaper();
  return paper;
}

}  // namespace scenes::art
