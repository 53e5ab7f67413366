#pragma once

#include "gameplay/game_event.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Inkworks {

// Offers rewarded ads through the services kit and announces the ones watched to the end; it
// grants nothing itself. Lives for the whole run: the first instance is kept across scene
// loads and later copies destroy their own entity at once.
class AdDisplayer : public platform::Component {
 public:
  static inline platform::Ref<AdDisplayer> Instance;
  // Raised once for each rewarded ad watched to the end; a skipped ad raises nothing.
  static inline GameEvent<> CompleteRewardedAdToEarnCoins;
  static inline GameEvent<> CompleteRewardedAdToRecoverLostGame;

  // Whether the screens offer rewarded ads at all; read by them, not here.
  bool useRewardedAds = true;
  // Hearts the screens grant for one completed rewarded ad.
  int rewardedHearts = 5;

  bool CanShowRewardedAd() const;
  // Both do nothing when no rewarded ad can be shown.
  void ShowRewardedAdToEarnCoins();
  void ShowRewardedAdToRecoverLostGame();

 private:
  void awake() override;
  void ShowRewardedAd(const GameEvent<>& completed);
};

}  // namespace Inkworks
