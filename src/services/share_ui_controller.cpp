/*
 * Runs the share panel: it fits a picture or clip into the container, and takes a GIF through
 * export, upload and sharing of its link. imageType_ decides which preview loads and which way
 * Share() goes. The GIF steps pass control on through kit callbacks, leaving their results in
 * gifPath and giphyUrl, while isExportingGif and isUploadingGif mark the step under way. update()
 * derives the modal cover and button colours from that state every frame, so the steps only set
 * flags.
 */
#include "services/share_ui_controller.h"

#include <string_view>

#include "gameplay/game_manager.h"
#include "platform/core/log.h"
#include "platform/kit/alerts.h"
#include "platform/kit/gif_export.h"
#include "platform/kit/giphy_upload.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "playerdata/score_manager.h"
#include "services/app_info.h"
#include "services/screenshot_sharer.h"

namespace Inkworks {
namespace {

using platform::Entity;
using platform::Ref;

// The search resumes behind the inserted value, so a value that contains its own placeholder
// cannot make the loop run forever.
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

// Does nothing for an absent entity or one already in the wanted state, so update() can call it
// every frame and a scene may leave parts out.
void SetShown(const Ref<Entity>& entity, bool shown) {
  if (Entity* target = entity.get(); target != nullptr && target->activeSelf() != shown) {
    target->setActive(shown);
  }
}

bool Shown(const Ref<Entity>& entity) {
  const Entity* target = entity.get();
  return target != nullptr && target->activeSelf();
}

}  // namespace

void ShareUIController::awake() {
  if (Entity* button = gifButton.get()) {
    gifButtonImage = button->getComponent<platform::ui::Image>();
  }
  if (Entity* button = pngButton.get()) {
    pngButtonImage = button->getComponent<platform::ui::Image>();
  }
  if (Entity* frame = container.get()) {
    containerRT = frame->getComponent<platform::ui::RectTransform>();
  }
  // Both previews start at the container's size, before any picture or clip has changed it.
  if (platform::ui::RectTransform* frame = containerRT.get()) {
    if (platform::ui::Image* image = staticImage.get()) {
      image->rectTransform()->setSize(frame->size());
    }
    if (Entity* player = clipPlayer.get()) {
      if (auto* rect = player->getComponent<platform::ui::RectTransform>()) {
        rect->setSize(frame->size());
      }
    }
  }
  SetShown(modal, false);
  SetShown(noImageMsg, false);
  SetShown(noClipMsg, false);
  SetShown(statusbar, false);
  SetShown(giphyPanel, false);
  SetShown(toolbar, true);
  if (Entity* player = clipPlayer.get()) {
    // The player is added at run time and gets its scale mode once, here; a later change of
    // scaleMode reaches ScaleContainer() but not the player.
    auto& added = player->addComponent<platform::kit::ClipPlayer>();
    added.scaleMode = scaleMode == ScaleMode::AutoHeight ? platform::kit::ClipScaleMode::AutoHeight
                                                         : platform::kit::ClipScaleMode::AutoWidth;
    clipPlayerComp = added;
  }
}

// imageType_ outlives a disable, so the panel comes back in the format last shown.
void ShareUIController::onEnable() {
  if (imageType_ == ImageFormat::PNG) {
    LoadStaticImage();
  } else {
    LoadAnimatedClip(clipStartDelay);
  }
}

void ShareUIController::update() {
  SetShown(modal, isExportingGif || isUploadingGif);
  // Follows the kit's own upload state, not isUploadingGif, so an upload that this panel did not
  // start shows the panel too.
  SetShown(giphyPanel, platform::kit::isGiphyUploadRunning());
  const bool gif = imageType_ == ImageFormat::GIF;
  if (platform::ui::Image* image = gifButtonImage.get()) {
    image->setColor(gif ? buttonEnableColor : buttonDisableColor);
  }
  if (platform::ui::Image* image = pngButtonImage.get()) {
    image->setColor(gif ? buttonDisableColor : buttonEnableColor);
  }
}

void ShareUIController::SwitchFormat() {
  if (imageType_ == ImageFormat::GIF) {
    // The format changes before the preview loads, so update() colours the buttons for the new one
    // even if there is nothing to preview.
    imageType_ = ImageFormat::PNG;
    LoadStaticImage();
  } else {
    imageType_ = ImageFormat::GIF;
    LoadAnimatedClip(clipStartDelay);
  }
}

void ShareUIController::SelectFormat(ImageFormat format) {
  if (format != imageType_) {
    SwitchFormat();
  }
}

void ShareUIController::LoadStaticImage() {
  platform::ui::Image* image = staticImage.get();
  if (!ImgTex) {
    SetShown(noImageMsg, true);
  } else if (image != nullptr) {
    SetShown(noImageMsg, false);
    auto sprite =
        platform::Sprite::fromImage(*ImgTex, platform::Sprite::kDefaultPixelsPerUnit, {0.5f, 0.5f});
    platform::ui::RectTransform& rect = *image->rectTransform();
    // The factor must be taken before setNativeSize() changes the rect, and the aspect before the
    // sprite is moved away. For a rect 300 wide and a picture of 600x900 it is 0.5, and the aspect
    // is 0.667. With a native size equal to the picture's pixels, the rect becomes 600 wide at
    // scale 0.5, which still shows as 300. Loading a picture of that size again gives 600 / 600 =
    // 1, so the scale does not shrink twice.
    const float factor = scaleMode == ScaleMode::AutoHeight
                             ? rect.size().x / static_cast<float>(sprite->width())
                             : rect.size().y / static_cast<float>(sprite->height());
    const float aspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    image->setSprite(std::move(sprite));
    image->setNativeSize();
    rect.setLocalScale(rect.localScale() * factor);
    ScaleContainer(aspect);
  }
  SetShown(clipPlayer, false);
  if (image != nullptr) {
    image->entity().setActive(true);
  }
}

void ShareUIController::LoadAnimatedClip(float playStartDelay) {
  startSequence(CRLoadAnimatedClip(playStartDelay));
}

platform::Sequence ShareUIController::CRLoadAnimatedClip(float playStartDelay) {
  if (platform::ui::Image* image = staticImage.get()) {
    image->entity().setActive(false);
  }
  SetShown(clipPlayer, true);
  // AnimClip is read only after this wait, so a clip handed over in the same frame as the panel is
  // enabled is still found.
  co_await platform::nextFrame();
  if (!AnimClip) {
    SetShown(noClipMsg, true);
    co_return;
  }
  SetShown(noClipMsg, false);
  ScaleContainer(static_cast<float>(AnimClip->width) / static_cast<float>(AnimClip->height));
  if (platform::kit::ClipPlayer* player = clipPlayerComp.get()) {
    player->play(AnimClip, playStartDelay, true);
  }
}

// Keeps one side and derives the other from width / height. With AutoHeight a width of 300 and an
// aspect of 0.75 give 300x400; with AutoWidth a height of 400 gives the same size. An aspect of
// zero or less is ignored, which also keeps the division valid.
void ShareUIController::ScaleContainer(float aspect) {
  platform::ui::RectTransform* rect = containerRT.get();
  if (rect == nullptr || aspect <= 0) {
    return;
  }
  const platform::Vector2 size = rect->size();
  rect->setSize(scaleMode == ScaleMode::AutoHeight ? platform::Vector2{size.x, size.x / aspect}
                                                   : platform::Vector2{size.y * aspect, size.y});
}

void ShareUIController::Share() {
  if (imageType_ == ImageFormat::PNG) {
    SharePNG();
  } else {
    ShareGIF();
  }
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

// Tries the furthest result first: a link is shared at once, a file is uploaded without another
// export, and only then is the clip exported. For a new clip to be exported, both giphyUrl and
// gifPath must therefore be empty.
void ShareUIController::ShareGIF() {
  if (!giphyUrl.empty()) {
    ShareURL(giphyUrl);
  } else if (!gifPath.empty()) {
    UploadGIFToGiphy(gifPath);
  } else if (AnimClip) {
    ExportGIF();
  } else {
    platform::log::warning("ShareGIF failed: nothing was recorded.");
  }
}

void ShareUIController::ShareURL(const std::string& url) {
  if (url.empty()) {
    platform::log::warning("ShareURL failed: the given URL is invalid.");
    return;
  }
  platform::kit::shareUrl(url);
}

void ShareUIController::ExportGIF() {
  if (!AnimClip) {
    return;
  }
  platform::kit::GifOptions options;
  std::string fileName = "animated_screenshot";
  if (const auto& sharer = ScreenshotSharer::Instance) {
    fileName = sharer->gifFilename;
    options.loop = sharer->gifLoop;
    options.quality = sharer->gifQuality;
    options.priority = sharer->gifThreadPriority;
  }
  // The callbacks hold a Ref instead of a bare this: the export may report after the panel is
  // gone, and get() then gives null and the report is dropped.
  Ref<ShareUIController> self(this);
  platform::kit::exportGif(
      AnimClip, fileName, options,
      [self](float progress) {
        if (ShareUIController* panel = self.get()) {
          panel->OnGifExportProgress(progress);
        }
      },
      [self](bool ok, const std::string& pathOrError) {
        if (ShareUIController* panel = self.get()) {
          ok ? panel->OnGifExportCompleted(pathOrError) : panel->OnGifExportFailed(pathOrError);
        }
      });
  // Stays set until the completed or failed callback clears it, and keeps the modal shown
  // meanwhile.
  isExportingGif = true;
  ShowGifExportingProgress(0);
}

void ShareUIController::OnGifExportProgress(float progress) {
  ShowGifExportingProgress(progress);
}

void ShareUIController::OnGifExportCompleted(const std::string& path) {
  gifPath = path;
  isExportingGif = false;
  // Raises isUploadingGif in the same call that lowered isExportingGif, so update() does not see
  // both down and the modal does not flicker between the steps.
  UploadGIFToGiphy(path);
  ShowGifUploadingProgress(0);
}

void ShareUIController::OnGifExportFailed(const std::string& error) {
  platform::log::warning("GIF export failed: " + error);
  isExportingGif = false;
  // gifPath is left as it was, so a failed export does not pass for a finished file.
  ShowToolbar();
}

void ShareUIController::UploadGIFToGiphy(const std::string& path) {
  const auto& sharer = ScreenshotSharer::Instance;
  platform::kit::GiphySettings settings =
      platform::kit::giphySettingsOfTheKit(sharer ? sharer->giphyUploadTags : "");
  // Name and key are taken only as a pair. If either is empty the kit's own pair is used, so one
  // account's name is not sent with another's key.
  if (sharer && !sharer->giphyUsername.empty() && !sharer->giphyApiKey.empty()) {
    settings.username = sharer->giphyUsername;
    settings.apiKey = sharer->giphyApiKey;
  }
  Ref<ShareUIController> self(this);
  platform::kit::uploadGif(
      path, settings,
      [self](float progress) {
        if (ShareUIController* panel = self.get()) {
          panel->OnGiphyUploadProgress(progress);
        }
      },
      [self](const std::string& url) {
        if (ShareUIController* panel = self.get()) {
          panel->OnGiphyUploadCompleted(url);
        }
      },
      [self](const std::string& error) {
        if (ShareUIController* panel = self.get()) {
          panel->OnGiphyUploadFailed(error);
        }
      });
  isUploadingGif = true;
}

void ShareUIController::OnGiphyUploadProgress(float progress) {
  ShowGifUploadingProgress(progress);
}

void ShareUIController::OnGiphyUploadCompleted(const std::string& url) {
  platform::log::info("Giphy URL: " + url);
  isUploadingGif = false;
  // Stored before sharing, so pressing Share again goes straight to the link.
  giphyUrl = url;
  ShowToolbar();
  ShareURL(url);
}

void ShareUIController::OnGiphyUploadFailed(const std::string& error) {
  // gifPath is kept, so the next Share uploads the same file again without exporting it.
  isUploadingGif = false;
  ShowToolbar();
  platform::kit::showAlert("Upload Failed", "Uploading to Giphy has failed with error " + error);
}

void ShareUIController::ShowGifExportingProgress(float progress) {
  ShowStatus(gifExportingText, progress);
}

void ShareUIController::ShowGifUploadingProgress(float progress) {
  ShowStatus(gifUploadingText, progress);
}

// Toolbar and status bar take turns: this hides the first for the second, and ShowToolbar() swaps
// them back. The progress goes to the bar unchanged, so callers pass the fraction to fill.
void ShareUIController::ShowStatus(const std::string& text, float progress) {
  if (Shown(toolbar)) {
    SetShown(toolbar, false);
  }
  if (!Shown(statusbar)) {
    SetShown(statusbar, true);
  }
  if (platform::ui::Label* label = statusText.get()) {
    label->setText(text);
  }
  if (platform::ui::Image* bar = progressBar.get()) {
    bar->setFillAmount(progress);
  }
}

void ShareUIController::ShowToolbar() {
  SetShown(toolbar, true);
  SetShown(statusbar, false);
}

std::string ShareUIController::ConstructShareMessage() const {
  std::string message = ScreenshotSharer::Instance ? ScreenshotSharer::Instance->shareMessage : "";
  const int score = ScoreManager::Instance ? ScoreManager::Instance->Score() : 0;
  const std::string appName = AppInfo::Instance ? AppInfo::Instance->APP_NAME : "";
  const std::string appLink =
      AppInfo::Instance ? AppInfo::Instance->SHARE_LINK + AppInfo::Instance->BUNDLE_ID : "";
  // Each call scans the whole text again, including values put in by earlier calls, so a
  // placeholder inside the app's name would be filled in by a later line.
  ReplaceAll(message, "[score]", std::to_string(score));
  ReplaceAll(message, "[level]", std::to_string(GameManager::LevelLoaded()));
  ReplaceAll(message, "[AppName]", appName);
  // The '#' keeps this placeholder apart from [AppName], so the call above does not touch it. A
  // name of "My Cat Game" becomes "#MyCatGame".
  ReplaceAll(message, "[#AppName]", "#" + WithoutSpaces(appName));
  ReplaceAll(message, "[AppLink]", "\n" + appLink);
  return message;
}

}  // namespace Inkworks
