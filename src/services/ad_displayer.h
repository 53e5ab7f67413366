#pragma once

#include "gameplay/game_event.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace Inkworks {

// Shows an interstitial ad after every few ended games, and offers rewarded ads through the
// services kit, announcing the ones watched to the end; it grants nothing itself. Lives for the
// whole run: the first instance is kept across scene loads and later copies destroy their own
// entity at once.
class AdDisplayer : public platform::Component {
 public:
  static inline platform::Ref<AdDisplayer> Instance;
  // Raised once for each rewarded ad watched to the end; a skipped ad raises nothing.
  static inline GameEvent<> CompleteRewardedAdToEarnCoins;
  static inline GameEvent<> CompleteRewardedAdToRecoverLostGame;
  // Ended games counted since the last interstitial; kept across scene loads, never saved.
  static inline int gameCount = 0;

  bool showInterstitialAd = true;
  int gamesPerInterstitial = 2;
  // Seconds between the end of a game and its interstitial.
  float showInterstitialDelay = 2.0f;

  // Whether the screens offer rewarded ads at all; read by them, not here.
  bool useRewardedAds = true;
  // Hearts the screens grant for one completed rewarded ad.
  int rewardedHearts = 5;

  bool CanShowRewardedAd() const;
  // Both do nothing when no rewarded ad can be shown.
  void ShowRewardedAdToEarnCoins();
  void ShowRewardedAdToRecoverLostGame();

  // Wins and losses count alike. While no interstitial is ready the count is kept, so every
  // later end tries again.
  void OnGameEnded(bool isWin, bool isFirstWin);

 private:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  platform::Sequence ShowInterstitial(float delay);
  void ShowRewardedAd(const GameEvent<>& completed);

  platform::Subscription gameEnded_;
};

}  // namespace Inkworks
