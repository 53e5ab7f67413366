#pragma once

#include "platform/render/image.h"

namespace platform::ui {

// The colour picker's areas, drawn as code with rounded corners. They are small and smooth, so
// they stretch to any size.

// Saturation grows to the right, value upwards, at one hue.
platform::Image saturationValueSquare(float hue);
// Every hue from red round to red again, left to right.
platform::Image hueStrip();

}  // namespace platform::ui
