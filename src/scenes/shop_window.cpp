/*
 * Builds the shop's interface and wires it up: a button by the top bar, and the picker,
 * confirmation and alert windows, each on a card inside a hidden modal parent. Clicks go either to
 * QozAdditionalUtilities, which opens and closes windows and plays the click sound, or to
 * Qoz_ColorPicker_Init, which handles the purchases. Both components must exist before the
 * windows, since the buttons bind to them, and they receive references to the finished parts as
 * each window is completed. The medals and the extra ad offer are placed in holders that the play
 * screens supply.
 */
#include "scenes/shop_window.h"

#include <string>

#include "platform/core/entity.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style/shapes.h"
#include "platform/ui/style/theme.h"
#include "playscene/gameplay_ui_manager.h"
#include "playscene/qoz_additional_utilities.h"
#include "playscene/qoz_color_picker_game_scene.h"
#include "playscene/qoz_color_picker_init.h"
#include "scenes/art/icons.h"
#include "scenes/art/medals.h"
#include "scenes/art/palette.h"
#include "scenes/art/ui_theme.h"
#include "scenes/play_screens.h"

namespace scenes {

namespace ui = platform::ui;
using platform::Entity;
using platform::Vector2;
using ui::RectDef;

namespace {

// The button lies with the top bar, under the end screen; the windows are modal over all.
constexpr int kShopButtonSortOrder = 2;
// Above the end screen at 20 and the share panel at 21.
constexpr int kShopSortOrder = 30;
constexpr int kMedalSize = 190;

// A hidden full-screen parent whose dimmed backdrop keeps presses from what lies under it.
Entity& modalParent(Entity& canvas, std::string name) {
  // The scrim is made before the card that the callers add, so it lies behind it. The parent must
  // be made active as well before a card can be seen, wherever the card has been slid to.
  Entity& parent = ui::createElement(canvas, std::move(name), RectDef::filling());
  ui::createImage(parent, "Scrim", RectDef::filling(), nullptr, art::kScrim);
  parent.setActive(false);
  return parent;
}

// A card in the middle of its parent, resting at `closed` until it is slid in.
ui::RectTransform& windowCard(Entity& parent, std::string name, Vector2 closed, Vector2 size) {
  // `closed` is an offset from the parent's centre, so a card slid in rests at zero. The picker is
  // shifted along x and the two popups along y.
  Entity& card =
      ui::createPanel(parent, std::move(name), RectDef::pinned({0.5f, 0.5f}, closed, size));
  // Counts on createPanel giving its entity a RectTransform. Callers keep this transform because
  // it is what moves the window.
  return *card.getComponent<ui::RectTransform>();
}

// Binds the click sound first and returns the button, so that the caller can add its own action to
// the same event; one press then runs both.
ui::Button& clickingButton(Entity& parent, std::string name, const RectDef& rect,
                           const ui::ButtonDef& def, QozAdditionalUtilities& extras) {
  ui::Button& button = ui::createButton(parent, std::move(name), rect, def);
  button.onClick().bind(extras, &QozAdditionalUtilities::PlayButtonClickSound);
  return button;
}

// A price in hearts: the number beside a heart.
void priceTag(Entity& parent, Vector2 at, int hearts) {
  // The number is aligned right in a box 90 wide and the heart starts at 100, which keeps a gap of
  // 10 however many digits there are. At x = 330 in a shop row the heart ends at 494, clear of the
  // buy button, which starts at 820 - 20 - 260 = 540.
  ui::createLabel(parent, "Price", RectDef::pinned({0, 0.5f}, at, {90, 70}),
                  {.text = std::to_string(hearts),
                   .size = 48,
                   .font = ui::Font::bold(),
                   .align = ui::TextAlign::MiddleRight});
  ui::createImage(parent, "Heart", RectDef::pinned({0, 0.5f}, {at.x + 100, at.y}, {64, 64}),
                  art::heart(64))
      .setRaycastTarget(false);
}

void buildPickerWindow(Entity& canvas, QozAdditionalUtilities& extras, Qoz_ColorPicker_Init& shop,
                       platform::Color defaultPen) {
  Entity& parent = modalParent(canvas, "ColorPickerParent");
  // The card rests off to the side at kPickerClosedX; extras gets its transform at the end to
  // slide it.
  ui::RectTransform& window = windowCard(parent, "ColorPickerWindow",
                                         {QozAdditionalUtilities::kPickerClosedX, 0}, {940, 1480});
  Entity& card = window.entity();
  ui::createLabel(card, "Title", RectDef::fromTop(0, 90, {700, 90}),
                  {.text = "Ink & Colour", .size = 64, .font = ui::Font::bold()});
  clickingButton(card, "Close", RectDef::pinned({1, 1}, {-36, -36}, {104, 104}),
                 {.color = art::kBerry, .icon = art::closeCross(48), .iconSize = 48}, extras)
      .onClick()
      .bind(extras, &QozAdditionalUtilities::OpenColorPicker, false);

  // The saved pen colour wins over the level's default, and the picker and its preview both start
  // from it, so they agree before the first change.
  const platform::Color pen = Qoz_ColorPicker_GameScene::SavedPenColor().value_or(defaultPen);
  ui::ColorPicker& picker = ui::createColorPicker(
      card, "Picker", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -170}, {760, 700}}, pen);

  Entity& colorRow = ui::createPanel(card, "PenRow", RectDef::fromTop(0, 985, {820, 150}),
                                     {.color = art::kPaper, .radius = 36, .shadow = false});
  // A preview of the colour on sale, which follows the picker.
  ui::Image& preview =
      ui::createImage(colorRow, "Preview", RectDef::pinned({0, 0.5f}, {28, 0}, {84, 84}),
                      ui::shapes::disc(84), pen);
  preview.setRaycastTarget(false);
  // The subscription is never taken back, so the lambda holds a Ref rather than a plain reference
  // and checks it on each call: the preview may be gone while the picker still reports. Only the
  // preview is recoloured here; nothing is saved.
  picker.colorChanged().subscribeForever(
      [shown = platform::Ref<ui::Image>(preview)](platform::Color color) {
        if (ui::Image* alive = shown.get()) {
          alive->setColor(color);
        }
      });
  ui::createLabel(colorRow, "Caption", RectDef::pinned({0, 0.5f}, {130, 0}, {220, 80}),
                  {.text = "Pen", .size = 46, .align = ui::TextAlign::MiddleLeft});
  // The price shown comes from the shop's own constant, so the tag follows when that is changed.
  priceTag(colorRow, {330, 0}, Qoz_ColorPicker_Init::kPenColorPrice);
  // Only asks for the confirmation; the answer arrives through the Yes and No buttons of the
  // confirm window.
  clickingButton(colorRow, "BuyColor", RectDef::pinned({1, 0.5f}, {-20, 0}, {260, 116}),
                 {.text = "Use", .color = art::kMint, .textSize = 44}, extras)
      .onClick()
      .bind(shop, &Qoz_ColorPicker_Init::OpenUseColorConfirmation);

  Entity& tankRow = ui::createPanel(card, "TankRow", RectDef::fromTop(0, 1165, {820, 150}),
                                    {.color = art::kPaper, .radius = 36, .shadow = false});
  ui::createLabel(tankRow, "Caption", RectDef::pinned({0, 0.5f}, {36, 24}, {300, 60}),
                  {.text = "Ink tank", .size = 46, .align = ui::TextAlign::MiddleLeft});
  // Starts with the default capacity, whatever the player owns. The shop is given this label
  // below, and FormatCapacity is its own function, so later texts can keep the same form.
  ui::Label& capacity = ui::createLabel(
      tankRow, "InkTankCaps", RectDef::pinned({0, 0.5f}, {36, -30}, {300, 56}),
      {.text = Qoz_ColorPicker_Init::FormatCapacity(Qoz_ColorPicker_GameScene::kDefaultInkTank),
       .size = 40,
       .color = art::kSoftInk,
       .font = ui::Font::bold(),
       .align = ui::TextAlign::MiddleLeft});
  priceTag(tankRow, {330, 0}, Qoz_ColorPicker_Init::kInkTankPrice);
  clickingButton(tankRow, "BuyTank", RectDef::pinned({1, 0.5f}, {-20, 0}, {260, 116}),
                 {.text = "+1 cc", .color = art::kSky, .textSize = 44}, extras)
      .onClick()
      .bind(shop, &Qoz_ColorPicker_Init::BuyInkTank);

  ui::createLabel(card, "Note", RectDef::fromTop(0, 1340, {820, 60}),
                  {.text = "One cc is one second of drawing", .size = 36, .color = art::kSoftInk});

  // Set only now, when the widgets exist, so the shop must not need them in its constructor.
  shop.colorPickerWidget = picker;
  shop.inkTankCaps = capacity;
  extras.ColorPickerWindow = window;
}

void buildConfirmWindow(Entity& canvas, QozAdditionalUtilities& extras,
                        Qoz_ColorPicker_Init& shop) {
  Entity& parent = modalParent(canvas, "ConfirmParent");
  ui::RectTransform& window = windowCard(parent, "ColorPickerConfirmWindow",
                                         {0, QozAdditionalUtilities::kPopupClosedY}, {940, 620});
  // Keep the question ahead of the buttons: they carry labels of their own, and one made earlier
  // would take its place as the first. Its text is empty until a question is put there.
  Entity& card = window.entity();
  // The first label of the window carries the question.
  ui::createLabel(card, "Question", RectDef::fromTop(0, 220, {860, 300}),
                  {.text = {}, .size = 42, .wrap = true});
  // The colour comes from the current theme, so the theme has to be set before this window is
  // built. The two buttons stand 60 apart: each is 320 wide and centred 190 from the middle, which
  // leaves 30 on either side.
  clickingButton(card, "No", RectDef::pinned({0.5f, 0}, {-190, 100}, {320, 136}),
                 {.text = "No", .color = ui::theme().secondButton}, extras)
      .onClick()
      .bind(shop, &Qoz_ColorPicker_Init::CancelColorModifier);
  clickingButton(card, "Yes", RectDef::pinned({0.5f, 0}, {190, 100}, {320, 136}),
                 {.text = "Yes", .color = art::kMint}, extras)
      .onClick()
      .bind(shop, &Qoz_ColorPicker_Init::ConfirmColorModifier);
  extras.ColorPickerConfirmWindow = window;
}

// Needs no shop: the window only informs, and its single button closes it through extras.
void buildAlertWindow(Entity& canvas, QozAdditionalUtilities& extras) {
  Entity& parent = modalParent(canvas, "AlertParent");
  ui::RectTransform& window = windowCard(parent, "ColorPickerAlertwindow",
                                         {0, QozAdditionalUtilities::kPopupClosedY}, {860, 700});
  Entity& card = window.entity();
  // A decoration, so it is kept from catching presses.
  ui::createImage(card, "Heart", RectDef::fromTop(0, 130, {150, 150}), art::heart(150))
      .setRaycastTarget(false);
  ui::createLabel(card, "Title", RectDef::fromTop(0, 270, {740, 80}),
                  {.text = "Not enough hearts", .size = 56, .font = ui::Font::bold()});
  ui::createLabel(card, "Message", RectDef::fromTop(0, 385, {720, 130}),
                  {.text = "Win levels or watch an ad to earn more hearts.",
                   .size = 40,
                   .color = art::kSoftInk,
                   .wrap = true});
  clickingButton(card, "Ok", RectDef::pinned({0.5f, 0}, {0, 100}, {360, 136}), {.text = "OK"},
                 extras)
      .onClick()
      .bind(extras, &QozAdditionalUtilities::OpenCloseAlertWindow, false);
  extras.ColorPickerAlertwindow = window;
}

// Beside the top bar's ink swatch, which shows the colour the shop sells.
void buildShopButton(Entity& canvas, QozAdditionalUtilities& extras) {
  // The same method opens and closes the picker: true here, false on the window's close cross.
  clickingButton(canvas, "ShopButton", RectDef::pinned({0, 1}, {112, -124}, {72, 72}),
                 {.text = "+", .color = art::kBerry, .textSize = 56}, extras)
      .onClick()
      .bind(extras, &QozAdditionalUtilities::OpenColorPicker, true);
}

// The medals in the end screen's medal holder, and the extra rewarded-ad offer, hidden until a
// win asks for it, in its offer holder.
void addWinExtras(const PlayScreens& screens, QozAdditionalUtilities& extras) {
  // Both medals fill the same holder and are left active here, so they overlap until one is
  // switched off through the references in extras.
  ui::Image& gold = ui::createImage(screens.medalHolder, "GoldMedal", RectDef::filling(),
                                    art::goldMedal(kMedalSize));
  ui::Image& silver = ui::createImage(screens.medalHolder, "SilverMedal", RectDef::filling(),
                                      art::silverMedal(kMedalSize));
  gold.setRaycastTarget(false);
  silver.setRaycastTarget(false);
  ui::Button& offer = clickingButton(screens.offerHolder, "ExtraRewardAd",
                                     RectDef::pinned({0.5f, 0.5f}, {}, {560, 110}),
                                     {.text = "Watch an ad for more",
                                      .color = art::kBerry,
                                      .textSize = 38,
                                      .icon = art::heart(52),
                                      .iconSize = 52},
                                     extras);
  // The offer starts the ad through the play screens' manager rather than the shop, after the
  // click sound bound earlier.
  offer.onClick().bind(screens.manager, &GameplayUIManager::WatchRewardedAd);
  offer.entity().setActive(false);
  extras.goldMedal = gold.entity();
  extras.silverMedal = silver.entity();
  extras.xtraRewardAd = offer.entity();
}

}  // namespace

// Call it after AddPlayScreens, whose labels and holders it fills in. The returned component
// belongs to the ShopUI canvas, so the reference is good only as long as that entity lives.
QozAdditionalUtilities& AddShopWindows(platform::World& world, platform::Color defaultPen,
                                       const PlayScreens& screens) {
  // Comes first because the controls below are styled from the theme as they are made.
  ui::setTheme(art::kUiTheme);
  Entity& canvas = ui::createCanvas(world, "ShopUI", kShopSortOrder);
  auto& extras = canvas.addComponent<QozAdditionalUtilities>();
  extras.hintAlertTxt = screens.hintAlertText;
  extras.retryAlertTxt = screens.retryAlertText;
  // The button gets a canvas of its own, since the windows' canvas at 30 would lift it over the
  // end screen.
  buildShopButton(ui::createCanvas(world, "ShopButtonUI", kShopButtonSortOrder), extras);
  Entity& windows = ui::createElement(canvas, "ShopWindows", RectDef::filling());
  // Sits on the parent of all three windows, which stays active while the windows themselves are
  // hidden.
  auto& shop = windows.addComponent<Qoz_ColorPicker_Init>();
  shop.DefaultColor = defaultPen;
  shop.additionalUtilities = extras;
  // The order sets what lies on top: the confirmation and the alert are made after the picker, so
  // they show over it.
  buildPickerWindow(windows, extras, shop, defaultPen);
  buildConfirmWindow(windows, extras, shop);
  buildAlertWindow(windows, extras);
  addWinExtras(screens, extras);
  return extras;
}

}  // namespace scenes
