#pragma once

#include <functional>
#include <string>

namespace platform::kit {

struct GiphySettings {
  std::string uploadUrl = "https://upload.giphy.com/v1/gifs";
  std::string apiKey;
  std::string username;
  std::string tags;
  long timeoutSeconds = 60;
};

// The upload address, key, name and timeout of the kit settings, with `tags`.
GiphySettings giphySettingsOfTheKit(std::string tags);

// Posts the GIF at `gifPath` to `settings.uploadUrl` on a worker thread: a multipart form of
// api_key, username (when set), file and tags; the answer's data.id becomes the link
// https://giphy.com/gifs/ID. Progress (0..1 of the bytes sent) and exactly one of onDone(link)
// or onFailed(reason) run on the main loop, from a component of the running engine's world
// kept across scene loads. The key never appears in a reason or a log line. If the engine
// shuts down first, the transfer is cut short and nothing more is called.
void uploadGif(const std::string& gifPath, const GiphySettings& settings,
               std::function<void(float)> onProgress,
               std::function<void(const std::string& link)> onDone,
               std::function<void(const std::string& reason)> onFailed);

// Whether an upload of the running engine is under way (started, its answer not yet delivered).
bool isGiphyUploadRunning();

}  // namespace platform::kit
