#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {
class World;
}

namespace platform::ui {

class Painter;
class RectTransform;
class ScreenCanvas;

// The UI of a world as it stands this frame: its live, active canvases in drawing order. Walks
// arrange every active grid layout before they visit its children, so what is drawn and what is
// pressed agree.
class UiTree {
 public:
  explicit UiTree(const World& world);

  // Draws every active element's enabled graphics, parents before children, masks clipping.
  void draw(Painter& painter) const;
  // Arranges the grids exactly as draw would, drawing nothing: for frames that are not drawn.
  void arrange() const;
  // The element of the topmost enabled raycast-target graphic under the canvas point, inside
  // every mask above it; nullptr when the point is over no such graphic.
  RectTransform* hit(Vector2 point) const;

 private:
  std::vector<ScreenCanvas*> canvases_;
};

}  // namespace platform::ui
