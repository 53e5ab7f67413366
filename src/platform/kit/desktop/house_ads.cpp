#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/kit/ads.h"
#include "platform/kit/desktop/house_ad_panels.h"
#include "platform/ui/style/theme.h"

// The desktop has no ad network: its ads are our own promotions, drawn with the UI toolkit.
namespace platform::kit {
namespace {

// The network and placement a completed house ad reports.
constexpr std::string_view kNetwork = "house";
constexpr std::string_view kRewardedPlacement = "DefaultRewardedVideo";

struct HouseAdState {
  AdSource source = adSourceOfTheEnvironment(AdSource::None);
  std::function<std::vector<HouseAd>()> make;
  std::optional<std::vector<HouseAd>> ads;  // made on first use
  // The banner opens on the first promotion, so the full-screen ads start with the next.
  size_t nextAd = 1;
  // Real time at which the next full-screen ad of each kind has loaded.
  double interstitialReadyAt = kHouseAdLoadSeconds;
  double rewardedReadyAt = kHouseAdLoadSeconds;
  // One full-screen ad at a time; none is ready while one is up.
  bool fullScreenUp = false;
  Event<const std::string&, const std::string&> completed;
  bool toldNoRewarded = false;
  bool toldNoInterstitial = false;
};

HouseAdState& state() {
  if (Engine::exists()) {
    return Engine::current().services().get<HouseAdState>();
  }
  static HouseAdState withoutEngine;
  return withoutEngine;
}

void tellOnce(bool& told, std::string_view line) {
  if (!told) {
    told = true;
    log::info(line);
  }
}

bool instant(AdSource source) {
  return source == AdSource::InstantWatched || source == AdSource::InstantSkipped;
}

bool houseAdLoaded(const HouseAdState& ads, double readyAt) {
  return ads.source == AdSource::HouseAds && Engine::exists() && !ads.fullScreenUp &&
         Time::realtimeAsDouble() >= readyAt;
}

const std::vector<HouseAd>& promotions(HouseAdState& ads) {
  if (!ads.ads) {
    ads.ads = ads.make ? ads.make() : std::vector<HouseAd>{};
  }
  return *ads.ads;
}

HouseAd nextHouseAd(HouseAdState& ads) {
  const std::vector<HouseAd>& shown = promotions(ads);
  if (shown.empty()) {
    return {.title = "Ad", .line = {}, .accent = ui::theme().button, .pictures = {}};
  }
  return shown[ads.nextAd++ % shown.size()];
}

// Opens a full-screen house ad; when it closes, the next of its kind starts loading.
void openFullScreen(HouseAdPanel::Kind kind, double HouseAdState::*readyAt) {
  HouseAdState& ads = state();
  ads.fullScreenUp = true;
  HouseAdPanel::open(
      Engine::current().world(), kind, nextHouseAd(ads), [kind, readyAt](bool watchedToTheEnd) {
        HouseAdState& now = state();
        now.fullScreenUp = false;
        now.*readyAt = Time::realtimeAsDouble() + kHouseAdLoadSeconds;
        if (kind == HouseAdPanel::Kind::Rewarded && watchedToTheEnd) {
          now.completed.raise(std::string(kNetwork), std::string(kRewardedPlacement));
        }
      });
}

}  // namespace

AdSource adSourceOfTheEnvironment(AdSource fallback) {
  const char* ads = std::getenv("INKWORKS_ADS");
  const std::string_view mode = ads != nullptr ? ads : "";
  if (mode == "on") {
    return AdSource::HouseAds;
  }
  if (mode == "off") {
    return AdSource::None;
  }
  if (mode == "ready") {
    return AdSource::InstantWatched;
  }
  if (mode == "skip") {
    return AdSource::InstantSkipped;
  }
  return fallback;
}

void setAdSource(AdSource source) {
  HouseAdState& ads = state();
  if (source == AdSource::HouseAds && ads.source != AdSource::HouseAds) {
    const double loaded = Time::realtimeAsDouble() + kHouseAdLoadSeconds;
    ads.interstitialReadyAt = loaded;
    ads.rewardedReadyAt = loaded;
  }
  ads.source = source;
}

void setHouseAds(std::function<std::vector<HouseAd>()> make) {
  HouseAdState& ads = state();
  ads.make = std::move(make);
  ads.ads.reset();
}

void showBannerAd(BannerPosition position) {
  // Every scene asks for the banner as it starts, so a run without ads says nothing of it.
  HouseAdState& ads = state();
  if (ads.source == AdSource::HouseAds && Engine::exists()) {
    HouseBanner::show(Engine::current().world(), position, promotions(ads));
  }
}

bool isInterstitialAdReady() {
  HouseAdState& ads = state();
  if (ads.source == AdSource::None) {
    tellOnce(ads.toldNoInterstitial, "ads: no interstitial ad ready on the desktop");
  }
  return instant(ads.source) || houseAdLoaded(ads, ads.interstitialReadyAt);
}

void showInterstitialAd() {
  if (!isInterstitialAdReady()) {
    return;
  }
  if (state().source == AdSource::HouseAds) {
    log::info("ads: house interstitial shown");
    openFullScreen(HouseAdPanel::Kind::Interstitial, &HouseAdState::interstitialReadyAt);
  } else {
    log::info("ads: stand-in interstitial shown");
  }
}

bool isRewardedAdReady() {
  HouseAdState& ads = state();
  if (ads.source == AdSource::None) {
    tellOnce(ads.toldNoRewarded, "ads: no rewarded ad ready on the desktop");
  }
  return instant(ads.source) || houseAdLoaded(ads, ads.rewardedReadyAt);
}

void showRewardedAd() {
  if (!isRewardedAdReady()) {
    return;
  }
  HouseAdState& ads = state();
  if (ads.source == AdSource::HouseAds) {
    openFullScreen(HouseAdPanel::Kind::Rewarded, &HouseAdState::rewardedReadyAt);
  } else if (ads.source == AdSource::InstantWatched) {
    ads.completed.raise(std::string(kNetwork), std::string(kRewardedPlacement));
  }
}

Event<const std::string&, const std::string&>& rewardedAdCompleted() {
  return state().completed;
}

}  // namespace platform::kit
