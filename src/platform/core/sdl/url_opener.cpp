#include "platform/core/url_opener.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>
#include <thread>

#include "platform/core/log.h"

namespace platform {

namespace {

bool linksMayOpen() {
  if (const char* setting = std::getenv("INKWORKS_OPEN_LINKS");
      setting && std::string_view(setting) == "0") {
    return false;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "dummy";
}

}  // namespace

void openUrl(std::string url) {
  if (!linksMayOpen()) {
    log::info("would open " + url);
    return;
  }
  log::info("opening " + url);
  // SDL_OpenURL waits for the system's opener to hand over; that must not hold the frame. The
  // worker stays silent: the log is the main loop's, and the game learns nothing of the outcome.
  std::thread([url = std::move(url)] { SDL_OpenURL(url.c_str()); }).detach();
}

}  // namespace platform
