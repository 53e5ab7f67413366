/*
 * Decides when banner, interstitial and rewarded ads are shown and turns the kit's completion
 * notice into game events. Each ended game raises a shared count that eventually starts a delayed
 * interstitial. A rewarded request checks readiness and the time gap, subscribes to completion,
 * then shows the ad and stores the time. Which event follows depends on the handler subscribed
 * last.
 */
#include "services/ad_displayer.h"

#include <cmath>

#include "gameplay/game_manager.h"
#include "platform/core/run_long.h"
#include "playerdata/utilities.h"

namespace Inkworks {
namespace {

constexpr double kSecondsPerMinute = 60;
// What a time never stored reads as: 1970-01-01 00:00:00.
constexpr DateTime kNeverStored{DateTime::kUnixEpochTicks, DateTimeKind::Unspecified};

}  // namespace

void AdDisplayer::awake() {
  platform::keepFirstInstance(Instance, *this);
}

void AdDisplayer::onEnable() {
  gameEnded_ = GameManager::GameEnded.subscribe(
      [this](bool isWin, bool isFirstWin) { OnGameEnded(isWin, isFirstWin); });
}

void AdDisplayer::onDisable() {
  // Games that end while this component is disabled are not counted.
  gameEnded_.reset();
}

void AdDisplayer::start() {
  if (showBannerAd) {
    platform::kit::showBannerAd(bannerAdPosition);
  }
}

void AdDisplayer::OnGameEnded(bool /*isWin*/, bool /*isFirstWin*/) {
  if (!showInterstitialAd) {
    return;
  }
  ++gameCount;
  // With a setting of 2, the first end only counts and the second shows an ad. If none is ready
  // then, the count goes on to 3, which is why the test is >= and not ==.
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

bool AdDisplayer::IsRewardedAdLimitTimePast() const {
  const DateTime last = Utilities::GetTime(LAST_REWARDED_AD_TIME_PPK, kNeverStored);
  // Only whole minutes count: after 179 seconds the gap is 2 and a limit of 3 still blocks; at 180
  // it passes. A time never stored reads as 1970, so the first request is not held back.
  const double minutes = std::trunc(clock().SecondsSince(last) / kSecondsPerMinute);
  return static_cast<float>(minutes) >= rewardedAdLimitTime;
}

bool AdDisplayer::CanShowRewardedAd() const {
  return platform::kit::isRewardedAdReady() && IsRewardedAdLimitTimePast();
}

void AdDisplayer::ShowRewardedAdToEarnCoins() {
  if (!CanShowRewardedAd()) {
    return;
  }
  // Subscribed before the ad is shown, so its completion cannot come too early to be heard. The
  // assignment also drops the handler left by a skipped ad, even one for the other reward.
  completion_ = platform::kit::rewardedAdCompleted().subscribe(
      [this](const std::string& network, const std::string& placement) {
        OnCompleteRewardedAdToEarnCoins(network, placement);
      });
  ShowRewardedAd();
}

void AdDisplayer::ShowRewardedAdToRecoverLostGame() {
  if (!CanShowRewardedAd()) {
    return;
  }
  completion_ = platform::kit::rewardedAdCompleted().subscribe(
      [this](const std::string& network, const std::string& placement) {
        OnCompleteRewardedAdToRecoverLostGame(network, placement);
      });
  ShowRewardedAd();
}

void AdDisplayer::ShowRewardedAd() {
  platform::kit::showRewardedAd();
  Utilities::StoreTime(LAST_REWARDED_AD_TIME_PPK, clock());
}

void AdDisplayer::OnCompleteRewardedAdToEarnCoins(const std::string& /*network*/,
                                                  const std::string& /*placement*/) {
  // Reset before raising: a listener may request another ad at once, and a reset afterwards would
  // drop that new subscription.
  completion_.reset();
  CompleteRewardedAdToEarnCoins.raise();
}

void AdDisplayer::OnCompleteRewardedAdToRecoverLostGame(const std::string& /*network*/,
                                                        const std::string& /*placement*/) {
  completion_.reset();
  CompleteRewardedAdToRecoverLostGame.raise();
}

}  // namespace Inkworks
