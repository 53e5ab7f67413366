/*
 * Builds the menu scene in code. buildFirstScene puts the menu's components on one root entity,
 * gives the scroller its templates for pack cards and level pages, then runs the add helpers,
 * which make the widgets and store references to the ones that change later in the menu manager or
 * the scroller. Presses go straight from a button to a method of one of those components; the
 * buttons outside the templates also play a click sound. The theme has to be set and the
 * components have to exist before the helpers run, because the helpers create styled widgets and
 * bind buttons to those components.
 */
#include "scenes/first_scene.h"

#include <memory>
#include <string>
#include <utility>

#include "menu/better_scrollview.h"
#include "menu/level_button_controller.h"
#include "menu/level_pack_controller.h"
#include "menu/level_scroller.h"
#include "menu/level_selection_ui_manager.h"
#include "menu/qoz_menu_ui_helper.h"
#include "platform/core/entity.h"
#include "platform/core/entity_template.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/ui/stock_clips.h"
#include "platform/ui/style/shapes.h"
#include "platform/ui/style/theme.h"
#include "scenes/art/icons.h"
#include "scenes/art/menu_art.h"
#include "scenes/art/palette.h"
#include "scenes/art/ui_theme.h"
#include "scenes/first_play_screens.h"
#include "scenes/menu_report.h"
#include "scenes/run_long_managers.h"

namespace scenes {

namespace ui = platform::ui;
using Inkworks::LevelSelectionUIManager;
using platform::Entity;
using platform::Vector2;
using ui::RectDef;

namespace {

// The menu's canvases: the screen, the menu panel over it, the splash over everything (the
// first-play screens included).
constexpr int kPanelOrder = 10;
// Has to stay the highest order of the menu's canvases, or the panels that are built before the
// splash would show through it.
constexpr int kSplashOrder = 80;
// The splash's glow is drawn small and stretched: its soft edge hides it.
constexpr int kGlowPixels = 160;
// The faces are drawn once, at the first-play screen's sizes, and shown scaled: drawing them is
// most of the cost of a run's first menu. The cards keep the panels' one radius for the same
// reason: each radius draws its own shadow.
constexpr int kCatPixels = 300;
constexpr int kMousePixels = 220;

// Layout numbers are in canvas units on a screen 1080 wide. The bar ends at 56 + 116 = 172, just
// above the title, which starts at 190.
constexpr float kScreenWidth = 1080;
constexpr float kInset = 36;
constexpr float kBarTop = 56;
constexpr float kBarHeight = 116;

// Level buttons: three columns and two rows a page, thumbnails in the screen's proportions.
constexpr Vector2 kLevelCell{300, 540};
// Two rows take 2 * 540 + 40 = 1120, and with the 10 of top padding 1130, which fits the page
// height of 1160. Taller cells need a taller page.
constexpr Vector2 kLevelSpacing{30, 40};
// The margin and the picture go together: 300 - 2 * 18 = 264, the picture's width. Change one and
// the picture is no longer centred in its cell.
constexpr float kLevelMargin = 18;
constexpr Vector2 kLevelPicture{264, 470};
// The grid covers 330 to 1490 from the top. Its heading ends above that at 290, and its hint
// starts below it at 1505.
constexpr float kGridTop = 330;
constexpr float kPageHeight = 1160;

// Pack cards: a carousel whose neighbours peek in at the sides.
constexpr Vector2 kPackCell{620, 1120};
// With a card of 620 centred on 1080, the next one starts at 230 + 620 + 60 = 910, so 170 of it
// shows at the side.
constexpr float kPackSpacing = 60;
constexpr Vector2 kPackPicture{468, 832};
constexpr float kPackListTop = 500;
constexpr float kPackPictureTop = 200;

constexpr platform::Color kLockedTint{0.6f, 0.56f, 0.52f, 1};
// Partly transparent, so a locked level's picture can still be made out under the shade.
constexpr platform::Color kLockShade{0.24f, 0.16f, 0.11f, 0.45f};
constexpr platform::Color kQuiet{0.72f, 0.68f, 0.64f, 1};

// Takes distances from the screen's corner, counted downwards, and turns them into anchored
// positions, where y grows upwards: a top of 56 becomes -56.
RectDef topLeft(float left, float top, Vector2 size) {
  return RectDef::pinned({0, 1}, {left, -top}, size);
}

RectDef topRight(float right, float top, Vector2 size) {
  return RectDef::pinned({1, 1}, {-right, -top}, size);
}

// For decoration only: turning the raycast target off lets a press pass through to the button
// underneath. The image is returned so that a caller can chain slices or reach its entity. With a
// null sprite the rect is drawn from the colour, or from slices set afterwards.
ui::Image& picture(Entity& parent, std::string name, const RectDef& rect,
                   std::shared_ptr<const platform::Sprite> sprite,
                   platform::Color color = {1, 1, 1, 1}) {
  ui::Image& image = ui::createImage(parent, std::move(name), rect, std::move(sprite), color);
  image.setRaycastTarget(false);
  return image;
}

// The entity must already carry a ui::Button. T is deduced from both the target and the method, so
// a method inherited from a base class does not compile here without a cast.
template <class T>
void bindClick(Entity& entity, T& target, void (T::*operation)()) {
  entity.getComponent<ui::Button>()->onClick().bind(target, operation);
}

// A masked picture of `size` with rounded corners: "Mask" holding "Image" and its "Frame".
void addThumbnail(Entity& parent, const RectDef& rect, Vector2 size, int radius) {
  // `rect` places the mask, while `size` fixes the picture centred inside it, so a mask that fills
  // its parent still holds a picture of known size.
  Entity& mask = ui::createElement(parent, "Mask", rect);
  mask.addComponent<ui::Mask>();
  // Left without a sprite because this is built into templates, before it is known which level
  // will be shown.
  picture(mask, "Image", RectDef::pinned({0.5f, 0.5f}, {}, size), nullptr);
  // Added after the image so that the rounded frame is drawn over the picture's edge.
  picture(mask, "Frame", RectDef::filling(), nullptr, art::kCard)
      .setSlices(art::thumbnailFrame(radius));
}

// Dims a locked picture and sets a padlock in the middle.
void addLock(Entity& parent, const RectDef& rect, float badge) {
  // Shade, badge and padlock hang under one entity, so the whole lock can be shown or hidden by
  // switching "Lock" alone.
  Entity& lock = ui::createElement(parent, "Lock", rect);
  picture(lock, "Shade", RectDef::filling(), nullptr, kLockShade)
      .setSlices(ui::shapes::rounded(26));
  picture(lock, "Badge", RectDef::pinned({0.5f, 0.5f}, {}, {badge, badge}),
          ui::shapes::disc(static_cast<int>(badge)), art::kCard);
  // The padlock is 0.62 of its badge and sits 4 higher than the centre. A badge of 120 gives 74.4,
  // drawn as a 74-pixel icon; one of 180 gives 111.6, drawn at 111.
  picture(lock, "Padlock", RectDef::pinned({0.5f, 0.5f}, {0, 4}, {badge * 0.62f, badge * 0.62f}),
          art::padlock(static_cast<int>(badge * 0.62f)), art::kSoftInk);
}

// One level button: the number on its badge, the thumbnail, the solved mark and the lock.
void buildLevelButton(Entity& button) {
  ui::createPanel(button, "Card", RectDef::filling(), {.color = art::kCard});
  Entity& card = button.transform().find("Card")->entity();
  // The panel keeps its coloured surface in a child called "Face". Both lookups are by name and
  // used directly, so the names have to match what createPanel makes.
  auto& face = *card.transform().find("Face")->entity().getComponent<ui::Image>();
  auto& clickable = button.addComponent<ui::Button>();
  // The face is the graphic the button reacts through, so a press shows on the card and not on the
  // picture or the badge.
  clickable.setTargetGraphic(&face);
  auto& controller = button.addComponent<Inkworks::LevelButtonController>();
  clickable.onClick().bind(controller, &Inkworks::LevelButtonController::HandleOnClick);

  addThumbnail(button, topLeft(kLevelMargin, kLevelMargin, kLevelPicture), kLevelPicture, 24);
  // Under the number, which stays readable on a locked level.
  addLock(button, topLeft(kLevelMargin, kLevelMargin, kLevelPicture), 120);
  // Sits across the picture's lower edge. The picture ends 540 - 18 - 470 = 52 above the cell's
  // bottom, while the badge reaches from 8 to 116, so it covers the lowest 64 of the picture.
  Entity& badge = picture(button, "Badge", RectDef::pinned({0.5f, 0}, {0, 8}, {108, 108}),
                          ui::shapes::disc(108), art::kTangerine)
                      .entity();
  ui::createLabel(badge, "Number", RectDef::filling(),
                  {.text = "0", .size = 50, .color = {1, 1, 1, 1}, .font = ui::Font::bold()})
      .setShadow({0, 0, 0, 0.2f}, {0, -3});
  picture(button, "imgSolved", topRight(4, 4, {88, 88}), art::checkMark(88));
}

// One pack card: its range first (the label the pack button reads), the picture of its first
// level, and the lock.
void buildPackButton(Entity& pack) {
  // Follows the same pattern as the level button: a card whose face is the click graphic, and a
  // controller on the same entity that takes the press.
  ui::createPanel(pack, "Card", RectDef::filling(), {.color = art::kCard});
  Entity& card = pack.transform().find("Card")->entity();
  auto& face = *card.transform().find("Face")->entity().getComponent<ui::Image>();
  auto& clickable = pack.addComponent<ui::Button>();
  clickable.setTargetGraphic(&face);
  auto& controller = pack.addComponent<Inkworks::LevelPackController>();
  clickable.onClick().bind(controller, &Inkworks::LevelPackController::HandleLevelPackButton);

  ui::createLabel(pack, "Range", RectDef::fromTop(0, 130, {560, 110}),
                  {.text = "1-6", .size = 96, .font = ui::Font::bold()});
  ui::createLabel(pack, "Caption", RectDef::fromTop(0, 56, {560, 50}),
                  {.text = "LEVELS", .size = 38, .color = art::kSoftInk, .font = ui::Font::bold()});
  // fromTop measures to the centre, so half the height is added: 200 + 832 / 2 = 616. The lock
  // uses the same rect, which keeps its shade exactly over the picture.
  const RectDef pictureArea =
      RectDef::fromTop(0, kPackPictureTop + kPackPicture.y / 2, kPackPicture);
  Entity& holder = ui::createElement(pack, "MainImg", pictureArea);
  addThumbnail(holder, RectDef::filling(), kPackPicture, 36);
  addLock(pack, pictureArea, 180);
}

ui::GridLayout& addGrid(Entity& content, Vector2 cell, Vector2 spacing, ui::Padding padding) {
  auto& grid = content.addComponent<ui::GridLayout>();
  grid.setCellSize(cell);
  grid.setSpacing(spacing);
  grid.setPadding(padding);
  // A single row makes the content grow sideways as children are added, which is what the
  // horizontal paging needs.
  grid.setConstraint(ui::GridConstraint::FixedRowCount, 1);
  return grid;
}

// A horizontal paging scroll view of pages of `cell`.
ui::ScrollView& addPager(Entity& parent, std::string name, const RectDef& rect, Vector2 cell,
                         float spacing, ui::Padding padding) {
  // The content starts at the size of one cell, since no pages exist yet; the children are added
  // at run time from the scroller's templates.
  ui::ScrollView& view = ui::createScrollView(parent, std::move(name), rect, {.contentSize = cell});
  addGrid(view.content()->entity(), cell, {spacing, 0}, padding);
  view.entity().addComponent<Inkworks::BetterScrollview>();
  return view;
}

// Makes the heart count and the settings button. Only the number label is handed to the manager,
// since it is the one part of the hearts panel that changes.
void addTopBar(Entity& canvas, LevelSelectionUIManager& menu, Inkworks::Qoz_MenuUI_Helper& sound) {
  Entity& hearts = ui::createPanel(canvas, "Hearts", topLeft(kInset, kBarTop, {260, kBarHeight}));
  picture(hearts, "Heart", RectDef::pinned({0, 0.5f}, {24, 0}, {80, 80}), art::heart(80));
  menu.heartNumber = ui::createLabel(
      hearts, "Number", RectDef::pinned({1, 0.5f}, {-26, 0}, {130, 84}),
      {.text = "0", .size = 56, .font = ui::Font::bold(), .align = ui::TextAlign::MiddleRight});

  Entity& open = ui::createButton(canvas, "Menu", topRight(kInset, kBarTop, {136, kBarHeight}),
                                  {.color = art::kSky, .icon = art::menuBars(64)})
                     .entity();
  // Both bindings belong to the same press: one plays the sound, the other does the work. The
  // other buttons of this scene's helpers are wired in the same way.
  bindClick(open, sound, &Inkworks::Qoz_MenuUI_Helper::PlayButtonSound);
  bindClick(open, menu, &LevelSelectionUIManager::HandleMenuButton);
}

// The name is 560 wide, so it reaches 280 to each side of the middle. The faces are centred 390
// out, which puts their inner edges at 305 and 320, clear of the text.
void addTitle(Entity& canvas, LevelSelectionUIManager& menu) {
  Entity& title = ui::createElement(canvas, "Title", topLeft(0, 190, {kScreenWidth, 300}));
  picture(title, "Kucing", RectDef::fromTop(-390, 100, {170, 170}), art::catFace(kCatPixels));
  picture(title, "Tikus", RectDef::fromTop(390, 110, {140, 140}), art::mouseFace(kMousePixels));
  ui::createLabel(title, "Name", RectDef::fromTop(0, 100, {560, 140}),
                  {.text = "Inkworks", .size = 116, .font = ui::Font::bold()})
      .setShadow({0.35f, 0.22f, 0.12f, 0.18f}, {0, -6});
  ui::createLabel(
      title, "Tagline", RectDef::fromTop(0, 225, {900, 60}),
      {.text = "Pick a pack and bring them together", .size = 44, .color = art::kSoftInk});
  menu.title = title;
}

// Builds the pack list and the level grid in overlapping places. The manager gets both views to
// switch between, and the scroller gets their contents to fill with cards and pages.
void addViews(Entity& canvas, LevelSelectionUIManager& menu, Inkworks::LevelScroller& scroller,
              Inkworks::Qoz_MenuUI_Helper& sound) {
  // The left padding of (1080 - 620) / 2 = 230 centres the first card. The view is 1240 high and
  // the cards end at 30 + 1120 = 1150, which leaves room for the hint at the bottom.
  ui::ScrollView& packs =
      addPager(canvas, "LevelPackScrollview", topLeft(0, kPackListTop, {kScreenWidth, 1240}),
               kPackCell, kPackSpacing, {.left = (kScreenWidth - kPackCell.x) / 2, .top = 30});
  menu.levelPackScrollview = packs.entity();
  scroller.levelPackContent = packs.content()->entity();
  ui::createLabel(packs.entity(), "Hint", RectDef::pinned({0.5f, 0}, {0, 0}, {900, 50}),
                  {.text = "Swipe for more packs", .size = 38, .color = kQuiet});

  // A page is as wide as the view and the spacing is 0, so at rest one page fills the screen and
  // its neighbours lie just outside it.
  ui::ScrollView& grid =
      addPager(canvas, "LevelDetailScrollview", topLeft(0, kGridTop, {kScreenWidth, kPageHeight}),
               {kScreenWidth, kPageHeight}, 0, {});
  menu.levelDetailScrollview = grid.entity();
  scroller.levelDetailScrollview = grid;
  scroller.levelDetailContent = grid.content()->entity();

  Entity& heading =
      ui::createLabel(canvas, "GridTitle", RectDef::fromTop(0, 250, {900, 80}),
                      {.text = "Choose a level", .size = 60, .font = ui::Font::bold()})
          .entity();
  Entity& back = ui::createButton(canvas, "Packs", RectDef::fromTop(0, 1640, {520, 150}),
                                  {.text = "All packs",
                                   .color = art::kMint,
                                   .textSize = 54,
                                   .icon = art::backArrow(60),
                                   .iconSize = 60})
                     .entity();
  bindClick(back, sound, &Inkworks::Qoz_MenuUI_Helper::PlayButtonSound);
  bindClick(back, menu, &LevelSelectionUIManager::HandleSwitchButton);
  Entity& swipe = ui::createLabel(canvas, "GridHint", RectDef::fromTop(0, 1530, {900, 50}),
                                  {.text = "Swipe for the next pack", .size = 38, .color = kQuiet})
                      .entity();
  // The back button, the heading and the hint belong to the grid and are grouped here for the
  // manager. The heading lies where the title does, so the two are not meant to be seen together.
  menu.btnSwitch = {back, heading, swipe};
}

// A switch in its two looks, one above the other; the manager shows the one that is true.
void addSwitch(Entity& card, const char* name, float top, bool sound, LevelSelectionUIManager& menu,
               Inkworks::Qoz_MenuUI_Helper& click) {
  // Makes two buttons in the same place. For "Sound" the first pass gives a mint "Sound on" kept
  // in btnSoundOn, the second a grey "Sound off" kept in btnSoundOff.
  for (bool on : {true, false}) {
    std::string text = std::string(name) + (on ? " on" : " off");
    auto icon = sound ? art::speaker(72, on) : art::musicNote(72, on);
    Entity& button = ui::createButton(card, text, RectDef::fromTop(0, top, {560, 140}),
                                      {.text = text,
                                       .color = on ? art::kMint : kQuiet,
                                       .textSize = 52,
                                       .icon = icon,
                                       .iconSize = 72})
                         .entity();
    bindClick(button, click, &Inkworks::Qoz_MenuUI_Helper::PlayButtonSound);
    // Both looks call the same toggle, so a press flips the setting whichever of them is showing.
    if (sound) {
      bindClick(button, menu, &LevelSelectionUIManager::ToggleSound);
      (on ? menu.btnSoundOn : menu.btnSoundOff) = button;
    } else {
      bindClick(button, menu, &LevelSelectionUIManager::ToggleMusic);
      (on ? menu.btnMusicOn : menu.btnMusicOff) = button;
    }
  }
}

// The menu panel: the switches on a card that slides up over the dimmed menu.
void addMenuPanel(platform::World& world, LevelSelectionUIManager& menu,
                  Inkworks::Qoz_MenuUI_Helper& click) {
  // The switches, the heading and the close button are children of the card and move with it; the
  // scrim belongs to the layer and stays still.
  Entity& canvas = ui::createCanvas(world, "MenuPanel", kPanelOrder);
  Entity& layer = ui::createElement(canvas, "MenuUI", RectDef::filling());
  // Made directly and not through picture(), which would let presses pass: the scrim has to catch
  // them before they reach the menu below.
  ui::createImage(layer, "Scrim", RectDef::filling(), nullptr, art::kScrim);
  Entity& card =
      ui::createPanel(layer, "Card", RectDef::pinned({0.5f, 0.5f}, {0, -60}, {800, 820}));
  // The manager and the card's animator are given the same two clips, so a clip the manager asks
  // for is one the animator has as a state. A new clip has to be added in both places.
  menu.showMenuPanel = ui::clips::slideIn();
  menu.hideMenuPanel = ui::clips::slideOut();
  auto& animator = card.addComponent<ui::Animator>();
  animator.addState(menu.showMenuPanel);
  animator.addState(menu.hideMenuPanel);
  ui::createLabel(card, "Heading", RectDef::fromTop(0, 110, {600, 90}),
                  {.text = "Settings", .size = 72, .font = ui::Font::bold()});
  addSwitch(card, "Sound", 300, true, menu, click);
  addSwitch(card, "Music", 480, false, menu, click);
  Entity& close = ui::createButton(card, "Close", RectDef::fromTop(0, 690, {420, 130}),
                                   {.text = "Done", .color = art::kTangerine})
                      .entity();
  bindClick(close, click, &Inkworks::Qoz_MenuUI_Helper::PlayButtonSound);
  bindClick(close, menu, &LevelSelectionUIManager::HandleExitButton);
  // The manager gets the layer and not the card, so hiding it takes away the scrim together with
  // the card.
  menu.menuUI = layer;
}

// The splash of the first visit: the two friends and the name on paper.
void addSplash(platform::World& world, LevelSelectionUIManager& menu) {
  Entity& canvas = ui::createCanvas(world, "Splash", kSplashOrder);
  Entity& splash = ui::createElement(canvas, "SplashScreen", RectDef::filling());
  // Fills the screen and, like the scrim, is made without picture(), so presses on the splash stay
  // off the menu beneath.
  ui::createImage(splash, "Paper", RectDef::filling(), nullptr, art::kPaper);
  // Drawn at 160 pixels and shown at 760, which is 4.75 times its size.
  picture(splash, "Glow", RectDef::pinned({0.5f, 0.5f}, {0, 160}, {760, 760}),
          ui::shapes::disc(kGlowPixels), art::kSand);
  picture(splash, "Kucing", RectDef::pinned({0.5f, 0.5f}, {-150, 200}, {340, 340}),
          art::catFace(kCatPixels));
  picture(splash, "Tikus", RectDef::pinned({0.5f, 0.5f}, {170, 130}, {260, 260}),
          art::mouseFace(kMousePixels));
  ui::createLabel(splash, "Name", RectDef::pinned({0.5f, 0.5f}, {0, -300}, {900, 170}),
                  {.text = "Inkworks", .size = 150, .font = ui::Font::bold()})
      .setShadow({0.35f, 0.22f, 0.12f, 0.18f}, {0, -8});
  ui::createLabel(
      splash, "Tagline", RectDef::pinned({0.5f, 0.5f}, {0, -430}, {900, 70}),
      {.text = "Draw a line. Bring them together.", .size = 48, .color = art::kSoftInk});
  menu.splashScreen = splash;
}

}  // namespace

// The order matters in two places: the theme comes before the first widget, and the components
// come before the helpers that take references to them.
void buildFirstScene(platform::World& world) {
  AddRunLongManagers(world);
  ui::setTheme(art::kUiTheme);
  Entity& camera = world.createEntity("Main Camera");
  // The tag marks this as the scene's main camera for code that looks it up by tag.
  camera.setTag(platform::kMainCameraTag);
  camera.addComponent<platform::Camera>().setBackgroundColor(art::kPaper);

  // One entity carries the scene's logic, so its components share a lifetime and the buttons bound
  // to them have one owner to outlive.
  Entity& root = world.createEntity("FirstScene");
  auto& menu = root.addComponent<LevelSelectionUIManager>();
  auto& click = root.addComponent<Inkworks::Qoz_MenuUI_Helper>();
  auto& scroller = root.addComponent<Inkworks::LevelScroller>();
  root.addComponent<MenuReport>();
  scroller.lockedColor = kLockedTint;
  // Shown where a level has no picture of its own; made at the level thumbnail's size of 264 by
  // 470 so that it fills the same place.
  scroller.missingPicture =
      art::blankThumbnail(static_cast<int>(kLevelPicture.x), static_cast<int>(kLevelPicture.y));
  // One page holds the levels of one pack. The left padding centres the three columns: (1080 - 900
  // - 60) / 2 = 60.
  scroller.buttonGroupPrefab = world.createTemplate("ButtonGroup", [](Entity& page) {
    page.addComponent<ui::RectTransform>();
    auto& grid = page.addComponent<ui::GridLayout>();
    grid.setCellSize(kLevelCell);
    grid.setSpacing(kLevelSpacing);
    grid.setPadding(
        {.left = (kScreenWidth - 3 * kLevelCell.x - 2 * kLevelSpacing.x) / 2, .top = 10});
    grid.setConstraint(ui::GridConstraint::FixedColumnCount, 3);
    for (int i = 0; i < Inkworks::LevelScroller::LEVELS_PER_PACK; ++i) {
      // The rect is left at its defaults because the grid layout sets the size and place of each
      // button.
      buildLevelButton(ui::createElement(page, "Level", RectDef{}));
    }
  });
  scroller.levelPackPrefab = world.createTemplate("LevelPack", [](Entity& pack) {
    pack.addComponent<ui::RectTransform>();
    buildPackButton(pack);
  });

  Entity& canvas = ui::createCanvas(world, "Menu");
  // Within the "Menu" canvas later children are drawn over earlier ones, so the top bar goes in
  // last and stays above the views.
  addTitle(canvas, menu);
  addViews(canvas, menu, scroller, click);
  addTopBar(canvas, menu, click);
  addMenuPanel(world, menu, click);
  AddFirstPlayScreens(world);
  addSplash(world, menu);
}

}  // namespace scenes
