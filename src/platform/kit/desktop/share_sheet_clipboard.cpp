#include "platform/kit/desktop/share_sheet_clipboard.h"

#include <SDL2/SDL.h>

namespace platform::kit {

bool putOnClipboard(const std::string& text) {
  // Only a run with a window has the video subsystem, and with it the clipboard.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    return false;
  }
  return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace platform::kit
