#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/kit/share.h"
#include "platform/render/image.h"

namespace Inkworks {

// Keeps the last game's clip and end picture for the share panel. Lives for the whole run like
// CoinManager, so both survive scene loads.
class ScreenshotSharer : public platform::Component {
 public:
  static inline platform::Ref<ScreenshotSharer> Instance;

  // Set on waking when the kit cannot share, so the screens offer no share panel.
  bool disableSharing = false;
  // The message shared with the picture; the share panel fills in [score], [level], [AppName],
  // [#AppName] and [AppLink].
  std::string shareMessage = "Awesome! I've just completed level [level] in [AppName]! [#AppName]";
  // The shared picture's file name, without its extension.
  std::string pngFilename = "screenshot";

  // Absent until something was recorded or captured.
  const std::shared_ptr<const platform::kit::Clip>& RecordedClip() const { return recordedClip_; }
  const std::shared_ptr<const platform::Image>& CapturedScreenshot() const {
    return capturedScreenshot_;
  }

 private:
  void awake() override;

  std::shared_ptr<const platform::kit::Clip> recordedClip_;
  std::shared_ptr<const platform::Image> capturedScreenshot_;
};

}  // namespace Inkworks
