#pragma once

#include <string>

#include "platform/kit/clip_recorder.h"
#include "platform/render/image.h"

namespace platform::kit {

// Whether the kit can share at all (record, export, upload, open a share sheet).
bool isSharingEnabled();
// Writes `picture` as `<fileName>.png` and opens the share sheet with it and `message`.
void shareImage(const Image& picture, const std::string& fileName, const std::string& message);
// Opens the share sheet with a link.
void shareUrl(const std::string& url);

}  // namespace platform::kit
