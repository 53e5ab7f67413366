#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform::ui {

// Where an element's own coordinates land on its canvas: canvas = origin + scale * local.
struct UiSpace {
  Vector2 origin;
  Vector2 scale{1, 1};

  constexpr Vector2 apply(Vector2 local) const {
    return {origin.x + scale.x * local.x, origin.y + scale.y * local.y};
  }
};

// The rectangle of a UI element, laid out in its parent's rectangle. All values are reference
// pixels with the origin at the bottom left and y up, as the screen and the pointer use.
//
// The anchors (0..1 of the parent's size) give the region the element hangs from: equal anchors
// pin a point, different ones stretch with the parent. The pivot (0..1 of the element's own
// size) is the point that the anchored position moves and that scaling keeps in place. The
// element's size is the anchor region's size plus sizeDelta.
//
// An element's parent is the RectTransform of its entity's parent; the chain ends at a
// ScreenCanvas. The entity's Transform only carries the hierarchy: the UI ignores its position
// and scale, and a UI element is moved through this component alone. Children draw after their
// parent and in child order, so later siblings lie on top.
class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  void setAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
  void setAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
  void setAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  Vector2 pivot() const { return pivot_; }
  void setPivot(Vector2 pivot) { pivot_ = pivot; }
  // The pivot's offset from its anchor point (the anchor region's point at the pivot's share).
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vector2 delta) { sizeDelta_ = delta; }

  // The element's size now; setting it keeps the anchors.
  Vector2 size() const;
  void setSize(Vector2 size);

  // The pivot relative to the parent's pivot, in the parent's unscaled units. Setting it moves
  // the anchored position by the same amount.
  Vector2 localPosition() const;
  void setLocalPosition(Vector2 position);

  // Scales the element and its children about its pivot; the layout is not changed by it.
  Vector2 localScale() const { return localScale_; }
  void setLocalScale(Vector2 scale) { localScale_ = scale; }
  void setUniformScale(float scale) { localScale_ = {scale, scale}; }
  // Multiplies the opacity of the element and its children.
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha; }
  // Moves the element as drawn without changing its layout; animators move elements with it.
  Vector2 displayOffset() const { return displayOffset_; }
  void setDisplayOffset(Vector2 offset) { displayOffset_ = offset; }

  // The RectTransform of the parent entity; nullptr for a canvas or an element outside one.
  RectTransform* parentRect() const;

  // The element's rectangle in its parent's own coordinates (origin at the parent's bottom-left
  // corner), before this element's scale and display offset.
  Rect layoutRect() const;
  // This element's own coordinates on the canvas.
  UiSpace space() const;
  // The space of this element, given the space of its parent: for walks down the tree.
  UiSpace spaceIn(const UiSpace& parentSpace) const;
  // Where the element is drawn on its canvas, scales and offsets included.
  Rect canvasRect() const;

 protected:
  // A canvas is the root of its tree: it lays itself out from its size alone.
  void makeRoot() { root_ = true; }

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Vector2 localScale_{1, 1};
  float alpha_ = 1;
  Vector2 displayOffset_;
  bool root_ = false;
};

}  // namespace platform::ui
