/*
 * Shares a picture or a link along much the same path: try the clipboard, record the item, log it,
 * then show an alert worded by whether the clipboard took the text. The record lives among the
 * running engine's services and holds just the latest share. A picture that cannot be written
 * leaves the earlier record as it was.
 */
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/kit/alerts.h"
#include "platform/kit/desktop/share_sheet_clipboard.h"
#include "platform/kit/share.h"
#include "platform/storage/storage.h"

// The desktop's share sheet: the picture becomes a file the player can pick up, the text goes on
// the clipboard to paste beside it, and a dialog in the game says both.
namespace platform::kit {
namespace {

struct ShareSheet {
  std::optional<SharedItem> last;
};

ShareSheet& sheet() {
  // Needs a running engine, so callers check Engine::exists() first.
  return Engine::current().services().get<ShareSheet>();
}

std::string clipboardLine(bool onClipboard, const std::string& what, const std::string& text) {
  // Without a clipboard the dialog carries the text itself, for the player to copy by hand.
  return onClipboard ? "The " + what + " is on the clipboard." : "Copy the " + what + ":\n" + text;
}

}  // namespace

bool isSharingEnabled() {
  return Storage::exists();
}

void shareImage(const Image& picture, const std::string& fileName, const std::string& message) {
  if (!Engine::exists() || !Storage::exists()) {
    log::warning("share: no data folder to write the picture into");
    return;
  }
  const std::filesystem::path folder = Storage::current().dataFolder() / kShareFolderName;
  const std::filesystem::path file =
      folder / ((fileName.empty() ? std::string("screenshot") : fileName) + ".png");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::string reason;
  // The folder's error is tested first, so savePng is not tried without a folder, and the log line
  // picks the reason of the step that failed.
  if (error || !savePng(picture, file, &reason)) {
    log::warning("share: the picture could not be written to " + file.string() + ": " +
                 (error ? error.message() : reason));
    showAlert("Share Failed", "The picture could not be saved.");
    return;
  }
  const bool onClipboard = putOnClipboard(message);
  sheet().last = SharedItem{file, message, onClipboard};
  log::info("share: picture written to " + file.string());
  showAlert("Ready to Share", "Your picture is saved as\n" + file.string() + "\n\n" +
                                  clipboardLine(onClipboard, "message", message));
}

void shareUrl(const std::string& url) {
  if (!Engine::exists()) {
    return;
  }
  const bool onClipboard = putOnClipboard(url);
  // A link has no file, so its path stays empty.
  sheet().last = SharedItem{{}, url, onClipboard};
  log::info("share: link " + url);
  showAlert("Ready to Share",
            "Your GIF is online at\n" + url + "\n\n" + clipboardLine(onClipboard, "link", url));
}

std::optional<SharedItem> lastShared() {
  return Engine::exists() ? sheet().last : std::nullopt;
}

}  // namespace platform::kit
