/*
 * Builds the top bar and the four cards of a control gallery, stacked down one canvas. Each
 * builder makes a panel placed by cardAt, fills it, binds presses to methods of the shared
 * UIGalleryController and, except for the button card, leaves in that controller the widgets it
 * needs later. The builders don't call one another, but their tops and heights form one column and
 * must change together: the bar takes 36 to 186, then the cards take 220 to 520, 550 to 850, 880
 * to 1320 and 1350 to 1820.
 */
#include <string>

#include "platform/ui/animator.h"
#include "platform/ui/grid_layout.h"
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

constexpr float kCardInset = 40;
constexpr float kTitleSize = 46;
constexpr float kCaptionSize = 32;
constexpr int kPacks = 6;
// Packs with an index below this can be pressed; the rest get a padlock. With 3 of 6, packs 0 to 2
// are open and 3 to 5 are locked.
constexpr int kOpenPacks = 3;
constexpr int kLevelsPerPack = 6;

void cardTitle(Entity& card, std::string text) {
  ui::createLabel(card, "Title", RectDef::pinned({0, 1}, {48, -30}, {700, 64}),
                  {.text = std::move(text),
                   .size = kTitleSize,
                   .font = ui::Font::bold(),
                   .align = ui::TextAlign::MiddleLeft});
}

void caption(Entity& card, float top, std::string text) {
  ui::createLabel(card, "Caption", RectDef::fromTop(0, top, {900, 48}),
                  {.text = std::move(text), .size = kCaptionSize, .color = art::kSoftInk});
}

}  // namespace

// The anchors span the parent's full width, so the size's x is an addition to that width, not a
// width: -2 * 40 makes the card 80 units narrower, which the centred pivot splits into 40 on each
// side. The pivot on the top edge lets a card grow downwards when its height changes.
RectDef cardAt(float top, float height) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * kCardInset, height}};
}

void buildTopBar(Entity& canvas, UIGalleryController& controller) {
  Entity& bar = ui::createPanel(canvas, "TopBar", cardAt(36, 150));
  ui::createImage(bar, "Heart", RectDef::pinned({0, 0.5f}, {36, 4}, {92, 92}), art::heart(92))
      .setRaycastTarget(false);
  // The pivot is the label's centre, unlike a pinned corner, so a scaling clip swells the number
  // in place. Centred on x 200 and 120 wide, it covers 140 to 260, clear of the heart picture,
  // which ends at 128.
  ui::Label& hearts =
      ui::createLabel(bar, "HeartNumber", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {200, 4}, {120, 90}},
                      {.text = "0", .size = 60, .font = ui::Font::bold()});
  // The animator sits on the number's own entity, so the clip moves the number and leaves the
  // heart picture still. Nothing plays here; the controller gets the animator below.
  auto& pulse = hearts.entity().addComponent<ui::Animator>();
  pulse.addState(ui::clips::heartIncrease());
  ui::Label& title =
      ui::createLabel(bar, "Title", RectDef::pinned({0.5f, 0.5f}, {30, 4}, {520, 90}),
                      {.text = "Kucing & Tikus UI",
                       .size = 52,
                       .color = art::kTangerine,
                       .font = ui::Font::bold()});
  ui::Button& menu =
      ui::createButton(bar, "MenuButton", RectDef::pinned({1, 0.5f}, {-24, 2}, {116, 112}),
                       {.icon = art::menuBars(64)});
  // The bound argument is the state asked for: true opens. The menu's own Close button binds the
  // same method with false.
  menu.onClick().bind(controller, &UIGalleryController::OpenMenu, true);
  controller.heartNumber = &hearts;
  controller.heartAnimator = &pulse;
  // The title is registered as something to hide while the menu is open; another item that should
  // give way to the menu can be appended to the same list.
  controller.hideWhenMenuOpen.emplace_back(title.rectTransform());
}

void buildButtonCard(Entity& canvas, UIGalleryController& controller) {
  Entity& card = ui::createPanel(canvas, "Buttons", cardAt(220, 300));
  cardTitle(card, "Buttons");
  // Opens with 1, the same argument as the first pack in the scroll card. The three buttons sit
  // 315 apart and are 290 wide, which leaves gaps of 25.
  ui::createButton(card, "Play", RectDef::fromTop(-315, 160, {290, 130}), {.text = "Play"})
      .onClick()
      .bind(controller, &UIGalleryController::OpenPack, 1);
  ui::Button& more = ui::createButton(
      card, "AddHeart", RectDef::fromTop(0, 160, {290, 130}),
      {.text = "+1", .color = art::kBerry, .icon = art::heart(64), .iconColor = {1, 1, 1, 1}});
  more.onClick().bind(controller, &UIGalleryController::AddHeart);
  // Shows the disabled look: it has no click handler, and being not interactable is the point of
  // it.
  ui::createButton(card, "Locked", RectDef::fromTop(315, 160, {290, 130}),
                   {.text = "Locked", .color = art::kMint})
      .setInteractable(false);
  caption(card, 258, "Hover, press, and tap +1 to pulse the heart counter");
}

void buildSliderCard(Entity& canvas, UIGalleryController& controller) {
  Entity& card = ui::createPanel(canvas, "Sliders", cardAt(550, 300));
  cardTitle(card, "Slider & meters");
  ui::Slider& slider =
      ui::createSlider(card, "Slider", {{0, 1}, {0, 1}, {0, 0.5f}, {48, -140}, {600, 46}},
                       {.maxValue = 100, .value = 40});
  // The starting text repeats the slider's starting value of 40, so the two agree before the first
  // change; alter them together.
  ui::Label& value = ui::createLabel(
      card, "Value", RectDef::pinned({0, 1}, {680, -112}, {120, 56}),
      {.text = "40", .size = 46, .font = ui::Font::bold(), .align = ui::TextAlign::MiddleLeft});
  // A display only: it is not interactable, and its range ends at 3, so values given to it should
  // be on that scale and not on the 0 to 100 of the slider above.
  ui::Slider& meter =
      ui::createSlider(card, "InkMeter", {{0, 1}, {0, 1}, {0, 0.5f}, {48, -228}, {600, 40}},
                       {.maxValue = 3, .interactable = false, .fillColor = art::kTangerine});
  ui::Label& ink = ui::createLabel(
      card, "InkNumber", RectDef::pinned({0, 1}, {680, -202}, {200, 52}),
      {.text = "0.00 cc", .size = 38, .color = art::kSoftInk, .align = ui::TextAlign::MiddleLeft});
  // A faint heart at 22% alpha marks the full shape. The filled heart after it uses the same
  // rectangle and sprite size, so the part not yet filled shows as the pale one; move or resize
  // both together.
  ui::createImage(card, "HeartShade", RectDef::pinned({1, 0.5f}, {-48, -14}, {170, 170}),
                  art::heart(170), {1, 1, 1, 0.22f})
      .setRaycastTarget(false);
  ui::Image& fill = ui::createImage(
      card, "HeartFill", RectDef::pinned({1, 0.5f}, {-48, -14}, {170, 170}), art::heart(170));
  fill.setFillMethod(ui::FillMethod::Vertical);
  fill.setRaycastTarget(false);
  controller.slider = &slider;
  controller.sliderValue = &value;
  controller.inkMeter = &meter;
  controller.inkNumber = &ink;
  controller.heartFill = &fill;
}

void buildScrollCard(Entity& canvas, UIGalleryController& controller) {
  Entity& card = ui::createPanel(canvas, "Scrolling", cardAt(880, 440));
  cardTitle(card, "Scroll view & grid");
  ui::createLabel(card, "Hint", RectDef::pinned({1, 1}, {-48, -30}, {300, 64}),
                  {.text = "drag sideways",
                   .size = kCaptionSize,
                   .color = art::kSoftInk,
                   .align = ui::TextAlign::MiddleRight});
  constexpr Vector2 kCell{260, 290};
  constexpr float kSpacing = 30;
  constexpr float kPadding = 20;
  // Two paddings, six cells and the five gaps between them: 40 + 1560 + 150 = 1750. The view is
  // 920 wide, so 830 units lie out of sight at first. The content is as tall as the view, 310,
  // which leaves nothing to scroll vertically.
  float contentWidth = 2 * kPadding + kPacks * kCell.x + (kPacks - 1) * kSpacing;
  ui::ScrollView& scroll =
      ui::createScrollView(card, "Packs", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -104}, {920, 310}},
                           {.contentSize = {contentWidth, 310}});
  Entity& content = scroll.content()->entity();
  auto& grid = content.addComponent<ui::GridLayout>();
  grid.setCellSize(kCell);
  grid.setSpacing({kSpacing, 0});
  grid.setPadding({.left = kPadding, .right = kPadding, .top = 10, .bottom = 0});
  // One fixed row keeps the packs side by side, as the width above assumes; a second row would not
  // fit the height.
  grid.setConstraint(ui::GridConstraint::FixedRowCount, 1);
  for (int pack = 0; pack < kPacks; ++pack) {
    // Levels count from 1, so pack 0 covers "1-6", pack 2 covers "13-18" and pack 5 covers
    // "31-36".
    int first = pack * kLevelsPerPack + 1;
    std::string range = std::to_string(first) + "-" + std::to_string(first + kLevelsPerPack - 1);
    Entity& cell = ui::createPanel(content, "Pack " + range, {},
                                   {.color = art::kSand, .radius = 34, .shadow = false});
    auto& button = cell.addComponent<ui::Button>();
    // The cell is a panel turned into a button by hand, so the button must be told which picture
    // to tint. The lookup relies on createPanel giving the panel a child named "Face", even
    // without a shadow.
    button.setTargetGraphic(cell.transform().find("Face")->entity().getComponent<ui::Image>());
    // Passes the pack's first level, not its index: pack 2 sends 13. Locked packs are bound too,
    // and only the interactable flag below holds them back.
    button.onClick().bind(controller, &UIGalleryController::OpenPack, first);
    button.setInteractable(pack < kOpenPacks);
    auto face = pack % 2 == 0 ? art::catFace(170) : art::mouseFace(170);
    ui::createImage(cell, "Portrait", RectDef::fromTop(0, 110, {170, 170}), face)
        .setRaycastTarget(false);
    ui::createLabel(cell, "Range", RectDef::pinned({0.5f, 0}, {0, 24}, {240, 60}),
                    {.text = range, .size = 44, .font = ui::Font::bold()});
    if (pack >= kOpenPacks) {
      ui::Image& badge =
          ui::createImage(cell, "Lock", RectDef::pinned({1, 1}, {-14, -14}, {72, 72}),
                          ui::shapes::disc(72), art::kSoftInk);
      badge.setRaycastTarget(false);
      ui::createImage(badge.entity(), "Padlock", RectDef::filling(12), art::padlock(48))
          .setRaycastTarget(false);
    }
  }
}

void buildPanelCard(Entity& canvas, UIGalleryController& controller) {
  Entity& card = ui::createPanel(canvas, "Panels", cardAt(1350, 470));
  cardTitle(card, "Panels, picker & alerts");
  ui::Image& swatch = ui::createImage(card, "Swatch", RectDef::pinned({1, 1}, {-48, -28}, {68, 68}),
                                      ui::shapes::disc(68));
  swatch.setRaycastTarget(false);
  // Appended rather than assigned, because the colour panel adds its own swatch to the same list.
  // Running either builder twice would leave a second entry.
  controller.swatches.emplace_back(&swatch);
  Entity& buttons =
      ui::createElement(card, "Buttons", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -104}, {920, 290}});
  auto& grid = buttons.addComponent<ui::GridLayout>();
  // Two columns of 445 and a gap of 30 fill the 920 width exactly; four buttons make two rows, 2 *
  // 128 + 30 = 286, within the 290 height. The buttons pass an empty rectangle because the grid
  // places them.
  grid.setCellSize({445, 128});
  grid.setSpacing({30, 30});
  grid.setConstraint(ui::GridConstraint::FixedColumnCount, 2);
  ui::createButton(buttons, "Colour", {}, {.text = "Colour", .color = art::kSky})
      .onClick()
      .bind(controller, &UIGalleryController::OpenColorPicker);
  ui::createButton(buttons, "Panel", {}, {.text = "Panel", .color = art::kBerry})
      .onClick()
      .bind(controller, &UIGalleryController::ShowPanel);
  ui::createButton(buttons, "Alert", {}, {.text = "Alert", .color = art::kMint})
      .onClick()
      .bind(controller, &UIGalleryController::ShowOneButtonAlert);
  ui::createButton(buttons, "Ask", {}, {.text = "Ask"})
      .onClick()
      .bind(controller, &UIGalleryController::ShowTwoButtonAlert);
  ui::Label& answer = ui::createLabel(
      card, "Answer", RectDef::fromTop(0, 428, {900, 52}),
      {.text = "Answers to the alerts show here", .size = 36, .color = art::kSoftInk});
  controller.answer = &answer;
}

}  // namespace scenes::gallery
