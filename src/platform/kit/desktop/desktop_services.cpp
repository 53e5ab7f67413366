#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/kit/ads.h"

// The desktop has no ad network: it answers no, and
// says why once per run rather than once per frame of asking.
namespace platform::kit {
namespace {

std::optional<RewardedAdResult> standInAdOfTheEnvironment() {
  const char* ads = std::getenv("INKWORKS_ADS");
  const std::string_view mode = ads != nullptr ? ads : "";
  if (mode == "ready") {
    return RewardedAdResult::WatchedToTheEnd;
  }
  if (mode == "skip") {
    return RewardedAdResult::Skipped;
  }
  return std::nullopt;
}

struct DesktopServices {
  std::optional<RewardedAdResult> standInAd = standInAdOfTheEnvironment();
  bool standInInterstitial = false;
  bool toldNoAd = false;
  bool toldNoInterstitial = false;
};

DesktopServices& state() {
  if (Engine::exists()) {
    return Engine::current().services().get<DesktopServices>();
  }
  static DesktopServices withoutEngine;
  return withoutEngine;
}

void tellOnce(bool& told, std::string_view line) {
  if (!told) {
    told = true;
    log::info(line);
  }
}

}  // namespace

bool isRewardedAdReady() {
  DesktopServices& services = state();
  if (!services.standInAd) {
    tellOnce(services.toldNoAd, "ads: no rewarded ad ready on the desktop");
  }
  return services.standInAd.has_value();
}

void showRewardedAd(const std::function<void(RewardedAdResult)>& onDone) {
  const RewardedAdResult result =
      isRewardedAdReady() ? *state().standInAd : RewardedAdResult::Skipped;
  if (onDone) {
    onDone(result);
  }
}

void setStandInRewardedAds(std::optional<RewardedAdResult> ending) {
  state().standInAd = ending;
}

bool isInterstitialAdReady() {
  DesktopServices& services = state();
  if (!services.standInInterstitial) {
    tellOnce(services.toldNoInterstitial, "ads: no interstitial ad ready on the desktop");
  }
  return services.standInInterstitial;
}

void showInterstitialAd() {
  if (isInterstitialAdReady()) {
    log::info("ads: stand-in interstitial shown");
  }
}

void setStandInInterstitialAds(bool ready) {
  state().standInInterstitial = ready;
}

}  // namespace platform::kit
