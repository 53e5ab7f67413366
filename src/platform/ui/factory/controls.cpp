/*
 * Assembles complete controls out of plain elements, images and labels. Each function creates the
 * root element with its control component, adds the child parts, then hands the control references
 * to the parts it drives and sets its starting state. Parts that lie over a control but should not
 * take its presses have their raycast target switched off. Sizes shared by several parts are the
 * constants at the top, so the offsets derived from them stay in step.
 */
#include "platform/ui/factory/controls.h"

#include "platform/ui/mask.h"
#include "platform/ui/style/shapes.h"

namespace platform::ui {
namespace {

constexpr int kButtonRadius = 40;
constexpr int kButtonLip = 10;
constexpr float kIconGap = 18;
constexpr float kHandleSize = 64;
constexpr int kTrackRadius = 22;
constexpr float kHueStripHeight = 64;
constexpr float kPickerGap = 28;
constexpr float kSquareKnob = 56;
constexpr float kHueKnob = 72;

// The caption's width, so that an icon and the text can be centred together.
float captionWidth(const Label& label) {
  // Empty text counts as no width, which createButton uses to tell an icon-only button from one
  // with a caption.
  return label.text().empty() ? 0 : label.preferredSize().x;
}

}  // namespace

Button& createButton(Entity& parent, std::string name, const RectDef& rect, const ButtonDef& def) {
  Entity& entity = createElement(parent, std::move(name), rect);
  auto& face = entity.addComponent<Image>();
  face.setSlices(shapes::raisedButton(kButtonRadius, kButtonLip));
  face.setColor(def.color);
  auto& button = entity.addComponent<Button>();
  button.setTargetGraphic(&face);

  // The face sits above the lip: its content is centred there.
  RectDef content = RectDef::filling();
  // The anchors stretch over the whole button, so a negative size delta shrinks the content: 10
  // units less in height, moved up by 5, leaves exactly the bottom 10 units, the lip, uncovered.
  content.size = {0, -static_cast<float>(kButtonLip)};
  content.position = {0, kButtonLip / 2.0f};
  Label& text = createLabel(
      entity, "Text", content,
      {.text = def.text, .size = def.textSize, .color = def.textColor, .font = Font::bold()});
  text.setShadow({0, 0, 0, 0.18f}, {0, -3});
  if (def.icon) {
    float textWidth = captionWidth(text);
    // Icon, gap and text are centred as one group. With a 64 icon and a caption 100 wide, the
    // total is 64 + 18 + 100 = 182, so the icon's centre lies at -91 + 32 = -59 and it ends at
    // -27. Without a caption the gap is dropped too and iconX becomes 0.
    float total = def.iconSize + (textWidth > 0 ? kIconGap + textWidth : 0);
    float iconX = -total / 2 + def.iconSize / 2;
    Image& icon = createImage(
        entity, "Icon",
        RectDef::pinned({0.5f, 0.5f}, {iconX, kButtonLip / 2.0f}, {def.iconSize, def.iconSize}),
        def.icon, def.iconColor);
    icon.setPreserveAspect(true);
    // Presses on the icon have to reach the button's face beneath it.
    icon.setRaycastTarget(false);
    // Half of icon plus gap shifts the caption to balance the icon. In the example above that is
    // 41, so the text runs from -9 to 91, starting 18 after the icon's end. An empty caption is
    // moved as well, which shows nothing.
    text.rectTransform()->setAnchoredPosition({(def.iconSize + kIconGap) / 2, kButtonLip / 2.0f});
  }
  return button;
}

Slider& createSlider(Entity& parent, std::string name, const RectDef& rect, const SliderDef& def) {
  Entity& entity = createElement(parent, std::move(name), rect);
  auto& slider = entity.addComponent<Slider>();
  Image& track = createImage(entity, "Track", RectDef::filling(), nullptr, def.trackColor);
  track.setSlices(shapes::rounded(kTrackRadius));
  // Starts as a strip of no width along the left edge, as high as the track: its anchors meet
  // horizontally and are stretched vertically.
  Image& fill =
      createImage(entity, "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0}}, nullptr, def.fillColor);
  fill.setSlices(shapes::rounded(kTrackRadius));
  fill.setRaycastTarget(false);
  slider.setFillRect(fill.rectTransform());
  if (def.interactable) {
    Image& handle = createImage(
        entity, "Handle", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {}, {kHandleSize, kHandleSize}},
        shapes::handle(static_cast<int>(kHandleSize)));
    slider.setHandleRect(handle.rectTransform());
    slider.setTargetGraphic(&handle);
  } else {
    // A meter is not pressed: it keeps its colours.
    ControlLooks looks;
    // A meter is made non-interactable below, so the disabled look is made equal to the normal one
    // to keep it from being tinted.
    looks.disabled = looks.normal;
    slider.setLooks(looks);
    // The fill is already no raycast target, so with the track switched off too, neither image of
    // a meter catches presses.
    track.setRaycastTarget(false);
  }
  slider.setInteractable(def.interactable);
  slider.setMinValue(def.minValue);
  slider.setMaxValue(def.maxValue);
  slider.setValue(def.value);
  return slider;
}

ScrollView& createScrollView(Entity& parent, std::string name, const RectDef& rect,
                             const ScrollViewDef& def) {
  Entity& entity = createElement(parent, std::move(name), rect);
  auto& scroll = entity.addComponent<ScrollView>();
  RectDef viewport = RectDef::filling();
  viewport.pivot = {0, 1};
  Entity& view = createElement(entity, "Viewport", viewport);
  view.addComponent<Mask>();
  // Invisible, but it catches the presses between the content's controls.
  view.addComponent<Image>().setColor({1, 1, 1, 0});
  // Pinning at (0, 1) also puts the content's pivot in its top-left corner, so a larger
  // contentSize extends to the right and downwards while that corner stays put.
  Entity& content = createElement(view, "Content", RectDef::pinned({0, 1}, {}, def.contentSize));
  scroll.setContent(content.getComponent<RectTransform>());
  scroll.setHorizontal(def.horizontal);
  scroll.setVertical(def.vertical);
  scroll.setMovement(def.movement);
  scroll.setInertia(def.inertia);
  return scroll;
}

ColorPicker& createColorPicker(Entity& parent, std::string name, const RectDef& rect,
                               Color initial) {
  Entity& entity = createElement(parent, std::move(name), rect);
  auto& picker = entity.addComponent<ColorPicker>();
  RectDef squareArea = RectDef::filling();
  // The strip and the gap take 64 + 28 = 92 units at the bottom. The square is therefore 92 less
  // high than the picker and its centre moves up by 46, which keeps its top edge on the picker's.
  squareArea.position = {0, (kHueStripHeight + kPickerGap) / 2};
  squareArea.size = {0, -(kHueStripHeight + kPickerGap)};
  Image& square = createImage(entity, "SaturationValue", squareArea);
  Image& hue = createImage(entity, "Hue", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, kHueStripHeight}});
  // Makes a knob as a child of its area, starting in the middle. It catches no presses, so one
  // that lands on the knob still reaches the area under it.
  auto knob = [](Image& area, float size) {
    Image& image =
        createImage(area.entity(), "Knob", RectDef::pinned({0.5f, 0.5f}, {}, {size, size}),
                    shapes::ringKnob(static_cast<int>(size)));
    image.setRaycastTarget(false);
    return image.rectTransform();
  };
  picker.setParts({.saturationValue = &square,
                   .hue = &hue,
                   .saturationValueKnob = knob(square, kSquareKnob),
                   .hueKnob = knob(hue, kHueKnob)});
  // The colour is set last, once the picker has its areas and knobs.
  picker.setColor(initial);
  return picker;
}

}  // namespace platform::ui
