#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

class Painter;

// What a graphic is drawn over: its rectangle on the canvas, the scale of its space (for what
// does not stretch with the rectangle, such as text and borders) and the opacity its parents
// leave it.
struct DrawArea {
  Rect rect;
  Vector2 scale{1, 1};
  float alpha = 1;
};

// Base of what a UI element shows (images, labels). It needs a RectTransform on its entity.
// A raycast target catches presses that land on it, so they reach the controls it belongs to
// (or stop there) instead of the game. Disabling the component hides it, not its children.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target) { raycastTarget_ = target; }

  // The colour a control's look (hover, pressed, disabled) puts over this graphic's own.
  Color lookTint() const { return lookTint_; }
  void setLookTint(Color tint) { lookTint_ = tint; }

  RectTransform* rectTransform() const { return getComponent<RectTransform>(); }

  // Draws the graphic; the UI system calls it while it draws its canvas.
  void drawInto(Painter& painter, const DrawArea& area) { draw(painter, area); }

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
  // The colour to draw with: colour times look tint, its alpha times the opacity given.
  Color tintFor(float alpha) const;

 private:
  virtual void draw(Painter& painter, const DrawArea& area) = 0;

  Color color_;
  Color lookTint_;
  bool raycastTarget_;
};

}  // namespace platform::ui
