#include "services/ad_displayer.h"

#include "platform/core/run_long.h"
#include "platform/kit/ads.h"

namespace Inkworks {

void AdDisplayer::awake() {
  platform::keepFirstInstance(Instance, *this);
}

bool AdDisplayer::CanShowRewardedAd() const {
  return platform::kit::isRewardedAdReady();
}

void AdDisplayer::ShowRewardedAdToEarnCoins() {
  ShowRewardedAd(CompleteRewardedAdToEarnCoins);
}

void AdDisplayer::ShowRewardedAdToRecoverLostGame() {
  ShowRewardedAd(CompleteRewardedAdToRecoverLostGame);
}

void AdDisplayer::ShowRewardedAd(const GameEvent<>& completed) {
  if (!CanShowRewardedAd()) {
    return;
  }
  // The events are static, so an ad that ends after a scene load still reaches its listeners.
  platform::kit::showRewardedAd([&completed](platform::kit::RewardedAdResult result) {
    if (result == platform::kit::RewardedAdResult::WatchedToTheEnd) {
      completed.raise();
    }
  });
}

}  // namespace Inkworks
