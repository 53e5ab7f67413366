#pragma once

#include "platform/core/math.h"
#include "platform/render/screen.h"

namespace platform {

// Maps drawing units (y up) to target pixels (top-left origin, y down) by one uniform scale.
struct View {
  Vector2 origin;  // the target pixel where unit (0, 0) lands
  float pixelsPerUnit = 1;

  constexpr bool operator==(const View&) const = default;

  constexpr Vector2 toPixels(Vector2 point) const {
    return {origin.x + point.x * pixelsPerUnit, origin.y - point.y * pixelsPerUnit};
  }
  // One pixel, in units.
  constexpr float pixelSize() const { return 1 / pixelsPerUnit; }

  // The world seen by a camera centred on `centre`, `halfHeight` units from centre to top edge,
  // filling `picture` (target pixels).
  static constexpr View ofWorld(Vector2 centre, float halfHeight, Rect picture) {
    float scale = picture.height / (2 * halfHeight);
    return {{picture.x + picture.width / 2 - centre.x * scale,
             picture.y + picture.height / 2 + centre.y * scale},
            scale};
  }
  // Reference-screen pixels (bottom-left origin) filling `picture`: what screen overlays use.
  static constexpr View ofReferenceScreen(Rect picture) {
    return {{picture.x, picture.y + picture.height}, picture.height / kReferenceHeight};
  }
};

}  // namespace platform
