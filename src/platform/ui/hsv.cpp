/*
 * Converts colours between RGB and hue, saturation and value. Hue is handled as six sectors around
 * the colour circle, and both directions scale it to 0..1. The conversion to HSV drops alpha, so
 * the way back takes it as an argument.
 */
#include "platform/ui/hsv.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

Hsv toHsv(Color color, float hueForGreys) {
  float high = std::max({color.r, color.g, color.b});
  float low = std::min({color.r, color.g, color.b});
  float range = high - low;
  Hsv hsv{hueForGreys, high > 0 ? range / high : 0, high};
  // Greys and black leave here, before the divisions by range.
  if (range <= 0) {
    return hsv;
  }
  float sixths;
  if (high == color.r) {
    sixths = (color.g - color.b) / range;
  } else if (high == color.g) {
    sixths = 2 + (color.b - color.r) / range;
  } else {
    sixths = 4 + (color.r - color.g) / range;
  }
  float hue = sixths / 6;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 sixths, about -0.083, which
  // wraps to 0.917.
  hsv.h = hue < 0 ? hue + 1 : hue;
  return hsv;
}

Color fromHsv(Hsv hsv, float alpha) {
  // Wraps any hue into one turn: 1.25 becomes 0.25 and -0.25 becomes 0.75.
  float h = hsv.h - std::floor(hsv.h);
  float s = clamp01(hsv.s);
  float v = clamp01(hsv.v);
  float sector = h * 6;
  // A tiny negative hue can round up to exactly 1 above, making the sector 6; the remainder takes
  // it back to 0, red.
  int index = static_cast<int>(sector) % 6;
  float f = sector - std::floor(sector);
  float p = v * (1 - s);
  float q = v * (1 - s * f);
  float t = v * (1 - s * (1 - f));
  switch (index) {
    case 0:
      return {v, t, p, alpha};
    case 1:
      return {q, v, p, alpha};
    case 2:
      return {p, v, t, alpha};
    case 3:
      return {p, q, v, alpha};
    case 4:
      return {t, p, v, alpha};
    default:
      return {v, p, q, alpha};
  }
}

}  // namespace platform::ui
