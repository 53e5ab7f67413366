/*
 * Builds what comes up over the gallery: a menu, a message panel and a colour panel. The menu
 * stays active and waits at its closed position, while each of the two panels sits in a layer that
 * starts switched off. A panel's card carries an animator with one clip for coming in and one for
 * going out, and its builder leaves the layer and both clip names in the controller. Presses go
 * back to the controller through bound methods, so no builder shows or hides anything after the
 * build.
 */
#include <array>

#include "platform/ui/animator.h"
#include "platform/ui/stock_clips.h"
#include "platform/ui/style/shapes.h"
#include "scenes/art/icons.h"
#include "scenes/art/palette.h"
#include "scenes/ui_gallery/gallery_builders.h"

namespace scenes::gallery {
namespace {

namespace ui = platform::ui;
using platform::Entity;
using platform::Vector2;
using ui::RectDef;

// A hidden full-screen layer whose dimmed backdrop keeps presses from what lies under it.
Entity& modalLayer(Entity& overlay, std::string name) {
  Entity& layer = ui::createElement(overlay, std::move(name), RectDef::filling());
  // Unlike the decorative pictures, the scrim keeps its raycast target on, which is what stops the
  // presses. It is made before the card so that the card comes later among the layer's children.
  ui::createImage(layer, "Scrim", RectDef::filling(), nullptr, art::kScrim);
  // Only the layer is switched off. The builders go on adding the card and its controls beneath
  // it, and these appear with it when it is activated.
  layer.setActive(false);
  return layer;
}

// Adds both clips as states and plays neither. States are started by name, so the clips passed
// here must be the ones whose names the builder stores in the controller.
ui::Animator& animate(Entity& card, std::shared_ptr<const ui::AnimationClip> in,
                      std::shared_ptr<const ui::AnimationClip> out) {
  auto& animator = card.addComponent<ui::Animator>();
  animator.addState(std::move(in));
  animator.addState(std::move(out));
  return animator;
}

}  // namespace

// The panel is built at kMenuClosedX, so the controller has only to move the stored rectangle to
// open or close it. Its top is 212 down, below the top bar's end at 186, which keeps the menu
// button uncovered. How to play and Rate us reuse the handlers of the panel card's Panel and Alert
// buttons.
void buildMenu(Entity& canvas, UIGalleryController& controller) {
  Entity& menu = ui::createPanel(
      canvas, "Menu",
      RectDef::pinned({1, 1}, {UIGalleryController::kMenuClosedX, -212}, {420, 610}));
  ui::createLabel(menu, "Title", RectDef::fromTop(0, 70, {360, 70}),
                  {.text = "Menu", .size = 52, .font = ui::Font::bold()});
  ui::createButton(menu, "HowToPlay", RectDef::fromTop(0, 200, {340, 124}),
                   {.text = "How to play", .color = art::kMint, .textSize = 40})
      .onClick()
      .bind(controller, &UIGalleryController::ShowPanel);
  ui::createButton(menu, "RateUs", RectDef::fromTop(0, 345, {340, 124}),
                   {.text = "Rate us", .color = art::kSky, .textSize = 40})
      .onClick()
      .bind(controller, &UIGalleryController::ShowOneButtonAlert);
  ui::createButton(menu, "Close", RectDef::fromTop(0, 490, {340, 124}),
                   {.text = "Close", .textSize = 40, .icon = art::closeCross(48), .iconSize = 48})
      .onClick()
      .bind(controller, &UIGalleryController::OpenMenu, false);
  controller.menu = menu.getComponent<ui::RectTransform>();
}

void buildMessagePanel(Entity& overlay, UIGalleryController& controller) {
  Entity& layer = modalLayer(overlay, "MessagePanel");
  Entity& card = ui::createPanel(layer, "Card", RectDef::pinned({0.5f, 0.5f}, {0, 20}, {860, 960}));
  animate(card, ui::clips::popIn(), ui::clips::popOut());
  ui::createImage(card, "Kucing", RectDef::fromTop(-140, 170, {240, 240}), art::catFace(240))
      .setRaycastTarget(false);
  ui::createImage(card, "Tikus", RectDef::fromTop(140, 180, {220, 220}), art::mouseFace(220))
      .setRaycastTarget(false);
  ui::createLabel(card, "Title", RectDef::fromTop(0, 345, {760, 90}),
                  {.text = "Level complete!", .size = 68, .font = ui::Font::bold()});
  ui::createLabel(card, "Message", RectDef::fromTop(0, 480, {700, 150}),
                  {.text = "Kucing and Tikus met in the middle. Panels pop in with the animator "
                           "and out again.",
                   .size = 40,
                   .color = art::kSoftInk,
                   .wrap = true});
  // Horizontal offsets from the card's middle: hearts 104 wide at steps of 130 leave gaps of 26.
  constexpr std::array<float, 3> kHearts = {-130, 0, 130};
  for (float x : kHearts) {
    ui::createImage(card, "Heart", RectDef::fromTop(x, 630, {104, 104}), art::heart(104))
        .setRaycastTarget(false);
  }
  ui::createButton(card, "Close", RectDef::fromTop(0, 820, {440, 136}), {.text = "Continue"})
      .onClick()
      .bind(controller, &UIGalleryController::HidePanel);
  controller.messagePanel = &layer;
  // The clips are made again just to read their names, which saves repeating the strings. Changing
  // the pair given to animate above means changing these two lines as well, or the controller
  // would ask the animator for a state it doesn't have.
  controller.panelIn = ui::clips::popIn()->name();
  controller.panelOut = ui::clips::popOut()->name();
}

void buildColorPanel(Entity& overlay, UIGalleryController& controller) {
  Entity& layer = modalLayer(overlay, "ColorPanel");
  Entity& card = ui::createPanel(layer, "Card", RectDef::pinned({0.5f, 0}, {0, 60}, {1000, 1200}));
  animate(card, ui::clips::slideIn(), ui::clips::slideOut());
  ui::createLabel(card, "Title", RectDef::fromTop(0, 80, {900, 80}),
                  {.text = "Pick a pen colour", .size = 58, .font = ui::Font::bold()});
  // Starts at tangerine. The picker hangs from the card's top and covers 150 to 970 of its 1200,
  // leaving 230 at the bottom for the swatch, its caption and Done.
  ui::ColorPicker& picker = ui::createColorPicker(
      card, "Picker", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -150}, {800, 820}}, art::kTangerine);
  ui::Image& swatch = ui::createImage(
      card, "Swatch", RectDef::pinned({0, 0}, {100, 56}, {124, 124}), ui::shapes::disc(124));
  swatch.setRaycastTarget(false);
  ui::createLabel(card, "Pen", RectDef::pinned({0, 0}, {250, 56}, {260, 124}),
                  {.text = "Your pen", .size = 44, .align = ui::TextAlign::MiddleLeft});
  ui::createButton(card, "Done", RectDef::pinned({1, 0}, {-100, 50}, {360, 136}),
                   {.text = "Done", .color = art::kMint})
      .onClick()
      .bind(controller, &UIGalleryController::CloseColorPicker);
  controller.colorPicker = &picker;
  // Joins the panel card's swatch in the same list, so one pass over it reaches both; neither is
  // given the picker's starting colour here.
  controller.swatches.emplace_back(&swatch);
  controller.colorPanel = &layer;
  // These names must match the slide clips given to animate for this card, as with the message
  // panel's pair.
  controller.pickerIn = ui::clips::slideIn()->name();
  controller.pickerOut = ui::clips::slideOut()->name();
}

}  // namespace scenes::gallery
