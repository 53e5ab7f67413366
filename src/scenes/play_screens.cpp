/*
 * Builds the play scene's interface in code and wires it to one GameplayUIManager. AddPlayScreens
 * creates the manager, then the status canvas, then a higher overlay canvas for the end screen and
 * the alerts. On the way the builders store entities and labels in the manager's fields and bind
 * button clicks to its methods. The hint and retry messages and the end card's two empty holders
 * go back to the caller in PlayScreens.
 */
#include "scenes/play_screens.h"

#include <string>
#include <utility>

#include "gameplay/game_manager.h"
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
#include "playscene/gameplay_ui_manager.h"
#include "playscene/qoz_baut_love_bonus_end_game.h"
#include "playscene/qoz_score_driver.h"
#include "scenes/art/icons.h"
#include "scenes/art/palette.h"
#include "scenes/art/ui_theme.h"
#include "scenes/share_panel.h"

namespace scenes {

namespace ui = platform::ui;
using platform::Entity;
using platform::Vector2;
using ui::RectDef;

namespace {

// Over the ink bar's canvas, and the end screen and alerts over everything of the level.
constexpr int kStatusOrder = 1;
constexpr int kOverlayOrder = 20;

// The status row sits under the ink bar (36 in, 150 tall) on the 1080 x 1920 reference.
constexpr float kInset = 36;
// The ink bar ends at 36 + 150 = 186, and a gap of 20 puts the row at 206.
constexpr float kRowTop = 206;
constexpr float kRowHeight = 110;

// Callers give distances from the corner as positive numbers. The y axis points up, so the top
// distance is negated: the level panel's (36, 206) is pinned at (36, -206).
RectDef topLeft(float left, float top, Vector2 size) {
  return RectDef::pinned({0, 1}, {left, -top}, size);
}

// Moving in from the right edge is negative too, so both distances change sign here: the restart
// button's (36, 206) becomes (-36, -206).
RectDef topRight(float right, float top, Vector2 size) {
  return RectDef::pinned({1, 1}, {-right, -top}, size);
}

// Pictures are decoration, so they are taken out of raycasting and do not catch presses meant for
// what lies beneath them. The scrim has to catch presses, which is why modalLayer calls
// createImage directly instead of this helper.
ui::Image& picture(Entity& parent, std::string name, const RectDef& rect,
                   std::shared_ptr<const platform::Sprite> sprite) {
  ui::Image& image = ui::createImage(parent, std::move(name), rect, std::move(sprite));
  image.setRaycastTarget(false);
  return image;
}

// A counter that swells when its number goes up.
ui::Label& counter(Entity& parent, std::string name, const RectDef& rect, const ui::LabelDef& def) {
  ui::Label& label = ui::createLabel(parent, std::move(name), rect, def);
  label.entity().addComponent<ui::Animator>().addState(ui::clips::heartIncrease());
  return label;
}

// A full-screen layer whose dimmed backdrop keeps presses from the level under it.
Entity& modalLayer(Entity& overlay, std::string name) {
  // The scrim goes in first, so that a card added to the returned layer is a later sibling and
  // draws over it.
  Entity& layer = ui::createElement(overlay, std::move(name), RectDef::filling());
  ui::createImage(layer, "Scrim", RectDef::filling(), nullptr, art::kScrim);
  return layer;
}

// The entity passed in has to carry the ui::Button itself, as the entity of a createButton result
// does; a holder around the button will not do.
void bindClick(Entity& button, GameplayUIManager& manager, void (GameplayUIManager::*operation)()) {
  button.getComponent<ui::Button>()->onClick().bind(manager, operation);
}

// References to parts that live in the world, not copies. The layer goes to the manager's fields,
// while the message label matters only for alerts whose text the caller gets access to.
struct Alert {
  Entity& layer;
  ui::Label& message;
};

// A card that pops in over the dimmed level: a picture, a title, a message and one button.
Alert addAlert(Entity& overlay, std::string name, std::string title, std::string message,
               std::string button, GameplayUIManager& manager, void (GameplayUIManager::*close)()) {
  Entity& layer = modalLayer(overlay, std::move(name));
  Entity& card = ui::createPanel(layer, "Card", RectDef::pinned({0.5f, 0.5f}, {0, 40}, {860, 760}));
  // The two states use the same clips that AddPlayScreens hands the manager as showMenuPanel and
  // hideMenuPanel. Change a clip in one place and the other has to follow.
  auto& animator = card.addComponent<ui::Animator>();
  animator.addState(ui::clips::popIn());
  animator.addState(ui::clips::popOut());
  picture(card, "Heart", RectDef::fromTop(0, 150, {150, 150}), art::heart(150));
  ui::createLabel(card, "Title", RectDef::fromTop(0, 300, {780, 80}),
                  {.text = std::move(title), .size = 62, .font = ui::Font::bold()});
  ui::Label& text = ui::createLabel(
      card, "Message", RectDef::fromTop(0, 440, {740, 170}),
      {.text = std::move(message), .size = 44, .color = art::kSoftInk, .wrap = true});
  Entity& ok = ui::createButton(card, "Close", RectDef::fromTop(0, 640, {420, 130}),
                                {.text = std::move(button), .color = art::kMint})
                   .entity();
  bindClick(ok, manager, close);
  return {layer, text};
}

// The status row: the level, the hearts, the rewarded-ad offer, the hint and the restart.
void addStatusRow(platform::World& world, GameplayUIManager& manager) {
  Entity& canvas = ui::createCanvas(world, "PlayUI", kStatusOrder);
  Entity& level = ui::createPanel(canvas, "Level", topLeft(kInset, kRowTop, {250, kRowHeight}));
  manager.levelText = ui::createLabel(level, "Text", RectDef::filling(12),
                                      {.text = "level", .size = 48, .font = ui::Font::bold()});

  // 306 is the level panel's left edge plus its width and a gap of 20: 36 + 250 + 20.
  Entity& hearts = ui::createPanel(canvas, "Hearts", topLeft(306, kRowTop, {230, kRowHeight}));
  picture(hearts, "Heart", RectDef::pinned({0, 0.5f}, {22, 0}, {76, 76}), art::heart(76));
  manager.heartNumber = counter(
      hearts, "Number", RectDef::pinned({1, 0.5f}, {-24, 0}, {110, 80}),
      {.text = "0", .size = 54, .font = ui::Font::bold(), .align = ui::TextAlign::MiddleRight});

  // Hangs under the hearts panel with the same left edge and width; its top is 206 + 110 + 16 =
  // 332. The offer starts hidden, and the manager keeps the entity so that it can be switched on
  // later.
  Entity& rewarded = ui::createButton(canvas, "WatchRewardedAd",
                                      topLeft(306, kRowTop + kRowHeight + 16, {230, 96}),
                                      {.text = "Free",
                                       .color = art::kBerry,
                                       .textSize = 40,
                                       .icon = art::heart(52),
                                       .iconSize = 52,
                                       .iconColor = {1, 1, 1, 1}})
                         .entity();
  bindClick(rewarded, manager, &GameplayUIManager::WatchRewardedAd);
  rewarded.setActive(false);
  manager.btnWatchRewardedAd = rewarded;

  Entity& restart =
      ui::createButton(canvas, "Restart", topRight(kInset, kRowTop, {210, kRowHeight}),
                       {.text = "Restart", .textSize = 40})
          .entity();
  bindClick(restart, manager, &GameplayUIManager::Retry);
  manager.btnRestart = restart;

  // Counted from the right edge, the restart button covers 36 to 246, so an offset of 36 + 230 =
  // 266 leaves a gap of 20 between the two.
  Entity& hint =
      ui::createButton(canvas, "Hint", topRight(kInset + 230, kRowTop, {170, kRowHeight}),
                       {.text = "Hint", .color = art::kSky, .textSize = 40})
          .entity();
  bindClick(hint, manager, &GameplayUIManager::ShowHint);
  manager.btnHint = hint;
}

// Two empty places on the end card, handed on through PlayScreens. Nothing is put into them here.
struct EndScreen {
  Entity& medalHolder;
  Entity& offerHolder;
};

// The end screen: a cream card over the dimmed level with the score, the best score, the
// hearts won and the ways on; its win and loss variants differ in title and main button.
EndScreen addEndScreen(Entity& overlay, GameplayUIManager& manager) {
  Entity& layer = modalLayer(overlay, "GameEnd");
  Entity& card =
      ui::createPanel(layer, "Card", RectDef::pinned({0.5f, 0.5f}, {0, 80}, {920, 1080}));
  // Beside the faces, clear of the title.
  Entity& medal = ui::createElement(card, "Medal", topRight(40, 230, {170, 170}));

  // Both titles share one rect, so only one of them may be active at a time. The groups set at the
  // end of this function keep each title together with its button.
  Entity& winTitle =
      ui::createLabel(card, "WinTitle", RectDef::fromTop(0, 110, {700, 96}),
                      {.text = "Level complete!", .size = 76, .font = ui::Font::bold()})
          .entity();
  Entity& lossTitle =
      ui::createLabel(
          card, "LossTitle", RectDef::fromTop(0, 110, {700, 96}),
          {.text = "Oh no!", .size = 80, .color = art::kHeart, .font = ui::Font::bold()})
          .entity();
  picture(card, "Kucing", RectDef::fromTop(-120, 290, {220, 220}), art::catFace(220));
  picture(card, "Tikus", RectDef::fromTop(120, 300, {200, 200}), art::mouseFace(200));

  auto& score = card.createChild("ScoreDriver").addComponent<Qoz_Score_Driver>();
  score.ScoreTxt = ui::createLabel(card, "Score", RectDef::fromTop(0, 475, {760, 80}),
                                   {.text = "Score: 0", .size = 60, .font = ui::Font::bold()});
  // Caption and number are aligned towards each other: the caption is right-aligned and ends at
  // -110 + 100 = -10, the number is left-aligned and starts at 100 - 100 = 0, so they read as one
  // line whatever the number's length.
  ui::createLabel(
      card, "BestCaption", RectDef::fromTop(-110, 560, {200, 60}),
      {.text = "Best", .size = 44, .color = art::kSoftInk, .align = ui::TextAlign::MiddleRight});
  auto& best = card.createChild("BestDriver").addComponent<Qoz_Score_Driver>();
  // The same driver class serves both numbers. This flag sets the best score's driver apart; the
  // one for the current score keeps the default.
  best.HiScore = true;
  best.ScoreTxt = ui::createLabel(
      card, "Best", RectDef::fromTop(100, 560, {200, 60}),
      {.text = "0", .size = 48, .font = ui::Font::bold(), .align = ui::TextAlign::MiddleLeft});

  // The radius is half the height of 120, which makes the ends of the panel full half circles.
  Entity& bonusPill = ui::createPanel(card, "Bonus", RectDef::fromTop(0, 700, {480, 120}),
                                      {.color = art::kSand, .radius = 60, .shadow = false});
  picture(bonusPill, "Heart", RectDef::pinned({0, 0.5f}, {30, 0}, {84, 84}), art::heart(84));
  auto& bonus = bonusPill.addComponent<Qoz_BAUT_LoveBonusEndGame>();
  bonus.heartAmtNumber = counter(
      bonusPill, "Number", RectDef::pinned({0, 0.5f}, {130, 0}, {110, 84}),
      {.text = "0", .size = 60, .font = ui::Font::bold(), .align = ui::TextAlign::MiddleLeft});
  ui::createLabel(bonusPill, "Caption", RectDef::pinned({1, 0.5f}, {-34, 0}, {220, 70}),
                  {.text = "hearts won",
                   .size = 38,
                   .color = art::kSoftInk,
                   .align = ui::TextAlign::MiddleRight});

  Entity& home = ui::createButton(card, "Home", RectDef::fromTop(-250, 910, {300, 136}),
                                  {.text = "Home", .color = art::kSky})
                     .entity();
  bindClick(home, manager, &GameplayUIManager::GoToHome);
  // Home spans -400 to -100 from the card's middle and this holder -80 to 400, so the pair is
  // centred with a gap of 20.
  Entity& nextHolder =
      ui::createElement(card, "NextHolder", RectDef::fromTop(160, 910, {480, 136}));
  Entity& next = ui::createButton(nextHolder, "Next", RectDef::filling(),
                                  {.text = "Next level", .color = art::kMint})
                     .entity();
  bindClick(next, manager, &GameplayUIManager::NextLevel);
  // Uses the same rect as NextHolder, so the two main buttons lie on top of each other and must
  // not be active together.
  Entity& retry =
      ui::createButton(card, "Retry", RectDef::fromTop(160, 910, {480, 136}), {.text = "Try again"})
          .entity();
  bindClick(retry, manager, &GameplayUIManager::Retry);
  Entity& offer = ui::createElement(card, "Offer", RectDef::fromTop(0, 1020, {820, 80}));

  // The whole layer is registered, not just the card, so that the scrim comes and goes with it and
  // does not go on blocking the level.
  manager.gameEndUI = {layer};
  // Each group pairs a main button with its title. With one group active and the other not, the
  // same card becomes the win or the loss variant; the score, the bonus and the home button belong
  // to neither group.
  manager.btnNext = {next, winTitle};
  manager.btnRetry = {retry, lossTitle};
  return {medal, offer};
}

}  // namespace

PlayScreens AddPlayScreens(platform::World& world, Inkworks::GameManager& session) {
  // Set before the first control is made, because several panels and buttons below name no colour
  // and leave it to the factory.
  ui::setTheme(art::kUiTheme);
  auto& manager = world.createEntity("GameplayUIManager").addComponent<GameplayUIManager>();
  manager.gameManager = session;
  manager.showMenuPanel = ui::clips::popIn();
  manager.hideMenuPanel = ui::clips::popOut();
  addStatusRow(world, manager);

  Entity& overlay = ui::createCanvas(world, "PlayOverlay", kOverlayOrder);
  // The end screen is added to the overlay before the alerts, so an alert opened on top of it is a
  // later sibling and draws over it.
  EndScreen end = addEndScreen(overlay, manager);
  AddSharePanel(world, manager);
  // The hint and retry messages begin in mid-sentence, and their labels are returned so that the
  // caller can still change the text. The shortage message is complete, and its label is not
  // passed on.
  Alert hint = addAlert(overlay, "HintAlert", "Your hint",
                        "spent on every hint. It shows the way until you start to draw.", "Got it",
                        manager, &GameplayUIManager::HideHintAlert);
  Alert retry = addAlert(overlay, "RetryAlert", "Try again",
                         "spent on every retry. The level starts over with a full tank.", "Got it",
                         manager, &GameplayUIManager::HideRetryAlert);
  // The retry alert is switched off here. The end screen and the other two alerts are still active
  // as far as this function sets them, and are reachable through the manager's fields.
  retry.layer.setActive(false);
  Alert shortage = addAlert(overlay, "HeartShortageAlert", "Not enough hearts",
                            "Win a level to earn more hearts.", "OK", manager,
                            &GameplayUIManager::HideHeartShortageAlert);
  manager.hintAlert = hint.layer;
  manager.retryAlert = retry.layer;
  manager.heartShortageAlert = shortage.layer;
  return {manager, hint.message, retry.message, end.medalHolder, end.offerHolder};
}

}  // namespace scenes
