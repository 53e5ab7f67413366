#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Inkworks {

// The app's identity and its outside addresses. The store and social links start as prefixes
// and are completed once, when the first scene starts: reading them earlier gives the bare
// prefixes. Lives for the whole run like CoinManager. The defaults are placeholders to be
// replaced per app.
class AppInfo : public platform::Component {
 public:
  static inline platform::Ref<AppInfo> Instance;

  std::string APP_NAME = "[YOUR_APP_NAME]";
  std::string APPSTORE_ID = "[YOUR_APPSTORE_ID";
  std::string BUNDLE_ID = "[YOUR_BUNDLE_ID]";
  std::string APPSTORE_LINK = "itms-apps://itunes.apple.com/app/id";
  std::string PLAYSTORE_LINK = "market://details?id=";
  std::string APPSTORE_SHARE_LINK = "https://itunes.apple.com/app/id";
  std::string PLAYSTORE_SHARE_LINK = "https://play.google.com/store/apps/details?id=";
  std::string APPSTORE_HOMEPAGE = "[YOUR_APPSTORE_PUBLISHER_LINK]";
  std::string PLAYSTORE_HOMEPAGE = "[YOUR_GOOGLEPLAY_PUBLISHER_NAME]";
  std::string WEB_PAGE = "[YOUR_WEBSITE_PAGE]";
  std::string FACEBOOK_ID = "[YOUR_FACEBOOK_PAGE_ID]";
  std::string INSTAGRAM_NAME = "[YOUR_TWITTER_PAGE_NAME]";
  std::string SUPPORT_EMAIL = "[YOUR_SUPPORT_EMAIL]";
  // Stays a prefix: the share message appends BUNDLE_ID itself.
  std::string SHARE_LINK = "https://play.google.com/store/apps/details?id=";
  std::string FACEBOOK_LINK = "https://www.facebook.com/";
  std::string INSTAGRAM_LINK = "https://www.instagram.com/";

 private:
  void awake() override;
  void start() override;
};

}  // namespace Inkworks
