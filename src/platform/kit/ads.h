#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace platform::kit {

// Where a banner sits on the screen; the numbers are the settings' own.
enum class BannerPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5
};

// The kit's ad provider. A banner stays up once shown, moved when shown again elsewhere.
void showBannerAd(BannerPosition position);

// True when a full-screen interstitial ad can be shown at once.
bool isInterstitialAdReady();
// Shows an interstitial ad, which the player closes. Nothing when none is ready.
void showInterstitialAd();

// True when a rewarded ad can be shown at once.
bool isRewardedAdReady();
// Shows a rewarded ad. Only one watched to the end raises rewardedAdCompleted; one closed early
// (a skip) reports nothing. Nothing when none is ready.
void showRewardedAd();
// Raised once for every rewarded ad watched to the end, with its ad network and placement.
// The notification of the run under way.
Event<const std::string&, const std::string&>& rewardedAdCompleted();

// Where the desktop's ads come from, for the run under way.
enum class AdSource {
  None,            // no ad is ever ready
  HouseAds,        // our own, each ready after a short load and shown as a panel
  InstantWatched,  // every ad ready at once; a rewarded ad ends watched the moment it is shown
  InstantSkipped,  // every ad ready at once; a rewarded ad ends skipped the moment it is shown
};
// INKWORKS_ADS=on (house ads), off, ready (instant, watched), skip (instant, skipped); anything
// else, or nothing, gives `fallback`.
AdSource adSourceOfTheEnvironment(AdSource fallback);
// Each run starts with adSourceOfTheEnvironment(AdSource::None); the app offers house ads in a
// window. Ads on screen stay until closed.
void setAdSource(AdSource source);

// Seconds a house ad takes to load, an interstitial stays before it may be closed, and a
// rewarded ad runs until it has been watched to the end.
inline constexpr float kHouseAdLoadSeconds = 1.5f;
inline constexpr float kInterstitialSeconds = 3.0f;
inline constexpr float kRewardedAdSeconds = 5.0f;

// One promotion of our own: what a house ad shows. The pictures are laid out side by side.
struct HouseAd {
  std::string title;
  std::string line;
  Color accent{1, 1, 1, 1};
  std::vector<std::shared_ptr<const Sprite>> pictures;
};
// The promotions house ads take turns showing, for the run under way; none shows a plain card.
// `make` runs the first time one is shown: drawing their pictures is most of a scene's start,
// and most runs never show one.
void setHouseAds(std::function<std::vector<HouseAd>()> make);

}  // namespace platform::kit
