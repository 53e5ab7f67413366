#include "scenes/tutorial_overlay.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/animation_clip.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/style/shapes.h"
#include "platform/ui/style/theme.h"
#include "playscene/gameplay_ui_manager.h"
#include "playscene/qoz_additional_utilities.h"
#include "playscene/qoz_baut_in_game_tutor_obj.h"
#include "playscene/qoz_baut_in_game_tutor_play.h"
#include "playscene/qoz_color_picker_game_scene.h"
#include "scenes/art/icons.h"
#include "scenes/art/palette.h"
#include "scenes/art/tutorial_art.h"
#include "scenes/art/ui_theme.h"
#include "scenes/first_play_screens.h"
#include "scenes/play_screens.h"

namespace scenes {

namespace ui = platform::ui;
using platform::Entity;
using platform::Vector2;
using ui::RectDef;

namespace {

// Over the level's bars and its end screen and alerts, under the shop window.
constexpr int kTutorialSortOrder = 25;
constexpr float kRingMargin = 18;
constexpr int kRingRadius = 52;
constexpr int kRingThickness = 12;
constexpr std::string_view kPulse = "TutorPulse";

// Where the pointers under the status row hang.
constexpr float kPointerTop = 350;
constexpr float kPointerHeight = 96;

const char* const kFirstText = "Hi! Let me show you how to play. Tap anywhere to begin.";
// One message per step; the last one belongs to the hint tutorial.
const char* const kMessages[] = {
    "Draw a line with your finger. It turns solid and falls: bring the cat and the mouse "
    "together!",
    "Drawing uses ink. The bar shows what is left in your tank, and every level starts with it "
    "full again.",
    "A line went wrong? Restart the level and try another idea with a full tank.",
    "Stuck? The hint button shows you the way, for a few of your hearts.",
};

// The highlight breathes: grows a little and fades, over and over while it is switched on.
std::shared_ptr<const ui::AnimationClip> pulseClip() {
  auto clip = std::make_shared<ui::AnimationClip>(std::string(kPulse), 1.2f);
  clip->animate(ui::ClipProperty::Scale,
                {{0, 1}, {0.6f, 1.06f, ui::Ease::InOutQuad}, {1.2f, 1, ui::Ease::InOutQuad}});
  clip->animate(ui::ClipProperty::Alpha,
                {{0, 1}, {0.6f, 0.45f, ui::Ease::InOutQuad}, {1.2f, 1, ui::Ease::InOutQuad}});
  return clip;
}

// Plays the pulse again each time it ends, while its animator is switched on.
class PulseLoop final : public platform::Component {
 public:
  platform::Ref<ui::Animator> animator;

 private:
  void update() override {
    if (animator && animator->enabled() && !animator->playing()) {
      animator->play(kPulse);
    }
  }
};

ui::Image& picture(Entity& parent, std::string name, const RectDef& rect,
                   std::shared_ptr<const platform::Sprite> sprite) {
  ui::Image& image = ui::createImage(parent, std::move(name), rect, std::move(sprite));
  image.setRaycastTarget(false);
  image.setPreserveAspect(true);
  return image;
}

// An element over the same place as `item`, which sits at the root of a canvas of its own.
Entity& spotOver(Entity& overlay, std::string name, const Entity& item) {
  Entity& spot = ui::createElement(overlay, std::move(name), RectDef{});
  auto* from = item.getComponent<ui::RectTransform>();
  auto* to = spot.getComponent<ui::RectTransform>();
  to->setAnchorMin(from->anchorMin());
  to->setAnchorMax(from->anchorMax());
  to->setPivot(from->pivot());
  to->setAnchoredPosition(from->anchoredPosition());
  to->setSizeDelta(from->sizeDelta());
  return spot;
}

// A pulsing ring around `item`, switched off until its step.
void ringAround(Entity& overlay, const Entity& item, Qoz_BAUT_InGameTutorObj& group) {
  Entity& spot = spotOver(overlay, item.name() + "Spot", item);
  ui::Image& ring =
      ui::createImage(spot, "Ring", RectDef::filling(-kRingMargin), nullptr, art::kTangerine);
  ring.setSlices(art::highlightRing(kRingRadius, kRingThickness));
  ring.setRaycastTarget(false);
  auto& animator = ring.entity().addComponent<ui::Animator>();
  animator.addState(pulseClip());
  ring.entity().addComponent<PulseLoop>().animator = animator;
  group.MyImage.emplace_back(ring);
  group.MyAnimator.emplace_back(animator);
  ring.setEnabled(false);
  animator.setEnabled(false);
}

// A tangerine tag that names the item, hung under the status row.
Entity& pointer(Entity& overlay, std::string name, const RectDef& rect,
                Qoz_BAUT_InGameTutorObj& group) {
  ui::Image& tag = ui::createImage(overlay, std::move(name), rect, nullptr, art::kTangerine);
  tag.setSlices(ui::shapes::rounded(static_cast<int>(kPointerHeight / 2)));
  tag.setRaycastTarget(false);
  group.MyImage.emplace_back(tag);
  tag.setEnabled(false);
  return tag.entity();
}

ui::Label& pointerText(Entity& tag, const RectDef& rect, std::string text,
                       Qoz_BAUT_InGameTutorObj& group) {
  ui::Label& label = ui::createLabel(
      tag, "Text", rect,
      {.text = std::move(text), .size = 42, .color = {1, 1, 1, 1}, .font = ui::Font::bold()});
  group.MyText.emplace_back(label);
  label.setEnabled(false);
  return label;
}

RectDef underRow(float x, float width) {
  return RectDef::pinned({0.5f, 1}, {x, -kPointerTop}, {width, kPointerHeight});
}

// The ink step: the bar's ring, and a tag with the tutorial's own copy of the tank.
Qoz_BAUT_InGameTutorObj& inkGroup(Entity& overlay, Qoz_ColorPicker_GameScene& ink) {
  auto& group = overlay.createChild("InkStep").addComponent<Qoz_BAUT_InGameTutorObj>();
  const Entity& bar = ink.inkMeter->transform().parent()->entity();
  ringAround(overlay, bar, group);
  Entity& tag = pointer(overlay, "InkPointer", underRow(0, 560), group);
  pointerText(tag, RectDef::pinned({0, 0.5f}, {30, 0}, {120, 70}), "Ink", group)
      .setAlignment(ui::TextAlign::MiddleLeft);
  ui::Slider& meter =
      ui::createSlider(tag, "Meter", RectDef::pinned({0, 0.5f}, {150, 0}, {200, 30}),
                       {.maxValue = Qoz_ColorPicker_GameScene::kDefaultInkTank,
                        .value = Qoz_ColorPicker_GameScene::kDefaultInkTank,
                        .interactable = false,
                        .fillColor = art::kSky,
                        .trackColor = {1, 1, 1, 0.85f}});
  for (ui::Image* part : meter.entity().getComponentsInChildren<ui::Image>()) {
    group.MyImage.emplace_back(*part);
    part->setEnabled(false);
  }
  ink.inkMeterTutor = meter;
  ui::Label& number = pointerText(tag, RectDef::pinned({1, 0.5f}, {-28, 0}, {170, 70}), "", group);
  number.setAlignment(ui::TextAlign::MiddleRight);
  ink.inkNumberTutor = number;
  return group;
}

Qoz_BAUT_InGameTutorObj& restartGroup(Entity& overlay, const Entity& restart) {
  auto& group = overlay.createChild("RestartStep").addComponent<Qoz_BAUT_InGameTutorObj>();
  ringAround(overlay, restart, group);
  Entity& tag = pointer(overlay, "RestartPointer", underRow(300, 380), group);
  pointerText(tag, RectDef::filling(10), "Start over", group);
  return group;
}

// The hint tutorial: the hint button's ring and a tag with the player's hearts.
Entity& hintTutor(Entity& overlay, const Entity& hint, GameplayUIManager& screens) {
  Entity& holder = ui::createElement(overlay, "HintTutor", RectDef::filling());
  // A group of its own, switched on for good: the holder shows and hides it whole.
  auto& shown = holder.addComponent<Qoz_BAUT_InGameTutorObj>();
  ringAround(holder, hint, shown);
  Entity& tag = pointer(holder, "HintPointer", underRow(190, 420), shown);
  picture(tag, "Heart", RectDef::pinned({0, 0.5f}, {26, 0}, {64, 64}), art::heart(64));
  ui::Label& hearts = pointerText(tag, RectDef::pinned({0, 0.5f}, {104, 0}, {90, 70}), "", shown);
  hearts.setAlignment(ui::TextAlign::MiddleLeft);
  screens.heartNumberTutor = hearts;
  pointerText(tag, RectDef::pinned({1, 0.5f}, {-28, 0}, {200, 70}), "to spend", shown)
      .setAlignment(ui::TextAlign::MiddleRight);
  shown.ActivateMe();
  return holder;
}

void addOverlay(platform::World& world, const PlayScreens& screens,
                Qoz_ColorPicker_GameScene& ink) {
  Entity& canvas = ui::createCanvas(world, "TutorialUI", kTutorialSortOrder);
  Entity& overlay = ui::createElement(canvas, "InGameTutor", RectDef::filling());
  auto& tutor = overlay.addComponent<Qoz_BAUT_InGameTutorPlay>();

  // Every press lands on the overlay first, so no line is drawn while the tutorial speaks: the
  // button sits on the overlay itself, so a press on the card, its pictures or its "Tap to
  // continue" finds it too, and the clear picture filling the screen catches the rest.
  ui::createImage(overlay, "TapAnywhere", RectDef::filling(), nullptr, {0, 0, 0, 0});
  overlay.addComponent<ui::Button>().onClick().bind(tutor, &Qoz_BAUT_InGameTutorPlay::ClickTutor);

  // Entry 0 belongs to the drawing message, which points at the level itself.
  tutor.TutorObj.emplace_back();
  tutor.TutorObj.emplace_back(inkGroup(overlay, ink));
  tutor.TutorObj.emplace_back(restartGroup(overlay, *screens.manager.btnRestart));
  tutor.HintTutor = hintTutor(overlay, *screens.manager.btnHint, screens.manager);
  for (const char* message : kMessages) {
    tutor.TutorInfosMsg.emplace_back(message);
  }

  // Clear of an ad banner along the bottom edge.
  Entity& card = ui::createPanel(overlay, "Card", RectDef::pinned({0.5f, 0}, {0, 200}, {980, 470}));
  picture(card, "Kucing", RectDef::pinned({0, 1}, {-10, 70}, {170, 170}), art::catFace(170));
  picture(card, "Tikus", RectDef::pinned({1, 1}, {10, 50}, {120, 120}), art::mouseFace(120));
  tutor.TutorInfos =
      ui::createLabel(card, "Message", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 5}, {-120, -250}},
                      {.text = kFirstText, .size = 48, .wrap = true});
  Entity& next =
      ui::createElement(card, "TapToContinue", RectDef::pinned({0.5f, 0}, {0, 40}, {380, 70}));
  picture(next, "Paw", RectDef::pinned({0, 0.5f}, {0, 0}, {56, 56}), art::paw(56))
      .setColor(art::kTangerine);
  ui::createLabel(next, "Text", RectDef::pinned({0, 0.5f}, {72, 0}, {308, 60}),
                  {.text = "Tap to continue",
                   .size = 38,
                   .color = art::kSoftInk,
                   .align = ui::TextAlign::MiddleLeft});
}

}  // namespace

void AddTutorial(platform::World& world, const PlayScreens& screens, Qoz_ColorPicker_GameScene& ink,
                 QozAdditionalUtilities& extras) {
  ui::setTheme(art::kUiTheme);
  extras.tutorPlay = AddTutorialOffer(world);
  if (platform::Engine::current().services().get<TutorialOverlayRun>().included) {
    addOverlay(world, screens, ink);
  }
}

}  // namespace scenes
