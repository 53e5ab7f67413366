/*
 * Walks a world's UI from parent to child to draw it, lay it out or find the element under a
 * point. The constructor gathers the active canvases in sort order, and each walk starts anew from
 * every one of them. All walks pass through prepare, which arranges a grid before its children are
 * visited and works out the element's rectangle. The canvases are raw pointers, so a UiTree must
 * not be used after one of them is destroyed.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>
#include <optional>

#include "platform/core/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/mask.h"
#include "platform/ui/painter.h"
#include "platform/ui/screen_canvas.h"

namespace platform::ui {
namespace {

template <class T>
T* enabledComponent(const Entity& entity) {
  T* component = entity.getComponent<T>();
  return component && component->isActiveAndEnabled() ? component : nullptr;
}

// The element's children that belong to its tree (a canvas below another starts its own).
std::vector<RectTransform*> childElements(const Entity& entity) {
  std::vector<RectTransform*> children;
  for (Transform* child : entity.transform().children()) {
    // A child without a RectTransform is left out together with everything below it.
    auto* rect = child->entity().getComponent<RectTransform>();
    if (rect && !dynamic_cast<ScreenCanvas*>(rect) && child->entity().activeSelf()) {
      children.push_back(rect);
    }
  }
  return children;
}

// Lays out the element's children if it is a grid; gives the element's space and rectangle.
UiSpace prepare(RectTransform& rect, const UiSpace& parentSpace, Rect& area) {
  if (auto* grid = enabledComponent<GridLayout>(rect.entity())) {
    grid->arrange();
  }
  UiSpace space = rect.spaceIn(parentSpace);
  Vector2 size = rect.size();
  Vector2 corner = space.apply({0, 0});
  // The size is only scaled, not moved: 100 x 40 at scale 2 covers 200 x 80 from the corner.
  area = {corner.x, corner.y, size.x * space.scale.x, size.y * space.scale.y};
  return space;
}

void drawElement(RectTransform& rect, const UiSpace& parentSpace, float parentAlpha,
                 Painter& painter) {
  Rect area;
  UiSpace space = prepare(rect, parentSpace, area);
  // Alpha multiplies down the tree, so 0.5 inside 0.5 draws at 0.25. At 0 the whole subtree is
  // skipped, including the grids in it.
  float alpha = parentAlpha * rect.alpha();
  if (alpha <= 0) {
    return;
  }
  for (Graphic* graphic : rect.entity().getComponents<Graphic>()) {
    if (graphic->isActiveAndEnabled()) {
      graphic->drawInto(painter, {area, space.scale, alpha});
    }
  }
  // The clip starts after the element's own graphics, so a mask cuts its children but not itself.
  bool masked = enabledComponent<Mask>(rect.entity()) != nullptr;
  if (masked) {
    painter.pushClip(area);
  }
  for (RectTransform* child : childElements(rect.entity())) {
    drawElement(*child, space, alpha, painter);
  }
  // Balances the push above; otherwise siblings drawn later would be clipped too.
  if (masked) {
    painter.popClip();
  }
}

// The walk of drawElement without the drawing: what it lays out, and only that.
void arrangeElement(RectTransform& rect, const UiSpace& parentSpace, float parentAlpha) {
  Rect area;
  UiSpace space = prepare(rect, parentSpace, area);
  float alpha = parentAlpha * rect.alpha();
  // Has to stop where drawElement stops, or undrawn frames would lay out grids that drawn frames
  // leave alone.
  if (alpha <= 0) {
    return;
  }
  for (RectTransform* child : childElements(rect.entity())) {
    arrangeElement(*child, space, alpha);
  }
}

bool catchesPresses(const Entity& entity) {
  for (Graphic* graphic : entity.getComponents<Graphic>()) {
    if (graphic->isActiveAndEnabled() && graphic->raycastTarget()) {
      return true;
    }
  }
  return false;
}

// Visits elements in drawing order and overwrites `found` at each match, so the last match, the
// one drawn on top, wins. Alpha plays no part in the test.
void hitElement(RectTransform& rect, const UiSpace& parentSpace, std::optional<Rect> clip,
                Vector2 point, RectTransform*& found) {
  Rect area;
  UiSpace space = prepare(rect, parentSpace, area);
  bool inClip = !clip || clip->contains(point);
  if (inClip && area.contains(point) && catchesPresses(rect.entity())) {
    found = &rect;
  }
  if (enabledComponent<Mask>(rect.entity())) {
    if (!inClip || !area.contains(point)) {
      return;  // nothing below a mask can be hit outside it
    }
    // Replaces the outer clip without intersecting the two: the point is already known to lie in
    // both, and the clip is only tested against that point.
    clip = area;
  }
  // Children are tested even if the point missed this element, since they may reach beyond its
  // rectangle.
  for (RectTransform* child : childElements(rect.entity())) {
    hitElement(*child, space, clip, point, found);
  }
}

}  // namespace

UiTree::UiTree(const World& world) {
  for (ScreenCanvas* canvas : world.findObjectsOfType<ScreenCanvas>()) {
    if (canvas->isActiveAndEnabled()) {
      canvases_.push_back(canvas);
    }
  }
  // Stable, so canvases with equal sort order keep the order in which the world listed them.
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const auto* a, const auto* b) { return a->sortOrder() < b->sortOrder(); });
}

void UiTree::draw(Painter& painter) const {
  for (ScreenCanvas* canvas : canvases_) {
    drawElement(*canvas, {}, 1, painter);
  }
}

void UiTree::arrange() const {
  for (ScreenCanvas* canvas : canvases_) {
    arrangeElement(*canvas, {}, 1);
  }
}

RectTransform* UiTree::hit(Vector2 point) const {
  RectTransform* found = nullptr;
  for (ScreenCanvas* canvas : canvases_) {
    hitElement(*canvas, {}, std::nullopt, point, found);
  }
  return found;
}

}  // namespace platform::ui
