#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Inkworks {

// The app's identity and its outside addresses, all on a domain of our own. The store and social
// links start as prefixes and are completed once, when the first scene starts: reading them
// earlier gives the bare prefixes. Lives for the whole run like CoinManager. A scene may set
// other values before it starts.
class AppInfo : public platform::Component {
 public:
  static inline platform::Ref<AppInfo> Instance;

  std::string APP_NAME = "Inkworks";
  std::string APPSTORE_ID = "0000000000";
  std::string BUNDLE_ID = "app.inkworksgame.inkworks";
  std::string APPSTORE_LINK = "itms-apps://itunes.apple.com/app/id";
  std::string PLAYSTORE_LINK = "market://details?id=";
  std::string APPSTORE_SHARE_LINK = "https://itunes.apple.com/app/id";
  std::string PLAYSTORE_SHARE_LINK = "https://play.google.com/store/apps/details?id=";
  std::string APPSTORE_HOMEPAGE = "https://inkworksgame.app/games";
  std::string PLAYSTORE_HOMEPAGE = "https://inkworksgame.app/games";
  std::string WEB_PAGE = "https://inkworksgame.app/";
  std::string FACEBOOK_ID = "inkworksgame";
  std::string INSTAGRAM_NAME = "inkworksgame";
  std::string SUPPORT_EMAIL = "support@inkworksgame.app";
  // Stays a prefix: the share message appends BUNDLE_ID itself.
  std::string SHARE_LINK = "https://play.google.com/store/apps/details?id=";
  std::string FACEBOOK_LINK = "https://www.facebook.com/";
  std::string INSTAGRAM_LINK = "https://www.instagram.com/";

 private:
  void awake() override;
  void start() override;
};

}  // namespace Inkworks
