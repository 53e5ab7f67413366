/*
 * Fills the given world with the managers, giving each service an entity that carries one
 * component, while the sound manager comes from its own helper and the house ads go straight to
 * the ads kit. Nothing is returned or looked up first, so a second call on the same world adds a
 * second set.
 */
#include "scenes/run_long_managers.h"

#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/kit/ads.h"
#include "playerdata/coin_manager.h"
#include "playerdata/score_manager.h"
#include "playerdata/sound_manager.h"
#include "scenes/art/house_ads.h"
#include "services/ad_displayer.h"
#include "services/android_back_button_handler.h"
#include "services/app_info.h"
#include "services/premium_features_manager.h"
#include "services/qoz_gpgs_helper.h"
#include "services/rating_requester.h"
#include "services/screenshot_sharer.h"

namespace scenes {

void AddRunLongManagers(platform::World& world, const RunLongManagersDef& def) {
  world.createEntity("CoinManager").addComponent<Inkworks::CoinManager>();
  world.createEntity("ScoreManager").addComponent<Inkworks::ScoreManager>();
  Inkworks::AddSoundManager(world);
  // Set ahead of the AdDisplayer, so that the house ads are in place before that component exists.
  platform::kit::setHouseAds(art::houseAds);
  // Assigned once addComponent has returned, so the component's constructor still sees its own
  // default.
  world.createEntity("AdDisplayer").addComponent<Inkworks::AdDisplayer>().showBannerAd =
      def.showBannerAd;
  world.createEntity("ScreenshotSharer").addComponent<Inkworks::ScreenshotSharer>();
  world.createEntity("PremiumFeaturesManager").addComponent<Inkworks::PremiumFeaturesManager>();
  world.createEntity("AppInfo").addComponent<Inkworks::AppInfo>();
  world.createEntity("GPGSHelper").addComponent<Qoz_GPGS_Helper>();
  world.createEntity("RatingRequester").addComponent<Inkworks::RatingRequester>();
  // Not kept across loads: every scene brings its own.
  world.createEntity("AndroidBackButtonHandler").addComponent<Inkworks::AndroidBackButtonHandler>();
}

}  // namespace scenes
