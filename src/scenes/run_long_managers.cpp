#include "scenes/run_long_managers.h"

#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "playerdata/coin_manager.h"
#include "playerdata/score_manager.h"
#include "playerdata/sound_manager.h"
#include "services/ad_displayer.h"
#include "services/app_info.h"
#include "services/premium_features_manager.h"
#include "services/qoz_gpgs_helper.h"
#include "services/screenshot_sharer.h"

namespace scenes {

void AddRunLongManagers(platform::World& world) {
  world.createEntity("CoinManager").addComponent<Inkworks::CoinManager>();
  world.createEntity("ScoreManager").addComponent<Inkworks::ScoreManager>();
  Inkworks::AddSoundManager(world);
  world.createEntity("AdDisplayer").addComponent<Inkworks::AdDisplayer>();
  world.createEntity("ScreenshotSharer").addComponent<Inkworks::ScreenshotSharer>();
  world.createEntity("PremiumFeaturesManager").addComponent<Inkworks::PremiumFeaturesManager>();
  world.createEntity("AppInfo").addComponent<Inkworks::AppInfo>();
  world.createEntity("GPGSHelper").addComponent<Qoz_GPGS_Helper>();
}

}  // namespace scenes
