#pragma once

#include "platform/core/component.h"

namespace platform {

class DrawContext;

// A component the Renderer draws in the world pass: lower sortingOrder first, ties in creation
// order. Disabling it hides it.
class Renderable : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

 private:
  // The context's view is the camera's, in world units.
  virtual void draw(DrawContext& context) = 0;

  int sortingOrder_ = 0;

  friend class Renderer;
};

}  // namespace platform
