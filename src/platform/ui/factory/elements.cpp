/*
 * Builds the basic pieces of a UI tree: canvases, bare elements, images, panels and labels.
 * Everything below a canvas goes through createElement, which gives the new child its
 * RectTransform and places it before a graphic is added. Panels are composed of the same image
 * elements, and callers get back a reference for further changes.
 */
#include "platform/ui/factory/elements.h"

#include "platform/ui/screen_canvas.h"
#include "platform/ui/style/shapes.h"

namespace platform::ui {
namespace {

// How far a card's shadow spreads and how far down it falls.
constexpr int kShadowSpread = 22;
constexpr float kShadowDrop = 10;

void place(RectTransform& rect, const RectDef& def) {
  rect.setAnchors(def.anchorMin, def.anchorMax);
  rect.setPivot(def.pivot);
  rect.setAnchoredPosition(def.position);
  rect.setSizeDelta(def.size);
}

}  // namespace

Entity& createCanvas(World& world, std::string name, int sortOrder) {
  Entity& entity = world.createEntity(std::move(name));
  entity.addComponent<ScreenCanvas>().setSortOrder(sortOrder);
  return entity;
}

Entity& createElement(Entity& parent, std::string name, const RectDef& rect) {
  Entity& entity = parent.createChild(std::move(name));
  // The RectTransform comes first because a graphic needs one on its entity.
  place(entity.addComponent<RectTransform>(), rect);
  return entity;
}

Image& createImage(Entity& parent, std::string name, const RectDef& rect,
                   std::shared_ptr<const Sprite> sprite, Color color) {
  Image& image =
      createElement(parent, std::move(name), rect).addComponent<Image>(std::move(sprite));
  image.setColor(color);
  return image;
}

Entity& createPanel(Entity& parent, std::string name, const RectDef& rect, const PanelDef& def) {
  Entity& panel = createElement(parent, std::move(name), rect);
  if (def.shadow) {
    // A negative inset grows the rectangle: -22 gives a size delta of +44, so the shadow reaches
    // 22 past each edge of the card. After the drop of 10 it shows 32 below the card and 12 above
    // it.
    RectDef spread = RectDef::filling(-static_cast<float>(kShadowSpread));
    spread.position = {0, -kShadowDrop};
    Image& shadow = createImage(panel, "Shadow", spread, nullptr, theme().shadow);
    shadow.setSlices(shapes::softShadow(def.radius, kShadowSpread));
    // The shadow reaches beyond the card, where a press should not count as landing on the panel.
    shadow.setRaycastTarget(false);
  }
  Image& face = createImage(panel, "Face", RectDef::filling(), nullptr, def.color);
  face.setSlices(shapes::rounded(def.radius));
  return panel;
}

Label& createLabel(Entity& parent, std::string name, const RectDef& rect, const LabelDef& def) {
  Label& label = createElement(parent, std::move(name), rect).addComponent<Label>(def.text);
  label.setFontSize(def.size);
  label.setColor(def.color);
  label.setFont(def.font);
  label.setAlignment(def.align);
  label.setWrap(def.wrap);
  return label;
}

}  // namespace platform::ui
