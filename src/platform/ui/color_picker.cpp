/*
 * Turns presses and drags into a colour and keeps the knobs and pictures in step with it. A press
 * picks the area, follow converts the pointer position to a share of that area, and changeByPlayer
 * stores the result and raises the event. The HSV value is kept beside the colour because black
 * and greys cannot hold a hue.
 */
#include "platform/ui/color_picker.h"

#include "platform/render/sprite.h"
#include "platform/ui/color_picker_pictures.h"

namespace platform::ui {
namespace {

// Where a canvas point lies in an image's rectangle, 0..1 each way, clamped.
Vector2 shareOf(const Image& area, Vector2 canvasPoint) {
  RectTransform* rect = area.rectTransform();
  if (!rect) {
    return {};
  }
  Rect box = rect->canvasRect();
  // Avoids dividing by zero on an area without size. With x = 100 and width 200, a point at 150
  // gives 0.25 and one at 350 is clamped to 1.
  if (box.width <= 0 || box.height <= 0) {
    return {};
  }
  return {clamp01((canvasPoint.x - box.x) / box.width),
          clamp01((canvasPoint.y - box.y) / box.height)};
}

bool contains(const Image* area, Vector2 canvasPoint) {
  RectTransform* rect = area ? area->rectTransform() : nullptr;
  return rect && rect->canvasRect().contains(canvasPoint);
}

void pin(RectTransform* knob, Vector2 share) {
  if (knob) {
    // Both anchors on one point with no offset place the knob by fraction of its parent, so it
    // keeps its place when the parent is resized.
    knob->setAnchors(share, share);
    knob->setAnchoredPosition({});
  }
}

}  // namespace

void ColorPicker::setColor(Color color) {
  Hsv before = hsv_;
  color_ = color;
  hsv_ = toHsv(color, before.h);
  // The square's picture depends on the hue alone, so it is rebuilt only for a new hue or when it
  // has no sprite yet.
  refreshParts(hsv_.h != before.h || !saturationValue_ || !saturationValue_->sprite());
}

void ColorPicker::setParts(const ColorPickerParts& parts) {
  saturationValue_ = Ref<Image>(parts.saturationValue);
  hue_ = Ref<Image>(parts.hue);
  saturationValueKnob_ = Ref<RectTransform>(parts.saturationValueKnob);
  hueKnob_ = Ref<RectTransform>(parts.hueKnob);
  // The strip is the same for every colour, so it is set once here and not in refreshParts.
  if (Image* hue = hue_.get()) {
    hue->setSprite(Sprite::fromImage(hueStrip()));
  }
  refreshParts(true);
}

void ColorPicker::refreshParts(bool hueChanged) {
  Image* square = saturationValue_.get();
  if (square && hueChanged) {
    square->setSprite(Sprite::fromImage(saturationValueSquare(hsv_.h)));
  }
  pin(saturationValueKnob_.get(), {hsv_.s, hsv_.v});
  pin(hueKnob_.get(), {hsv_.h, 0.5f});
}

void ColorPicker::changeByPlayer(Hsv hsv) {
  bool hueChanged = hsv.h != hsv_.h;
  Color before = color_;
  // Stored as given, not derived back from the colour, so the hue and saturation survive a drag
  // through black.
  hsv_ = hsv;
  color_ = fromHsv(hsv, before.a);
  refreshParts(hueChanged);
  // Moving the hue of a grey moves the knob but leaves the colour equal, so nothing is raised.
  if (color_ != before) {
    colorChanged_.raise(color_);
  }
}

void ColorPicker::follow(Vector2 canvasPoint) {
  if (dragging_ == Area::SaturationValue && saturationValue_) {
    Vector2 share = shareOf(*saturationValue_, canvasPoint);
    changeByPlayer({hsv_.h, share.x, share.y});
  } else if (dragging_ == Area::Hue && hue_) {
    changeByPlayer({shareOf(*hue_, canvasPoint).x, hsv_.s, hsv_.v});
  }
}

void ColorPicker::onPointerDown(const PointerData& data) {
  Selectable::onPointerDown(data);
  if (contains(saturationValue_.get(), data.position)) {
    // The area chosen at the press holds for the whole drag: leaving it clamps to its edge and
    // never switches to the other. With None, follow does nothing.
    dragging_ = Area::SaturationValue;
  } else if (contains(hue_.get(), data.position)) {
    dragging_ = Area::Hue;
  } else {
    dragging_ = Area::None;
  }
  follow(data.position);
}

void ColorPicker::onDrag(const PointerData& data) {
  follow(data.position);
}

}  // namespace platform::ui
