#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/entity.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/kit/clip_player.h"
#include "platform/kit/share.h"
#include "platform/render/image.h"

namespace platform::ui {
class Image;
class Label;
class RectTransform;
}  // namespace platform::ui

namespace Inkworks {

enum class ScaleMode { AutoHeight = 0, AutoWidth = 1 };
enum class ImageFormat { GIF = 0, PNG = 1 };

// The share panel of the play scene: previews the end picture or the looping clip, switches
// between them, and shares the picture with its message or the clip as an uploaded GIF's link.
// The GIF work is a chain (export, upload, share the link) that each Share resumes from the
// furthest step reached. The screens hand it the clip and the picture of the game just ended
// before they show it; either may be absent.
class ShareUIController : public platform::Component {
 public:
  // Set with the scene.
  platform::Ref<platform::Entity> container;
  platform::Ref<platform::Entity> modal;
  platform::Ref<platform::ui::Image> staticImage;
  platform::Ref<platform::Entity> noImageMsg;
  platform::Ref<platform::Entity> noClipMsg;
  platform::Ref<platform::Entity> clipPlayer;
  platform::Ref<platform::Entity> toolbar;
  platform::Ref<platform::Entity> statusbar;
  platform::Ref<platform::ui::Label> statusText;
  platform::Ref<platform::ui::Image> progressBar;
  platform::Ref<platform::Entity> gifButton;
  platform::Ref<platform::Entity> pngButton;
  platform::Ref<platform::Entity> giphyPanel;

  ScaleMode scaleMode = ScaleMode::AutoHeight;
  platform::Color buttonEnableColor{1, 1, 1, 1};
  platform::Color buttonDisableColor{0.5f, 0.5f, 0.5f, 1};
  std::string gifExportingText = "GENERATING GIF";
  std::string gifUploadingText = "UPLOADING TO GIPHY";
  float clipStartDelay = 0.5f;

  std::shared_ptr<const platform::kit::Clip> AnimClip;
  std::shared_ptr<const platform::Image> ImgTex;
  std::string gifPath;
  std::string giphyUrl;
  bool isExportingGif = false;
  bool isUploadingGif = false;
  // Found or made when the panel wakes.
  platform::Ref<platform::ui::RectTransform> containerRT;
  platform::Ref<platform::ui::Image> gifButtonImage;
  platform::Ref<platform::ui::Image> pngButtonImage;
  platform::Ref<platform::kit::ClipPlayer> clipPlayerComp;

  ImageFormat ImageType() const { return imageType_; }

  void SwitchFormat();
  // Switches to `format` unless it is shown already: what each format button does.
  void SelectFormat(ImageFormat format);
  void Share();
  // Shares the picture with the message; without a picture only logs why not.
  void SharePNG();
  void ShareGIF();
  // Shares a link; an empty one only logs a warning.
  void ShareURL(const std::string& url);
  void ExportGIF();
  void UploadGIFToGiphy(const std::string& path);
  // The sharer's message with the score, the level loaded and the app's name and link in.
  std::string ConstructShareMessage() const;
  void LoadStaticImage();
  void LoadAnimatedClip(float playStartDelay);
  platform::Sequence CRLoadAnimatedClip(float playStartDelay);
  void ScaleContainer(float aspect);
  void ShowGifExportingProgress(float progress);
  void ShowGifUploadingProgress(float progress);
  void ShowToolbar();

  void OnGifExportProgress(float progress);
  void OnGifExportCompleted(const std::string& path);
  // The export's failure has no step of its own in the chain: the toolbar comes back, so the
  // next Share tries the export again.
  void OnGifExportFailed(const std::string& error);
  void OnGiphyUploadProgress(float progress);
  void OnGiphyUploadCompleted(const std::string& url);
  void OnGiphyUploadFailed(const std::string& error);

 private:
  void awake() override;
  void onEnable() override;
  void update() override;
  void ShowStatus(const std::string& text, float progress);

  ImageFormat imageType_ = ImageFormat::PNG;
};

}  // namespace Inkworks
