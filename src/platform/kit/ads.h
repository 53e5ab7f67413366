#pragma once

#include <functional>
#include <optional>

namespace platform::kit {

// How a rewarded ad ended: only an ad watched to the end earns its reward.
enum class RewardedAdResult { WatchedToTheEnd, Skipped };

// The kit's ad provider.
// True when a rewarded ad can be shown at once.
bool isRewardedAdReady();
// Shows a rewarded ad and reports, once, how it ended. When none is ready the ad ends skipped.
void showRewardedAd(const std::function<void(RewardedAdResult)>& onDone);

// True when a full-screen interstitial ad can be shown at once.
bool isInterstitialAdReady();
// Shows an interstitial ad, which the player closes.
void showInterstitialAd();

// The desktop has no ad network. Given an ending, its stand-in rewarded ad is always ready and
// ends that way the moment it is shown, so both reward paths can be driven without a network;
// without one no ad is ever ready. For the run under way. Each run starts from the environment:
// INKWORKS_ADS=ready (watched to the end), INKWORKS_ADS=skip (skipped), anything else none.
void setStandInRewardedAds(std::optional<RewardedAdResult> ending);
// When ready, the desktop's stand-in interstitial is always ready and showing it logs a line.
// For the run under way; each run starts with none.
void setStandInInterstitialAds(bool ready);

}  // namespace platform::kit
