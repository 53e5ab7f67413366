#include "platform/render/display.h"

#include "platform/render/sdl/headless_display.h"
#include "platform/render/sdl/window_display.h"

namespace platform {

std::unique_ptr<Display> createDisplay(const DisplayOptions& options, std::string* error) {
  if (options.headless) {
    return HeadlessDisplay::create(options.width, options.height, error);
  }
  return WindowDisplay::create(options, error);
}

}  // namespace platform
