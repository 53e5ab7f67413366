#pragma once

#include <functional>

namespace platform::kit {

// How a rewarded ad ended: only an ad watched to the end earns its reward.
enum class RewardedAdResult { WatchedToTheEnd, Skipped };

// The kit's ad provider.
// True when a rewarded ad can be shown at once.
bool isRewardedAdReady();
// Shows a rewarded ad and reports, once, how it ended. When none is ready the ad ends skipped.
void showRewardedAd(std::function<void(RewardedAdResult)> onDone);

// The desktop has no ad network. With instant ads on, a rewarded ad is always ready and ends
// watched to the end the moment it is shown, so the reward paths can be driven without one.
// Starts on when the environment holds INKWORKS_ADS=ready.
void setInstantRewardedAds(bool on);

}  // namespace platform::kit
