/*
 * Makes the canvas a layout root of the fixed reference size, its pivot at the bottom left.
 */
#include "platform/ui/screen_canvas.h"

#include "platform/render/screen.h"

namespace platform::ui {

ScreenCanvas::ScreenCanvas() {
  makeRoot();
  setAnchors({0, 0}, {0, 0});
  setPivot({0, 0});
  setSizeDelta({static_cast<float>(kReferenceWidth), static_cast<float>(kReferenceHeight)});
}

}  // namespace platform::ui
