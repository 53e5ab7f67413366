/*
 * Keeps the first manager to awake as the shared Instance.
 */
#include "services/premium_features_manager.h"

#include "platform/core/run_long.h"

namespace Inkworks {

void PremiumFeaturesManager::awake() {
  platform::keepFirstInstance(Instance, *this);
}

}  // namespace Inkworks
