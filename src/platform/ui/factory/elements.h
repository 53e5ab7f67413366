#pragma once

#include <memory>
#include <string>

#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/render/sprite.h"
#include "platform/ui/font.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/style/theme.h"

namespace platform::ui {

// Where a new element goes in its parent. The defaults make a 100 x 100 element in the middle.
struct RectDef {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position;        // the anchored position
  Vector2 size{100, 100};  // the size delta: the size itself when the anchors meet

  // Pinned to one point of the parent (0..1 each way), with the pivot at the same share of the
  // element: (0, 1) puts its top-left corner `position` away from the parent's top-left corner.
  static RectDef pinned(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, anchor, position, size};
  }
  // Hung from the middle of the parent's top edge: its centre `x` right of that middle and
  // `top` below the edge.
  static RectDef fromTop(float x, float top, Vector2 size) {
    return {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, -top}, size};
  }
  // Stretched over the parent, `inset` in from every edge.
  static RectDef filling(float inset = 0) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}};
  }
};

// A root canvas: the reference screen, drawn in sortOrder.
Entity& createCanvas(World& world, std::string name, int sortOrder = 0);
// An element with nothing to show: a group, a holder, a layout.
Entity& createElement(Entity& parent, std::string name, const RectDef& rect);

Image& createImage(Entity& parent, std::string name, const RectDef& rect,
                   std::shared_ptr<const Sprite> sprite = nullptr, Color color = {1, 1, 1, 1});

// Colours left out take the theme's at the moment the definition is made.
struct PanelDef {
  Color color = theme().panel;
  int radius = 44;
  bool shadow = true;
};
// A rounded card with a soft shadow: an element holding "Shadow" and "Face" (the card, which
// catches presses), then whatever is added to it. Returns the element.
Entity& createPanel(Entity& parent, std::string name, const RectDef& rect,
                    const PanelDef& def = {});

struct LabelDef {
  std::string text = {};
  float size = 44;
  Color color = theme().text;
  Font font = Font::regular();
  TextAlign align = TextAlign::MiddleCenter;
  bool wrap = false;
};
Label& createLabel(Entity& parent, std::string name, const RectDef& rect, const LabelDef& def);

}  // namespace platform::ui
