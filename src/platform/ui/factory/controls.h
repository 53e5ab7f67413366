#pragma once

#include <memory>
#include <string>

#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

namespace platform::ui {

struct ButtonDef {
  std::string text = {};
  Color color = theme().button;
  Color textColor = theme().buttonText;
  float textSize = 46;
  // Drawn left of the text, or alone in the middle without one.
  std::shared_ptr<const Sprite> icon = nullptr;
  float iconSize = 64;
  Color iconColor = theme().buttonText;
};
// A raised, rounded button; its caption is the label "Text" and its icon the image "Icon".
Button& createButton(Entity& parent, std::string name, const RectDef& rect, const ButtonDef& def);

struct SliderDef {
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  // A slider the player drags, with a handle; otherwise a meter that only shows its value.
  bool interactable = true;
  Color fillColor = theme().meterFill;
  Color trackColor = theme().track;
};
// A rounded track "Track" with its fill "Fill" and, when interactable, a handle "Handle".
Slider& createSlider(Entity& parent, std::string name, const RectDef& rect, const SliderDef& def);

struct ScrollViewDef {
  Vector2 contentSize{100, 100};
  bool horizontal = true;
  bool vertical = false;
  ScrollMovement movement = ScrollMovement::Clamped;
  bool inertia = true;
};
// A scroll view over a masked "Viewport" (pivot at its top left) holding "Content", pinned to the
// viewport's top-left corner at local position (0, 0).
ScrollView& createScrollView(Entity& parent, std::string name, const RectDef& rect,
                             const ScrollViewDef& def);

// A colour picker filling its rectangle: the square "SaturationValue" above the strip "Hue",
// each with its "Knob".
ColorPicker& createColorPicker(Entity& parent, std::string name, const RectDef& rect,
                               Color initial);

}  // namespace platform::ui
