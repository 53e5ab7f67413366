/*
 * Fits the reference screen into an output of any size, and maps output points back through that
 * same rectangle.
 */
#include "platform/render/screen.h"

namespace platform {

Rect letterbox(int outputWidth, int outputHeight) {
  float width = static_cast<float>(outputWidth);
  float height = static_cast<float>(outputHeight);
  if (width <= 0 || height <= 0) {
    return {};
  }
  // A 1920x1080 output is wider than 0.5625, so height rules: 1080 * 0.5625 = 607.5 rounds to 608,
  // and x is 656.
  if (width / height > kReferenceAspect) {
    width = static_cast<float>(roundHalfEven(height * kReferenceAspect));
  } else {
    height = static_cast<float>(roundHalfEven(width / kReferenceAspect));
  }
  float x = std::floor((static_cast<float>(outputWidth) - width) / 2);
  float y = std::floor((static_cast<float>(outputHeight) - height) / 2);
  return {x, y, width, height};
}

Vector2 outputToReference(Vector2 outputPoint, int outputWidth, int outputHeight) {
  Rect picture = letterbox(outputWidth, outputHeight);
  if (picture.width <= 0 || picture.height <= 0) {
    return {};
  }
  // The picture's bottom edge becomes y 0.
  return {(outputPoint.x - picture.x) / picture.width * kReferenceWidth,
          (picture.y + picture.height - outputPoint.y) / picture.height * kReferenceHeight};
}

}  // namespace platform
