/*
 * Builds the ink display at the top of the play scene and hands its three changing parts to the
 * ink component, which updates them from then on. The widgets start at the default full tank, so
 * they agree before the first update.
 */
#include "scenes/game_top_bar.h"

#include "platform/core/entity.h"
#include "platform/ui/animator.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/stock_clips.h"
#include "platform/ui/style/shapes.h"
#include "platform/ui/style/theme.h"
#include "playscene/qoz_color_picker_game_scene.h"
#include "scenes/art/palette.h"
#include "scenes/art/ui_theme.h"

namespace scenes {

namespace ui = platform::ui;
using ui::RectDef;

namespace {

constexpr float kBarInset = 36;
constexpr float kBarHeight = 150;
constexpr int kSwatchSize = 72;

}  // namespace

void AddInkBar(platform::World& world, Qoz_ColorPicker_GameScene& ink) {
  ui::setTheme(art::kUiTheme);
  platform::Entity& canvas = ui::createCanvas(world, "GameUI");
  // Stretched between the canvas's sides: the negative width takes the inset off both, so a canvas
  // 1080 wide gives a bar of 1008.
  platform::Entity& bar = ui::createPanel(
      canvas, "TopBar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -kBarInset}, {-2 * kBarInset, kBarHeight}});

  ui::Image& swatch = ui::createImage(
      bar, "InkColor", RectDef::pinned({0, 0.5f}, {36, 0}, {kSwatchSize, kSwatchSize}),
      ui::shapes::disc(kSwatchSize));
  swatch.setRaycastTarget(false);

  // Fills what the swatch and the number leave free. In a bar of 1008 it is 608 wide and runs from
  // 140 to 748, where the number's box begins. It only displays, so it takes no drags.
  ui::Slider& meter =
      ui::createSlider(bar, "InkMeter", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-60, 0}, {-400, 44}},
                       {.maxValue = Qoz_ColorPicker_GameScene::kDefaultInkTank,
                        .value = Qoz_ColorPicker_GameScene::kDefaultInkTank,
                        .interactable = false,
                        .fillColor = art::kSky});

  ui::Label& number = ui::createLabel(
      bar, "InkNumber", RectDef::pinned({1, 0.5f}, {-30, 0}, {230, 80}),
      {.text = Qoz_ColorPicker_GameScene::FormatInk(Qoz_ColorPicker_GameScene::kDefaultInkTank),
       .size = 52,
       .font = ui::Font::bold(),
       .align = ui::TextAlign::MiddleRight});
  // Gives the number a clip that can be played when the ink changes.
  number.entity().addComponent<ui::Animator>().addState(ui::clips::heartIncrease());

  ink.inkColor = swatch;
  ink.inkMeter = meter;
  ink.inkNumber = number;
}

}  // namespace scenes
