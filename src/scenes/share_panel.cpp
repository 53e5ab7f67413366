#include "scenes/share_panel.h"

#include <string>

#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/style/shapes.h"
#include "playscene/gameplay_ui_manager.h"
#include "scenes/art/palette.h"
#include "services/share_ui_controller.h"

namespace scenes {

namespace ui = platform::ui;
using Inkworks::ImageFormat;
using Inkworks::ShareUIController;
using platform::Entity;
using ui::RectDef;

namespace {

// Over the end screen (the play overlay, 20), under the kit's alerts.
constexpr int kShareOrder = 21;

// The card lies under the end screen's card, on the 1080 x 1920 reference.
constexpr float kCardWidth = 920;
constexpr float kCardHeight = 420;
constexpr float kCardBottom = 48;
constexpr float kPadding = 36;
// The preview keeps this height; its width follows the picture (a portrait screen at first).
constexpr float kPreviewHeight = kCardHeight - 2 * kPadding;
constexpr float kPreviewWidth = kPreviewHeight * 9 / 16;
constexpr float kColumnLeft = kPadding + kPreviewWidth + kPadding + 24;
constexpr float kColumnWidth = kCardWidth - kColumnLeft - kPadding;
constexpr float kTitleHeight = 70;
constexpr float kButtonHeight = 110;
constexpr float kShareHeight = 126;
constexpr float kGap = 20;

// A light veil over the screen behind the card while the GIF is made and sent; it takes every press.
Entity& addBlocker(Entity& canvas) {
  ui::Image& veil = ui::createImage(canvas, "Modal", RectDef::filling(), nullptr,
                                    {art::kScrim.r, art::kScrim.g, art::kScrim.b, 0.18f});
  return veil.entity();
}

// The preview frame: a sand mat with the picture or the clip on it, and their notices.
void addPreview(Entity& card, ShareUIController& panel) {
  Entity& frame =
      ui::createElement(card, "Container",
                        RectDef::pinned({0, 0.5f}, {kPadding, 0}, {kPreviewWidth, kPreviewHeight}));
  ui::Image& mat = ui::createImage(frame, "Mat", RectDef::filling(-8), nullptr, art::kSand);
  mat.setSlices(ui::shapes::rounded(24));
  mat.setRaycastTarget(false);
  ui::Image& picture = ui::createImage(frame, "Picture", RectDef::pinned({0.5f, 0.5f}, {}, {}));
  picture.setRaycastTarget(false);
  Entity& clip = ui::createElement(frame, "Clip", RectDef::pinned({0.5f, 0.5f}, {}, {}));
  clip.addComponent<ui::Image>().setRaycastTarget(false);
  const ui::LabelDef notice{.size = 34, .color = art::kSoftInk, .wrap = true};
  ui::Label& noImage = ui::createLabel(frame, "NoImage", RectDef::filling(12), notice);
  noImage.setText("No picture of this game");
  ui::Label& noClip = ui::createLabel(frame, "NoClip", RectDef::filling(12), notice);
  noClip.setText("No clip of this game");

  Entity& giphy = ui::createPanel(frame, "Giphy", RectDef::pinned({0.5f, 0}, {0, 14}, {150, 52}),
                                  {.color = art::kInk, .radius = 26, .shadow = false});
  ui::createLabel(giphy, "Text", RectDef::filling(),
                  {.text = "GIPHY", .size = 30, .color = art::kCard, .font = ui::Font::bold()});

  panel.container = frame;
  panel.staticImage = picture;
  panel.clipPlayer = clip;
  panel.noImageMsg = noImage.entity();
  panel.noClipMsg = noClip.entity();
  panel.giphyPanel = giphy;
}

// The format switch (two halves, the chosen one lit) and the share button.
void addToolbar(Entity& column, ShareUIController& panel) {
  Entity& toolbar = ui::createElement(column, "Toolbar", RectDef::filling());
  const float half = (kColumnWidth - kGap) / 2;
  const float switchTop = kTitleHeight + kGap;
  ui::Button& png = ui::createButton(
      toolbar, "Png", RectDef::pinned({0, 1}, {0, -switchTop}, {half, kButtonHeight}),
      {.text = "PNG", .textSize = 44});
  png.onClick().bind(panel, &ShareUIController::SelectFormat, ImageFormat::PNG);
  ui::Button& gif = ui::createButton(
      toolbar, "Gif", RectDef::pinned({1, 1}, {0, -switchTop}, {half, kButtonHeight}),
      {.text = "GIF", .textSize = 44});
  gif.onClick().bind(panel, &ShareUIController::SelectFormat, ImageFormat::GIF);
  ui::Button& share = ui::createButton(
      toolbar, "Share", RectDef::pinned({0.5f, 0}, {0, 0}, {kColumnWidth, kShareHeight}),
      {.text = "Share", .color = art::kTangerine, .textSize = 50});
  share.onClick().bind(panel, &ShareUIController::Share);

  panel.toolbar = toolbar;
  panel.pngButton = png.entity();
  panel.gifButton = gif.entity();
  panel.buttonEnableColor = art::kSky;
  panel.buttonDisableColor = platform::Color::fromBytes(206, 190, 172);
}

// What replaces the toolbar while the GIF is made and sent: the step, and a bar of its progress.
void addStatusbar(Entity& column, ShareUIController& panel) {
  Entity& status = ui::createElement(column, "Statusbar", RectDef::filling());
  ui::Label& text = ui::createLabel(
      status, "Text", RectDef::pinned({0.5f, 0.5f}, {0, 40}, {kColumnWidth, 70}),
      {.text = panel.gifExportingText, .size = 42, .color = art::kInk, .font = ui::Font::bold()});
  ui::Image& track =
      ui::createImage(status, "Track", RectDef::pinned({0.5f, 0.5f}, {0, -50}, {kColumnWidth, 44}),
                      nullptr, art::kSand);
  track.setSlices(ui::shapes::rounded(22));
  ui::Image& fill =
      ui::createImage(track.entity(), "Fill", RectDef::filling(), nullptr, art::kMint);
  fill.setSlices(ui::shapes::rounded(22));
  fill.setFillAmount(0);
  panel.statusbar = status;
  panel.statusText = text;
  panel.progressBar = fill;
}

}  // namespace

void AddSharePanel(platform::World& world, GameplayUIManager& screens) {
  Entity& canvas = ui::createCanvas(world, "ShareUI", kShareOrder);
  // Made inactive, so that the controller wakes with its references set, when first shown.
  canvas.setActive(false);
  auto& panel = canvas.addComponent<ShareUIController>();
  panel.scaleMode = Inkworks::ScaleMode::AutoWidth;
  // Under the card, whose toolbar is hidden while the blocker is up: the progress stays bright.
  panel.modal = addBlocker(canvas);

  Entity& card = ui::createPanel(
      canvas, "Card", RectDef::pinned({0.5f, 0}, {0, kCardBottom}, {kCardWidth, kCardHeight}),
      {.color = art::kCard});
  addPreview(card, panel);
  Entity& column = ui::createElement(
      card, "Column",
      RectDef::pinned({0, 0.5f}, {kColumnLeft, 0}, {kColumnWidth, kCardHeight - 2 * kPadding}));
  ui::createLabel(
      column, "Title", RectDef::pinned({0.5f, 1}, {0, 0}, {kColumnWidth, kTitleHeight}),
      {.text = "Share your solution", .size = 46, .color = art::kInk, .font = ui::Font::bold()});
  addToolbar(column, panel);
  addStatusbar(column, panel);

  screens.shareUI = canvas;
  screens.shareUIController = panel;
}

}  // namespace scenes
