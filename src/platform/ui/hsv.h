#pragma once

#include "platform/core/math.h"

namespace platform::ui {

// Hue, saturation and value, each 0..1 (a hue of 1 is red again).
struct Hsv {
  float h = 0;
  float s = 0;
  float v = 0;

  bool operator==(const Hsv&) const = default;
};

// Greys have no hue of their own; they give `hueForGreys` back, so a picker keeps its hue while
// the player drags through them.
Hsv toHsv(Color color, float hueForGreys = 0);
Color fromHsv(Hsv hsv, float alpha = 1);

}  // namespace platform::ui
