#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "gameplay/game_event.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/kit/ads.h"
#include "playerdata/date_time.h"

namespace Inkworks {

// Shows a banner when it starts, an interstitial ad after every few ended games, and offers
// rewarded ads through the services kit with a minimum gap between two, announcing the ones
// watched to the end; it grants nothing itself. Lives for the whole run: the first instance is
// kept across scene loads and later copies destroy their own entity at once.
class AdDisplayer : public platform::Component {
 public:
  // When the last rewarded ad was requested, in the time store.
  static constexpr std::string_view LAST_REWARDED_AD_TIME_PPK = "TURNO_LAST_REWARDED_AD_TIME";

  static inline platform::Ref<AdDisplayer> Instance;
  // Raised once for each rewarded ad watched to the end; a skipped ad raises nothing.
  static inline GameEvent<> CompleteRewardedAdToEarnCoins;
  static inline GameEvent<> CompleteRewardedAdToRecoverLostGame;
  // Ended games counted since the last interstitial; kept across scene loads, never saved.
  static inline int gameCount = 0;

  bool showBannerAd = true;
  platform::kit::BannerPosition bannerAdPosition = platform::kit::BannerPosition::Bottom;

  bool showInterstitialAd = true;
  int gamesPerInterstitial = 2;
  // Seconds between the end of a game and its interstitial.
  float showInterstitialDelay = 2.0f;

  // Whether the screens offer rewarded ads at all; read by them, not here.
  bool useRewardedAds = true;
  // Hearts the screens grant for one completed rewarded ad.
  int rewardedHearts = 5;
  // Minutes that must pass between two rewarded ads.
  float rewardedAdLimitTime = 3.0f;

  // The local time now; tests set their own clock.
  std::function<DateTime()> clock = [] { return DateTime::Now(); };

  // A rewarded ad is ready and the gap since the last one has passed.
  bool CanShowRewardedAd() const;
  // Whole minutes since the last rewarded ad was requested reach rewardedAdLimitTime. A clock
  // set back before that request makes the gap negative, so nothing is offered until it passes.
  bool IsRewardedAdLimitTimePast() const;
  // Both do nothing when no rewarded ad can be shown. The gap starts with the request, whether
  // or not the ad is watched to the end.
  void ShowRewardedAdToEarnCoins();
  void ShowRewardedAdToRecoverLostGame();

  // Wins and losses count alike. While no interstitial is ready the count is kept, so every
  // later end tries again.
  void OnGameEnded(bool isWin, bool isFirstWin);

  // The kit's completion of a rewarded ad; both arguments are ignored.
  void OnCompleteRewardedAdToEarnCoins(const std::string& network, const std::string& placement);
  void OnCompleteRewardedAdToRecoverLostGame(const std::string& network,
                                             const std::string& placement);

 private:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  platform::Sequence ShowInterstitial(float delay);
  void ShowRewardedAd();

  platform::Subscription gameEnded_;
  // One completion awaited at a time: a new request replaces the one of a skipped ad.
  platform::Subscription completion_;
};

}  // namespace Inkworks
