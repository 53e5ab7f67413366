/*
 * Draws the two pictures of a colour picker pixel by pixel. Both go through one routine, which
 * asks a colour function for each pixel and takes the opacity from a rounded rectangle drawn on a
 * separate canvas. The square varies saturation and value at a fixed hue, while the strip varies
 * hue alone.
 */
#include "platform/ui/color_picker_pictures.h"

#include <functional>

#include "platform/render/canvas.h"
#include "platform/ui/hsv.h"

namespace platform::ui {
namespace {

constexpr int kSquareSide = 128;
constexpr float kSquareCorner = 12;
constexpr int kStripWidth = 256;
constexpr int kStripHeight = 32;

// Fills a picture from a colour function of (x, y) in 0..1 (y from the bottom) and cuts its
// corners round.
platform::Image roundedGradient(int width, int height, float corner,
                                const std::function<Color(float, float)>& colorAt) {
  platform::Canvas mask(width, height);
  mask.fillRoundedRect({0, 0, static_cast<float>(width), static_cast<float>(height)}, corner,
                       {1, 1, 1, 1});
  platform::Image picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Dividing by width - 1 lets the last column reach exactly 1: in the 256-wide strip, x = 255
      // gives hue 1, red again.
      float u = static_cast<float>(x) / static_cast<float>(width - 1);
      float v = 1 - static_cast<float>(y) / static_cast<float>(height - 1);
      Color color = colorAt(u, v);
      // The mask's alpha replaces the colour's own, so pixels outside the rounded corners become
      // transparent.
      color.a = mask.image().pixel(x, y).a;
      picture.setPixel(x, y, color);
    }
  }
  return picture;
}

}  // namespace

platform::Image saturationValueSquare(float hue) {
  return roundedGradient(kSquareSide, kSquareSide, kSquareCorner, [hue](float s, float v) {
    return fromHsv({hue, s, v});
  });
}

platform::Image hueStrip() {
  return roundedGradient(kStripWidth, kStripHeight, kStripHeight / 2.0f, [](float h, float) {
    return fromHsv({h, 1, 1});
  });
}

}  // namespace platform::ui
