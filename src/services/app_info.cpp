#include "services/app_info.h"

#include "platform/core/run_long.h"

namespace Inkworks {

void AppInfo::awake() {
  platform::keepFirstInstance(Instance, *this);
}

void AppInfo::start() {
  // No separator is added: each prefix ends where its identifier follows.
  APPSTORE_LINK += APPSTORE_ID;
  APPSTORE_SHARE_LINK += APPSTORE_ID;
  PLAYSTORE_LINK += BUNDLE_ID;
  PLAYSTORE_SHARE_LINK += BUNDLE_ID;
  FACEBOOK_LINK += FACEBOOK_ID;
  INSTAGRAM_LINK += INSTAGRAM_NAME;
}

}  // namespace Inkworks
