#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Inkworks {

// The one switch for the optional extras: the rewarded-ad offer, the share panel, and the
// recording and capture for sharing. Lives for the whole run like CoinManager.
class PremiumFeaturesManager : public platform::Component {
 public:
  static inline platform::Ref<PremiumFeaturesManager> Instance;

  bool enablePremiumFeatures = true;

 private:
  void awake() override;
};

}  // namespace Inkworks
