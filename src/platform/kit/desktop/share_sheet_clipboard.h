#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "the clipboard is the share sheet's own; use platform/kit/share.h"
#endif

#include <string>

namespace platform::kit {

// Puts `text` on the desktop's clipboard; false when the run has no clipboard (headless).
bool putOnClipboard(const std::string& text);

}  // namespace platform::kit
