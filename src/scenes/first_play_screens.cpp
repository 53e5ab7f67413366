/*
 * Builds the welcome screen and the tutorial offer, each a full-screen layer with a backdrop and a
 * card that pops in. AddFirstPlayScreens puts both on one canvas and hands the offer to the
 * welcome screen's component, while AddTutorialOffer builds the offer alone. Either way the theme
 * is set before the first element is made, and the caller receives the offer's layer, which starts
 * hidden. The buttons do no work here: their clicks are bound to methods of the component on their
 * layer.
 */
#include "scenes/first_play_screens.h"

#include <string>
#include <utility>

#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/stock_clips.h"
#include "platform/ui/style/theme.h"
#include "playscene/qoz_baut_first_play.h"
#include "playscene/qoz_baut_tutor_play.h"
#include "scenes/art/icons.h"
#include "scenes/art/palette.h"
#include "scenes/art/ui_theme.h"

namespace scenes {

namespace ui = platform::ui;
using platform::Entity;
using ui::RectDef;

namespace {

// Over every other canvas of the menu and of the play scene.
constexpr int kFirstPlaySortOrder = 60;

// Pops its card in each time the screen shows.
class PopInOnShow final : public platform::Component {
 public:
  // Empty until popUpCard assigns it, which happens after the component is added; the check in
  // onEnable covers being enabled before that.
  platform::Ref<ui::Animator> card;

 private:
  void onEnable() override {
    if (card) {
      // Played by name, which has to match a state of the card's animator. popUpCard adds that
      // state from the same clip, so the two agree.
      card->play(ui::clips::popIn()->name());
    }
  }
};

// A purely decorative image: it ignores presses, so they reach whatever lies beneath it, and it
// keeps its proportions when the rect has a different shape.
ui::Image& picture(Entity& parent, std::string name, const RectDef& rect,
                   std::shared_ptr<const platform::Sprite> sprite) {
  ui::Image& image = ui::createImage(parent, std::move(name), rect, std::move(sprite));
  image.setRaycastTarget(false);
  image.setPreserveAspect(true);
  return image;
}

// A full-screen layer whose backdrop takes every press, so nothing under it is touched or
// drawn on while it is up.
Entity& modalLayer(Entity& canvas, std::string name, platform::Color backdrop) {
  Entity& layer = ui::createElement(canvas, std::move(name), RectDef::filling());
  // The button has no click handler; it is there only to catch presses. The backdrop is made
  // before the card, so the card lies over it and its own buttons still get theirs.
  ui::createImage(layer, "Backdrop", RectDef::filling(), nullptr, backdrop)
      .entity()
      .addComponent<ui::Button>();
  return layer;
}

// The layer's card, which pops in whenever the layer shows.
Entity& popUpCard(Entity& layer, const RectDef& rect) {
  Entity& card = ui::createPanel(layer, "Card", rect);
  auto& animator = card.addComponent<ui::Animator>();
  animator.addState(ui::clips::popIn());
  // This sits on the layer rather than the card because the layer is what gets switched on and
  // off.
  layer.addComponent<PopInOnShow>().card = animator;
  return card;
}

// Builds the offer and returns its component, which lives on the layer itself, so entity() on the
// result gives the layer to show or hide.
Qoz_BAUT_TutorPlay& addOffer(Entity& canvas) {
  Entity& layer = modalLayer(canvas, "TutorPlay", art::kScrim);
  Entity& card = popUpCard(layer, RectDef::pinned({0.5f, 0.5f}, {0, 0}, {900, 1080}));
  auto& offer = layer.addComponent<Qoz_BAUT_TutorPlay>();

  // A radius of 100 on a 200 by 200 panel makes a full circle.
  Entity& badge = ui::createPanel(card, "Badge", RectDef::fromTop(0, 150, {200, 200}),
                                  {.color = art::kSand, .radius = 100, .shadow = false});
  // A margin of 40 on each side leaves 200 - 80 = 120, the size the paw is painted at.
  picture(badge, "Paw", RectDef::filling(40), art::paw(120)).setColor(art::kTangerine);
  ui::createLabel(card, "Title", RectDef::fromTop(0, 330, {800, 100}),
                  {.text = "New here?", .size = 76, .font = ui::Font::bold()});
  ui::createLabel(card, "Message", RectDef::fromTop(0, 490, {760, 200}),
                  {.text = "A short tutorial in level 1 shows you how to draw, how ink works "
                           "and where to find a hint.",
                   .size = 46,
                   .color = art::kSoftInk,
                   .wrap = true});
  ui::createButton(card, "PlayTutor", RectDef::fromTop(0, 720, {640, 150}),
                   {.text = "Play the tutorial", .color = art::kMint, .textSize = 56})
      .onClick()
      .bind(offer, &Qoz_BAUT_TutorPlay::PlayTutor);
  ui::createButton(card, "CloseMe", RectDef::fromTop(0, 910, {440, 120}),
                   {.text = "No thanks", .color = art::kSand, .textColor = art::kInk})
      .onClick()
      .bind(offer, &Qoz_BAUT_TutorPlay::CloseMe);
  // Hidden only once it is fully built. Whoever wants the offer seen has to activate the layer.
  layer.setActive(false);
  return offer;
}

// Unlike addOffer, this leaves its layer active, so the welcome screen is the one of the two that
// is up at first.
void addFirstPlay(Entity& canvas, Qoz_BAUT_TutorPlay& offer) {
  Entity& layer = modalLayer(canvas, "FirstPlay", art::kPaper);
  auto& firstPlay = layer.addComponent<Qoz_BAUT_FirstPlay>();
  // The link by which the welcome screen can reach the offer, which is why the offer has to exist
  // first.
  firstPlay.TutorPlay = offer;
  Entity& card = popUpCard(layer, RectDef::pinned({0.5f, 0.5f}, {0, 0}, {920, 1400}));

  // Bound to the same method as the start button below, so both ways out of the screen behave
  // alike.
  ui::createButton(card, "Close", RectDef::pinned({1, 1}, {-36, -36}, {120, 120}),
                   {.color = art::kSand, .icon = art::closeCross(56), .iconColor = art::kInk})
      .onClick()
      .bind(firstPlay, &Qoz_BAUT_FirstPlay::CloseFirstPlayScreen);
  ui::createLabel(card, "Hello", RectDef::fromTop(0, 150, {800, 80}),
                  {.text = "Welcome to", .size = 56, .color = art::kSoftInk});
  ui::createLabel(card, "Title", RectDef::fromTop(0, 250, {820, 130}),
                  {.text = "Inkworks", .size = 120, .font = ui::Font::bold()});

  // The vertical positions on the card are centres: at 600 with a height of 440 the stage spans
  // 380 to 820, and the message at 930 with a height of 200 begins at 830. Changing one height
  // means checking its neighbours.
  Entity& stage = ui::createPanel(card, "Stage", RectDef::fromTop(0, 600, {760, 440}),
                                  {.color = art::kSand, .radius = 60, .shadow = false});
  picture(stage, "Kucing", RectDef::pinned({0.5f, 0.5f}, {-170, 20}, {300, 300}),
          art::catFace(300));
  picture(stage, "Tikus", RectDef::pinned({0.5f, 0.5f}, {190, -20}, {220, 220}),
          art::mouseFace(220));
  // Across the stage the heart spans -35 to 75 from the middle and the cat's picture ends at -20,
  // so their rects overlap by 15. Being added last, the heart lies on top.
  picture(stage, "Heart", RectDef::pinned({0.5f, 0.5f}, {20, 140}, {110, 110}), art::heart(110));

  ui::createLabel(card, "Message", RectDef::fromTop(0, 930, {780, 200}),
                  {.text = "Draw lines with your finger. They fall, roll and tumble: "
                           "bring the cat and the mouse together!",
                   .size = 46,
                   .color = art::kSoftInk,
                   .wrap = true});
  ui::createButton(card, "Start", RectDef::fromTop(0, 1200, {560, 160}),
                   {.text = "Let's go!", .color = art::kTangerine, .textSize = 62})
      .onClick()
      .bind(firstPlay, &Qoz_BAUT_FirstPlay::CloseFirstPlayScreen);
}

}  // namespace

// Returns the offer's layer, not the welcome screen's, so the caller can show the offer later.
Entity& AddFirstPlayScreens(platform::World& world) {
  ui::setTheme(art::kUiTheme);
  Entity& canvas = ui::createCanvas(world, "FirstPlayUI", kFirstPlaySortOrder);
  // The offer first, so that the first-play screen lies over it.
  Qoz_BAUT_TutorPlay& offer = addOffer(canvas);
  addFirstPlay(canvas, offer);
  return offer.entity();
}

// For a scene that needs the offer without the welcome screen. The offer comes back hidden here
// too, and nothing on this canvas shows it.
Entity& AddTutorialOffer(platform::World& world) {
  ui::setTheme(art::kUiTheme);
  Entity& canvas = ui::createCanvas(world, "TutorPlayUI", kFirstPlaySortOrder);
  return addOffer(canvas).entity();
}

}  // namespace scenes
