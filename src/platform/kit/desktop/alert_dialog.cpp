/*
 * Builds a modal alert out of UI elements and carries the pressed button back to the shared Alert.
 * open() lays out a scrim and a card on their own canvas, sizes the card to its message and starts
 * the entry animations. Each button is bound to choose() with its index, which starts the closing
 * sequence and reports the answer; the sequence plays the exit animations and then destroys the
 * canvas entity with the dialog on it.
 */
#include "platform/kit/desktop/alert_dialog.h"

#include <algorithm>

#include "platform/core/entity.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "platform/ui/stock_clips.h"

namespace platform::kit {
namespace {

using ui::RectDef;

constexpr float kCardWidth = 880;
constexpr float kPadding = 56;
constexpr float kTitleHeight = 84;
constexpr float kTitleSize = 58;
constexpr float kMessageSize = 42;
constexpr float kMinMessageHeight = 60;
constexpr float kGap = 36;
constexpr float kButtonHeight = 132;
constexpr float kButtonGap = 32;

// Takes every press on the dialog that misses its buttons (the scrim, the card, the text), so
// that nothing under a modal alert hears it.
class ModalBlocker final : public Component, public ui::PointerHandler {
 public:
  bool acceptsPointer() const override { return isActiveAndEnabled(); }
};

std::shared_ptr<const ui::AnimationClip> scrimClip(const char* name, float from, float to) {
  auto clip = std::make_shared<ui::AnimationClip>(name, 0.2f);
  clip->animate(ui::ClipProperty::Alpha, {{0, from}, {0.2f, to, ui::Ease::OutQuad}});
  return clip;
}

// Built once and shared by every dialog. The animator is told what to play by name, so the clip
// has to be added as a state before its name is played.
const std::shared_ptr<const ui::AnimationClip>& scrimIn() {
  static const auto clip = scrimClip("ScrimIn", 0, 1);
  return clip;
}

const std::shared_ptr<const ui::AnimationClip>& scrimOut() {
  static const auto clip = scrimClip("ScrimOut", 1, 0);
  return clip;
}

void addButtons(Entity& card, AlertDialog& dialog, const std::vector<std::string>& captions) {
  float count = static_cast<float>(captions.size());
  // The padding and the gaps come off the card first and the buttons share the rest: two get (880
  // - 112 - 32) / 2 = 368 each, at x 56 and 456; a single one gets 768.
  float width = (kCardWidth - 2 * kPadding - (count - 1) * kButtonGap) / count;
  for (size_t i = 0; i < captions.size(); ++i) {
    float x = kPadding + static_cast<float>(i) * (width + kButtonGap);
    ui::Button& button = ui::createButton(
        card, "Button" + std::to_string(i),
        RectDef::pinned({0, 0}, {x, kPadding}, {width, kButtonHeight}),
        {.text = captions[i], .color = i == 0 ? ui::theme().button : ui::theme().secondButton});
    button.onClick().bind(dialog, &AlertDialog::choose, static_cast<int>(i));
  }
}

}  // namespace

AlertDialog& AlertDialog::open(World& world, std::shared_ptr<Alert> alert,
                               const AlertContent& content) {
  Entity& canvas = ui::createCanvas(world, "Alert", kSortOrder);
  canvas.keepAcrossLoads();
  auto& dialog = canvas.addComponent<AlertDialog>();
  canvas.addComponent<ModalBlocker>();
  dialog.alert_ = std::move(alert);

  ui::Image& scrim =
      ui::createImage(canvas, "Scrim", RectDef::filling(), nullptr, ui::theme().scrim);
  auto& scrimAnimator = scrim.entity().addComponent<ui::Animator>();
  scrimAnimator.addState(scrimIn());
  scrimAnimator.addState(scrimOut());

  float messageWidth = kCardWidth - 2 * kPadding;
  // Measured at the size and wrap width the message label gets below, so the card grows with the
  // text; short messages still take the minimum height.
  float messageHeight =
      std::max(ui::textSize(content.message, ui::Font::regular(), kMessageSize, messageWidth).y,
               kMinMessageHeight);
  // Padding, title, gap, message, gap, buttons, padding: a message of the minimum height gives 56
  // + 84 + 36 + 60 + 36 + 132 + 56 = 460.
  float height = kPadding + kTitleHeight + kGap + messageHeight + kGap + kButtonHeight + kPadding;
  Entity& card =
      ui::createPanel(canvas, "Card", RectDef::pinned({0.5f, 0.5f}, {}, {kCardWidth, height}));
  auto& cardAnimator = card.addComponent<ui::Animator>();
  cardAnimator.addState(ui::clips::popIn());
  cardAnimator.addState(ui::clips::popOut());

  ui::createLabel(card, "Title",
                  RectDef::pinned({0.5f, 1}, {0, -kPadding}, {messageWidth, kTitleHeight}),
                  {.text = content.title, .size = kTitleSize, .font = ui::Font::bold()});
  ui::createLabel(card, "Message",
                  RectDef::pinned({0.5f, 1}, {0, -(kPadding + kTitleHeight + kGap)},
                                  {messageWidth, messageHeight}),
                  {.text = content.message,
                   .size = kMessageSize,
                   .color = ui::theme().quietText,
                   .align = ui::TextAlign::TopCenter,
                   .wrap = true});
  addButtons(card, dialog, content.buttons);

  dialog.scrim_ = Ref<ui::Animator>(&scrimAnimator);
  dialog.card_ = Ref<ui::Animator>(&cardAnimator);
  scrimAnimator.play(scrimIn()->name());
  cardAnimator.play(ui::clips::popIn()->name());
  return dialog;
}

void AlertDialog::choose(int buttonIndex) {
  // The buttons are still there while the card pops away, so a second press can arrive; the first
  // one stands.
  if (closing_) {
    return;
  }
  closing_ = true;
  startSequence(CRClose());
  // Reported last, since this may run the handler at once: by then the dialog is already marked as
  // closing and its sequence started.
  alert_->report(buttonIndex);
}

Sequence AlertDialog::CRClose() {
  float length = ui::clips::popOut()->length();
  if (ui::Animator* card = card_.get()) {
    card->play(ui::clips::popOut()->name());
  }
  if (ui::Animator* scrim = scrim_.get()) {
    scrim->play(scrimOut()->name());
  }
  // The wait follows the card's clip, not the scrim's 0.2 second fade; destroying the entity
  // earlier would cut the card's exit short.
  co_await wait(length);
  world().destroy(entity());
}

}  // namespace platform::kit
