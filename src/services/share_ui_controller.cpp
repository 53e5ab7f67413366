#include "services/share_ui_controller.h"

#include <string_view>

#include "gameplay/game_manager.h"
#include "platform/core/log.h"
#include "playerdata/score_manager.h"
#include "services/app_info.h"
#include "services/screenshot_sharer.h"

namespace Inkworks {
namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

std::string WithoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

}  // namespace

std::string ShareUIController::ConstructShareMessage() const {
  std::string message = ScreenshotSharer::Instance ? ScreenshotSharer::Instance->shareMessage : "";
  const int score = ScoreManager::Instance ? ScoreManager::Instance->Score() : 0;
  const std::string appName = AppInfo::Instance ? AppInfo::Instance->APP_NAME : "";
  const std::string appLink =
      AppInfo::Instance ? AppInfo::Instance->SHARE_LINK + AppInfo::Instance->BUNDLE_ID : "";
  ReplaceAll(message, "[score]", std::to_string(score));
  ReplaceAll(message, "[level]", std::to_string(GameManager::LevelLoaded()));
  ReplaceAll(message, "[AppName]", appName);
  ReplaceAll(message, "[#AppName]", "#" + WithoutSpaces(appName));
  ReplaceAll(message, "[AppLink]", "\n" + appLink);
  return message;
}

void ShareUIController::SharePNG() {
  if (!ImgTex) {
    platform::log::info("SharePNG failed: no captured screenshot.");
    return;
  }
  const std::string fileName =
      ScreenshotSharer::Instance ? ScreenshotSharer::Instance->pngFilename : "";
  platform::kit::shareImage(*ImgTex, fileName, ConstructShareMessage());
}

void ShareUIController::ShareURL(const std::string& url) {
  if (url.empty()) {
    platform::log::warning("ShareURL failed: the given URL is invalid.");
    return;
  }
  platform::kit::shareUrl(url);
}

}  // namespace Inkworks
