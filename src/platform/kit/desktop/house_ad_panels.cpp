/*
 * Shows house ads in two forms: a full-screen card with a countdown, and a banner strip that
 * rotates through its ads. HouseAdPanel::open builds the card, update() runs the countdown and
 * changes the button at its end, and close() destroys the card and tells onClosed_ whether the
 * time had run out. HouseBanner::show replaces a banner already up, build() lays out the elements
 * and showAd() fills them, first from build() and later from update(). Both count unscaled time,
 * so they go on while game time is stopped.
 */
#include "platform/kit/desktop/house_ad_panels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/entity.h"
#include "platform/core/time.h"
#include "platform/ui/animator.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "platform/ui/stock_clips.h"

namespace platform::kit {
namespace {

using ui::RectDef;

constexpr Vector2 kCardSize{940, 1480};
constexpr float kInset = 48;
constexpr Vector2 kArtSize{kCardSize.x - 2 * kInset, 760};
constexpr float kArtTop = 150;
constexpr float kMaxPicture = 400;
constexpr float kTitleSize = 76;
constexpr float kLineSize = 44;
constexpr Vector2 kCloseSize{560, 140};

constexpr float kBannerHeight = 168;
constexpr float kCornerBannerWidth = 720;
constexpr float kBannerPicture = 132;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kTagText{1, 1, 1, 0.85f};

// Takes every press on a full-screen ad that misses its button, so the game under it hears
// nothing while it is up.
class ModalBlocker final : public Component, public ui::PointerHandler {
 public:
  bool acceptsPointer() const override { return isActiveAndEnabled(); }
};

// Lays `pictures` side by side across the middle of `area`, each as large as fits.
void addPictures(Entity& area, Vector2 size,
                 const std::vector<std::shared_ptr<const Sprite>>& all) {
  // Leaves early because the count divides the width below.
  if (all.empty()) {
    return;
  }
  const float count = static_cast<float>(all.size());
  // The smallest of three limits wins. In the 844 x 760 art, one picture gets the full 400, while
  // three get (844 - 48) / 3 = 265.3 each.
  const float side = std::min({kMaxPicture, (size.x - kInset) / count, size.y - 2 * kInset});
  const float step = (size.x - kInset) / count;
  for (size_t i = 0; i < all.size(); ++i) {
    // Centres the row on 0: three pictures with a step of 265.3 stand at -265.3, 0 and 265.3.
    const float x = -((count - 1) * step) / 2 + static_cast<float>(i) * step;
    ui::Image& picture =
        ui::createImage(area, "Picture" + std::to_string(i),
                        RectDef::pinned({0.5f, 0.5f}, {x, 0}, {side, side}), all[i]);
    picture.setPreserveAspect(true);
  }
}

std::string countdownText(HouseAdPanel::Kind kind, float remaining) {
  // Rounding up keeps a 1 on show until the time is really out: 4.2 reads 5 and 0.2 reads 1.
  const int seconds = static_cast<int>(std::ceil(remaining));
  if (kind == HouseAdPanel::Kind::Interstitial) {
    return remaining > 0 ? "Close in " + std::to_string(seconds) : "";
  }
  return remaining > 0 ? "Reward in " + std::to_string(seconds) : "Reward earned!";
}

RectDef bannerRect(BannerPosition position) {
  switch (position) {
    case BannerPosition::Top:
      // The anchors span both side edges, so a width of 0 here means the parent's full width; the
      // corner banners have a fixed one.
      return {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, kBannerHeight}};
    case BannerPosition::TopLeft:
      return RectDef::pinned({0, 1}, {}, {kCornerBannerWidth, kBannerHeight});
    case BannerPosition::TopRight:
      return RectDef::pinned({1, 1}, {}, {kCornerBannerWidth, kBannerHeight});
    case BannerPosition::BottomLeft:
      return RectDef::pinned({0, 0}, {}, {kCornerBannerWidth, kBannerHeight});
    case BannerPosition::BottomRight:
      return RectDef::pinned({1, 0}, {}, {kCornerBannerWidth, kBannerHeight});
    case BannerPosition::Bottom:
      // Bottom shares the return after the switch, which also answers a value outside the enum.
      break;
  }
  return {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, kBannerHeight}};
}

// show() finds a banner already up by this name, so the canvas must be created with the same one.
constexpr std::string_view kBannerCanvas = "HouseBanner";

}  // namespace

HouseAdPanel& HouseAdPanel::open(World& world, Kind kind, const HouseAd& ad, Closed onClosed) {
  Entity& canvas = ui::createCanvas(world, "HouseAd", kFullScreenAdSortOrder);
  canvas.keepAcrossLoads();
  canvas.addComponent<ModalBlocker>();
  auto& panel = canvas.addComponent<HouseAdPanel>();
  panel.kind_ = kind;
  panel.remaining_ = kind == Kind::Interstitial ? kInterstitialSeconds : kRewardedAdSeconds;
  panel.onClosed_ = std::move(onClosed);

  ui::createImage(canvas, "Scrim", RectDef::filling(), nullptr, ui::theme().scrim);
  Entity& card = ui::createPanel(canvas, "Card", RectDef::pinned({0.5f, 0.5f}, {}, kCardSize));
  auto& animator = card.addComponent<ui::Animator>();
  animator.addState(ui::clips::popIn());
  animator.play(ui::clips::popIn()->name());

  ui::createLabel(card, "Tag", RectDef::pinned({0, 1}, {kInset, -kInset}, {160, 60}),
                  {.text = "AD",
                   .size = 36,
                   .color = ui::theme().quietText,
                   .font = ui::Font::bold(),
                   .align = ui::TextAlign::MiddleLeft});
  panel.countdown_ = Ref<ui::Label>(&ui::createLabel(
      card, "Countdown", RectDef::pinned({1, 1}, {-kInset, -kInset}, {420, 60}),
      {.size = 40, .color = ui::theme().quietText, .align = ui::TextAlign::MiddleRight}));

  // The art's centre lies at 150 + 760 / 2 = 530, which puts its top edge at kArtTop.
  Entity& art =
      ui::createPanel(card, "Art", RectDef::fromTop(0, kArtTop + kArtSize.y / 2, kArtSize),
                      {.color = ad.accent, .radius = 36, .shadow = false});
  addPictures(art, kArtSize, ad.pictures);

  const float textWidth = kCardSize.x - 2 * kInset;
  // 150 + 760 + 110 = 1020, so the title is centred 110 below the art's lower edge and the line
  // follows at 1150.
  const float titleTop = kArtTop + kArtSize.y + 110;
  ui::createLabel(card, "Title", RectDef::fromTop(0, titleTop, {textWidth, 100}),
                  {.text = ad.title, .size = kTitleSize, .font = ui::Font::bold()});
  ui::createLabel(card, "Line", RectDef::fromTop(0, titleTop + 130, {textWidth, 140}),
                  {.text = ad.line,
                   .size = kLineSize,
                   .color = ui::theme().quietText,
                   .align = ui::TextAlign::TopCenter,
                   .wrap = true});

  // A rewarded ad can be skipped from the start; pressed before the countdown ends, the button
  // makes close() report false.
  ui::Button& close = ui::createButton(
      card, "Close", RectDef::pinned({0.5f, 0}, {0, kInset + 12}, kCloseSize),
      {.text = kind == Kind::Rewarded ? "Skip" : "Close",
       .color = kind == Kind::Rewarded ? ui::theme().secondButton : ui::theme().button});
  close.onClick().bind(panel, &HouseAdPanel::close);
  panel.closeButton_ = Ref<ui::Button>(&close);
  // The caption is found by its child name. Without such a child closeCaption_ stays empty, and
  // update() leaves the text alone.
  if (Transform* caption = close.entity().transform().find("Text")) {
    panel.closeCaption_ = Ref<ui::Label>(caption->entity().getComponent<ui::Label>());
  }
  // An interstitial's way out appears with the end of its countdown.
  close.entity().setActive(kind == Kind::Rewarded);
  panel.showCountdown();
  return panel;
}

void HouseAdPanel::update() {
  // After the countdown has reached 0 this returns on each frame, so the change of the button
  // below happens once.
  if (closed_ || remaining_ <= 0) {
    return;
  }
  // The floor makes the end exact: with 0.01 s left, a frame of 0.016 s gives 0, which close()
  // reads as run out.
  remaining_ = std::max(0.0f, remaining_ - Time::unscaledDeltaTime());
  showCountdown();
  if (remaining_ > 0) {
    return;
  }
  ui::Button* close = closeButton_.get();
  if (close == nullptr) {
    return;
  }
  close->entity().setActive(true);
  if (kind_ == Kind::Rewarded) {
    // Earned: the way out becomes the main button.
    if (ui::Label* caption = closeCaption_.get()) {
      caption->setText("Collect");
    }
    if (ui::Graphic* face = close->targetGraphic()) {
      face->setColor(ui::theme().button);
    }
  }
}

void HouseAdPanel::showCountdown() {
  if (ui::Label* countdown = countdown_.get()) {
    countdown->setText(countdownText(kind_, remaining_));
  }
}

void HouseAdPanel::close() {
  // A further press before the entity is gone must not call onClosed_ again.
  if (closed_) {
    return;
  }
  closed_ = true;
  world().destroy(entity());
  if (onClosed_) {
    // For a rewarded ad true means the reward was earned, and an early Skip gives false.
    onClosed_(remaining_ <= 0);
  }
}

HouseBanner& HouseBanner::show(World& world, BannerPosition position, std::vector<HouseAd> ads) {
  if (Entity* up = world.find(kBannerCanvas)) {
    // Removed at once, so that the name is free when the new canvas takes it. A HouseBanner
    // reference from an earlier show() must not be used after this.
    world.destroyImmediate(*up);
  }
  Entity& canvas = ui::createCanvas(world, std::string(kBannerCanvas), kBannerSortOrder);
  canvas.keepAcrossLoads();
  auto& banner = canvas.addComponent<HouseBanner>();
  banner.ads_ = std::move(ads);
  // ads_ has to be set by now: build() ends with showAd(0), which reads it.
  banner.build(position);
  return banner;
}

void HouseBanner::build(BannerPosition position) {
  Entity& strip = ui::createElement(entity(), "Strip", bannerRect(position));
  ui::createImage(strip, "Face", RectDef::filling(), nullptr, ui::theme().button);
  ui::createImage(strip, "Picture",
                  RectDef::pinned({0, 0.5f}, {24, 0}, {kBannerPicture, kBannerPicture}))
      .setPreserveAspect(true);
  // Margin, picture and gap: 24 + 132 + 24 = 180. The title and line below give up that much width
  // plus 24 on the right.
  const float textLeft = 24 + kBannerPicture + 24;
  ui::createLabel(
      strip, "Title", {{0, 0.5f}, {1, 1}, {0, 0.5f}, {textLeft, -8}, {-textLeft - 24, -24}},
      {.size = 48, .color = kWhite, .font = ui::Font::bold(), .align = ui::TextAlign::BottomLeft});
  ui::createLabel(strip, "Line",
                  {{0, 0}, {1, 0.5f}, {0, 0.5f}, {textLeft, 8}, {-textLeft - 24, -24}},
                  {.size = 34, .color = kWhite, .align = ui::TextAlign::TopLeft});
  ui::createLabel(strip, "Tag", RectDef::pinned({1, 1}, {-16, -10}, {80, 40}),
                  {.text = "AD",
                   .size = 26,
                   .color = kTagText,
                   .font = ui::Font::bold(),
                   .align = ui::TextAlign::TopRight});
  showAd(0);
}

// Finds its elements by the names build() gave them, so a rename has to be made in both places.
void HouseBanner::showAd(size_t index) {
  shown_ = index;
  shownFor_ = 0;
  // With no ads the strip stays up as build() left it, without title or line.
  if (ads_.empty()) {
    return;
  }
  const HouseAd& ad = ads_[index % ads_.size()];
  Transform& strip = *entity().transform().find("Strip");
  strip.find("Face")->entity().getComponent<ui::Image>()->setColor(ad.accent);
  ui::Image& picture = *strip.find("Picture")->entity().getComponent<ui::Image>();
  picture.setSprite(ad.pictures.empty() ? nullptr : ad.pictures.front());
  // An ad without pictures hides the element, and the next one that has some shows it again.
  picture.entity().setActive(!ad.pictures.empty());
  strip.find("Title")->entity().getComponent<ui::Label>()->setText(ad.title);
  strip.find("Line")->entity().getComponent<ui::Label>()->setText(ad.line);
}

void HouseBanner::update() {
  shownFor_ += Time::unscaledDeltaTime();
  // A lone ad stays as it is. With three, index 2 is followed by (2 + 1) % 3 = 0, and showAd
  // restarts the timer.
  if (shownFor_ >= kSecondsPerAd && ads_.size() > 1) {
    showAd((shown_ + 1) % ads_.size());
  }
}

}  // namespace platform::kit
