#include "services/screenshot_sharer.h"

#include "platform/core/run_long.h"

namespace Inkworks {

void ScreenshotSharer::awake() {
  if (platform::keepFirstInstance(Instance, *this) && !platform::kit::isSharingEnabled()) {
    disableSharing = true;
  }
}

}  // namespace Inkworks
