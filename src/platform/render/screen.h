#pragma once

#include "platform/core/math.h"

namespace platform {

// The portrait phone screen the game is laid out on. Screen coordinates are reference pixels
// with the origin at the bottom left and y up.
inline constexpr int kReferenceWidth = 1080;
inline constexpr int kReferenceHeight = 1920;
inline constexpr float kReferenceAspect =
    static_cast<float>(kReferenceWidth) / static_cast<float>(kReferenceHeight);

// Where the reference screen lands in an output of this size: the largest rectangle of the
// reference aspect, centred, in whole output pixels (top-left origin, y down). The rest are bars.
Rect letterbox(int outputWidth, int outputHeight);

// An output point (top-left origin, y down, in the same units as the output size) as reference
// pixels. Points in the bars map outside 0..1080 x 0..1920.
Vector2 outputToReference(Vector2 outputPoint, int outputWidth, int outputHeight);

}  // namespace platform
