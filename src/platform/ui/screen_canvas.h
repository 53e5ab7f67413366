#pragma once

#include "platform/ui/rect_transform.h"

namespace platform::ui {

// The root of a UI tree, as big as the reference screen (1080 x 1920). It is drawn after the
// world in reference pixels, which the Renderer scales into the letterboxed picture, so a layout
// made for the reference screen fits every window. Canvases draw in sortOrder, ties in creation
// order; the one on top takes a press first.
class ScreenCanvas : public RectTransform {
 public:
  ScreenCanvas();

  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order) { sortOrder_ = order; }

 private:
  int sortOrder_ = 0;
};

}  // namespace platform::ui
