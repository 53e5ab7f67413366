#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/kit/clip_recorder.h"
#include "platform/render/image.h"

namespace platform::kit {

// Whether the kit can share at all (record, export, upload, open a share sheet). On the desktop:
// whenever the run has a data folder to write the shared pictures into.
bool isSharingEnabled();
// Writes `picture` as `<fileName>.png` and opens the share sheet with it and `message`. On the
// desktop the file goes into the share folder of the data folder, the message onto the
// clipboard, and an in-game dialog says where the file is.
void shareImage(const Image& picture, const std::string& fileName, const std::string& message);
// Opens the share sheet with a link: on the desktop, the clipboard and the dialog.
void shareUrl(const std::string& url);

// What the share sheet was handed last in this run: the picture's file (empty for a link) and
// the text; what a headless run reports. nullopt before the first share.
struct SharedItem {
  std::filesystem::path file;
  std::string text;
  bool onClipboard = false;
};
std::optional<SharedItem> lastShared();

// The folder inside the data folder where shared pictures are written.
inline constexpr const char* kShareFolderName = "share";

}  // namespace platform::kit
