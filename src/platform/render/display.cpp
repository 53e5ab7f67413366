/*
 * Builds the in-memory display or the window that the options ask for, then sets exact lines on
 * its device; a failed creation skips that step and comes back as null.
 */
#include "platform/render/display.h"

#include <cstdlib>
#include <string>

#include "platform/render/sdl/headless_display.h"
#include "platform/render/sdl/window_display.h"

namespace platform {

std::unique_ptr<Display> createDisplay(const DisplayOptions& options, std::string* error) {
  if (options.headless) {
    auto display = HeadlessDisplay::create(options.width, options.height, error);
    if (display) {
      display->device().setExactLines(options.exactLines);
    }
    return display;
  }
  DisplayOptions window = options;
  const char* software = std::getenv("INKWORKS_SOFTWARE_RENDERER");
  // Either source can ask for software; the variable counts only when exactly 1, and cannot
  // overrule an option that is on.
  window.softwareRenderer = options.softwareRenderer || (software && std::string(software) == "1");
  auto display = WindowDisplay::create(window, error);
  if (display) {
    display->device().setExactLines(options.exactLines);
  }
  return display;
}

}  // namespace platform
