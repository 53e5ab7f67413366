#pragma once

#include <memory>
#include <string>

#include "gameplay/game_state.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/kit/gif_export.h"
#include "platform/kit/share.h"
#include "platform/render/image.h"

namespace Inkworks {

enum class SharedImageType { PNG = 0, GIF = 1, Both = 2 };

// Keeps the last game's clip and end picture for the share panel: records the main camera while
// a level is played and captures the screen when it ends. Lives for the whole run like
// CoinManager, so both survive scene loads.
class ScreenshotSharer : public platform::Component {
 public:
  static inline platform::Ref<ScreenshotSharer> Instance;

  // Set on waking when the kit cannot share: nothing is recorded or captured and the screens
  // offer no share panel.
  bool disableSharing = false;
  SharedImageType sharedImageFormat = SharedImageType::Both;
  // The message shared with the picture; the share panel fills in [score], [level], [AppName],
  // [#AppName] and [AppLink].
  std::string shareMessage = "Awesome! I've just completed level [level] in [AppName]! [#AppName]";
  // File names, without their extensions.
  std::string gifFilename = "animated_screenshot";
  std::string pngFilename = "screenshot";
  bool gifAutoHeight = true;
  int gifWidth = 320;
  int gifHeight = 480;
  int gifFps = 15;
  // Seconds; whole seconds are recorded (halves to the even neighbour).
  float gifLength = 3.0f;
  int gifLoop = 0;
  int gifQuality = 80;
  platform::kit::ThreadPriority gifThreadPriority = platform::kit::ThreadPriority::BelowNormal;
  // An account of our own for the uploads; both empty, the kit's settings give them.
  std::string giphyUsername;
  std::string giphyApiKey;
  std::string giphyUploadTags = "puzzle, cat, mouse";

  // Absent until something was recorded or captured.
  const std::shared_ptr<const platform::kit::Clip>& RecordedClip() const { return recordedClip_; }
  const std::shared_ptr<const platform::Image>& CapturedScreenshot() const {
    return capturedScreenshot_;
  }

  void GameManager_GameStateChanged(GameState newState, GameState oldState);
  void GameEnd(bool isWin, bool isFirstWin);
  platform::Sequence CRStopRecording(float delay);
  platform::Sequence CRCaptureScreenshot();

  // The recorder's settings from the fields above.
  platform::kit::ClipSettings RecorderSettings() const;

 private:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  bool Active() const;
  bool Records() const;
  bool Captures() const;

  std::shared_ptr<const platform::kit::Clip> recordedClip_;
  std::shared_ptr<const platform::Image> capturedScreenshot_;
  bool recording_ = false;
  platform::Subscription stateChanged_;
  platform::Subscription gameEnded_;
};

}  // namespace Inkworks
