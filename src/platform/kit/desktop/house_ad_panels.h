#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/kit/desktop/house_ad_panels.h: only src/platform may include backend headers"
#endif

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/kit/ads.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace platform::kit {

// The canvas sort orders of house ads. The banner lies over the play field and its controls
// (the game's canvases below 15) and under the game's own windows (end screens, shop, tutorial,
// share panel: 20 and up), which would otherwise lose their bottom edge to it; the full-screen
// ads lie over everything, and the kit's alerts over them.
inline constexpr int kBannerSortOrder = 15;
inline constexpr int kFullScreenAdSortOrder = 900;

// A full-screen house ad over a dimmed screen, kept across scene loads until closed. An
// interstitial may be closed once its countdown has run out; a rewarded ad may be closed at any
// time, and only once its countdown has run out is it watched to the end.
class HouseAdPanel : public Component {
 public:
  enum class Kind { Interstitial, Rewarded };
  // Runs once, when the panel closes: whether the ad was watched to the end.
  using Closed = std::function<void(bool watchedToTheEnd)>;

  static HouseAdPanel& open(World& world, Kind kind, const HouseAd& ad, Closed onClosed);

  // Bound to the close button.
  void close();

 private:
  void update() override;
  void showCountdown();

  Kind kind_ = Kind::Interstitial;
  float remaining_ = 0;
  Closed onClosed_;
  Ref<ui::Label> countdown_;
  Ref<ui::Button> closeButton_;
  Ref<ui::Label> closeCaption_;
  bool closed_ = false;
};

// The banner strip, kept across scene loads; it takes turns showing the house ads.
class HouseBanner : public Component {
 public:
  static constexpr float kSecondsPerAd = 8.0f;

  // Shows the banner at `position`, or moves the one already up there.
  static HouseBanner& show(World& world, BannerPosition position, std::vector<HouseAd> ads);

 private:
  void update() override;
  void build(BannerPosition position);
  void showAd(size_t index);

  std::vector<HouseAd> ads_;
  size_t shown_ = 0;
  float shownFor_ = 0;
};

}  // namespace platform::kit
