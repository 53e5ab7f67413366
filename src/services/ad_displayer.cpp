#include "services/ad_displayer.h"

#include "gameplay/game_manager.h"
#include "platform/core/run_long.h"
#include "platform/kit/ads.h"

namespace Inkworks {

void AdDisplayer::awake() {
  platform::keepFirstInstance(Instance, *this);
}

void AdDisplayer::onEnable() {
  gameEnded_ = GameManager::GameEnded.subscribe(
      [this](bool isWin, bool isFirstWin) { OnGameEnded(isWin, isFirstWin); });
}

void AdDisplayer::onDisable() {
  gameEnded_.reset();
}

void AdDisplayer::OnGameEnded(bool /*isWin*/, bool /*isFirstWin*/) {
  if (!showInterstitialAd) {
    return;
  }
  ++gameCount;
  if (gameCount >= gamesPerInterstitial && platform::kit::isInterstitialAdReady()) {
    startSequence(ShowInterstitial(showInterstitialDelay));
    gameCount = 0;
  }
}

platform::Sequence AdDisplayer::ShowInterstitial(float delay) {
  if (delay > 0) {
    co_await platform::wait(delay);
  }
  // Readiness was asked when the sequence started.
  platform::kit::showInterstitialAd();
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
