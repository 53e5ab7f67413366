/*
 * Uploads a GIF file to Giphy and reports back to the game. uploadGif creates an entity with a
 * GiphyUploadDelivery and starts its worker; there post() builds the form and runs the transfer,
 * and readAnswer turns the reply into a link or a reason. The delivery's update() passes progress
 * on and, once the worker has finished, destroys the entity and calls onDone or onFailed.
 * RunningUploads is raised at the start and lowered at delivery.
 */
#include "platform/kit/giphy_upload.h"

#include <curl/curl.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/json.h"
#include "platform/core/world.h"
#include "platform/kit/kit_settings.h"

// One upload is one worker thread and one curl handle; what it learns crosses back through
// atomics and a result written before `finished` is raised, and a component of the world hands
// it to the game on the main loop.
namespace platform::kit {
namespace {

constexpr size_t kMaxAnswerBytes = 1 << 20;
constexpr const char* kLinkPrefix = "https://giphy.com/gifs/";

struct Transfer {
  std::atomic<float> progress{0};
  // Raised by the delivery's destructor and polled in reportProgress, which is what ends a
  // transfer midway.
  std::atomic<bool> abandoned{false};
  std::atomic<bool> finished{false};
  // Written by the worker before `finished`, read by the main loop after it.
  bool ok = false;
  // The link when ok is true, otherwise the reason.
  std::string linkOrReason;
};

struct Answer {
  std::string body;
  bool tooLong = false;
};

// Taking fewer bytes than offered makes curl fail the transfer, so an answer past 1 MiB stops at
// once; tooLong lets post() name that cause.
size_t collectAnswer(char* data, size_t size, size_t count, void* target) {
  auto& answer = *static_cast<Answer*>(target);
  const size_t bytes = size * count;
  if (answer.body.size() + bytes > kMaxAnswerBytes) {
    answer.tooLong = true;
    return 0;
  }
  answer.body.append(data, bytes);
  return bytes;
}

int reportProgress(void* target, curl_off_t /*downTotal*/, curl_off_t /*down*/, curl_off_t upTotal,
                   curl_off_t up) {
  auto& transfer = *static_cast<Transfer*>(target);
  // The total is 0 until there is something to send, so it cannot be divided by yet. Later, 50 of
  // 200 bytes gives 0.25.
  if (upTotal > 0) {
    transfer.progress.store(
        static_cast<float>(static_cast<double>(up) / static_cast<double>(upTotal)));
  }
  // A nonzero return makes curl abort the transfer.
  return transfer.abandoned.load() ? 1 : 0;
}

// The link of a good answer, or why there is none.
std::pair<bool, std::string> readAnswer(long status, const Answer& answer) {
  // Checked before parsing, because an error reply need not be JSON and its status says more.
  if (status < 200 || status >= 300) {
    return {false, "the server answered with status " + std::to_string(status)};
  }
  std::string error;
  const std::optional<Json> document = parseJson(answer.body, &error);
  if (!document || !document->is_object()) {
    return {false, "the server's answer is not JSON"};
  }
  const auto data = document->find("data");
  if (data == document->end() || !data->is_object()) {
    return {false, "the server's answer has no data"};
  }
  const auto id = data->find("id");
  if (id == data->end() || !id->is_string() || id->get<std::string>().empty()) {
    return {false, "the server's answer has no GIF id"};
  }
  const std::string text = id->get<std::string>();
  // The id becomes the end of a link, so only letters, digits, '-' and '_' pass: aB3-x_9 does, a/b
  // does not.
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!plain && c != '-' && c != '_') {
      return {false, "the server's answer has a malformed GIF id"};
    }
  }
  return {true, kLinkPrefix + text};
}

// Runs on the worker and blocks until the transfer ends; each way out is a pair of success and
// either link or reason.
std::pair<bool, std::string> post(const std::string& gifPath, const GiphySettings& settings,
                                  Transfer& transfer) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(gifPath, error)) {
    return {false, "the GIF file is missing"};
  }
  static std::once_flag curlReady;
  // Several workers may get here at once, and curl's global set-up has to be done before a handle
  // is made.
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    return {false, "the network library could not start"};
  }
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form(curl_mime_init(curl.get()),
                                                             curl_mime_free);
  auto field = [&](const char* name, const std::string& value) {
    curl_mimepart* part = curl_mime_addpart(form.get());
    curl_mime_name(part, name);
    curl_mime_data(part, value.c_str(), CURL_ZERO_TERMINATED);
  };
  field("api_key", settings.apiKey);
  if (!settings.username.empty()) {
    field("username", settings.username);
  }
  curl_mimepart* file = curl_mime_addpart(form.get());
  curl_mime_name(file, "file");
  // This attaches the file by path; curl reads its contents during the transfer, so the file must
  // stay in place until then.
  if (curl_mime_filedata(file, gifPath.c_str()) != CURLE_OK) {
    return {false, "the GIF file could not be read"};
  }
  curl_mime_type(file, "image/gif");
  field("tags", settings.tags);

  Answer answer;
  char curlError[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, settings.uploadUrl.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_MIMEPOST, form.get());
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // The limit covers the whole transfer, sending included, so a large file on a slow line can
  // reach it.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, settings.timeoutSeconds);
  // Keeps curl from using signals for its timeouts, which do not suit a process with several
  // threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collectAnswer);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer);
  // With progress switched off curl would not call reportProgress, and abandoning an upload would
  // have no effect.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, reportProgress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, curlError);
  const CURLcode result = curl_easy_perform(handle);
  // Asked before the curl result, since a stop in collectAnswer also shows up there as a plain
  // write error.
  if (answer.tooLong) {
    return {false, "the server's answer is too long"};
  }
  if (result == CURLE_OPERATION_TIMEDOUT) {
    return {false, "no answer within " + std::to_string(settings.timeoutSeconds) + " s"};
  }
  if (result != CURLE_OK) {
    return {false, curlError[0] != '\0' ? std::string(curlError) : curl_easy_strerror(result)};
  }
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  return readAnswer(status, answer);
}

struct RunningUploads {
  int count = 0;
};

// Hands the worker's progress and end to the game on the main loop, then goes. Destroyed early
// (the engine shutting down), it cuts the transfer short and calls nothing more.
class GiphyUploadDelivery final : public Component {
 public:
  std::shared_ptr<Transfer> transfer;
  std::thread worker;
  std::function<void(float)> onProgress;
  std::function<void(const std::string&)> onDone;
  std::function<void(const std::string&)> onFailed;

  ~GiphyUploadDelivery() override {
    if (worker.joinable()) {
      // The flag must go up before the join, which would otherwise wait out the transfer. After a
      // normal delivery the thread is already joined and this is skipped.
      transfer->abandoned.store(true);
      worker.join();
    }
  }

 private:
  void update() override {
    if (delivered_) {
      return;
    }
    // Read ahead of the finished check, so a last change in progress reaches the game before the
    // end does.
    const float progress = transfer->progress.load();
    if (progress != lastProgress_ && onProgress) {
      lastProgress_ = progress;
      onProgress(progress);
    }
    // Pairs with the worker's release store: once this reads true, ok and linkOrReason are
    // complete.
    if (!transfer->finished.load(std::memory_order_acquire)) {
      return;
    }
    worker.join();
    delivered_ = true;
    // Lowered before the callbacks, so that one asking isGiphyUploadRunning no longer counts this
    // upload.
    --Engine::current().services().get<RunningUploads>().count;
    world().destroy(entity());
    if (transfer->ok) {
      if (onDone) {
        onDone(transfer->linkOrReason);
      }
    } else if (onFailed) {
      onFailed(transfer->linkOrReason);
    }
  }

  float lastProgress_ = 0;
  bool delivered_ = false;
};

}  // namespace

GiphySettings giphySettingsOfTheKit(std::string tags) {
  const KitSettings& kit = kitSettings();
  return {.uploadUrl = kit.giphyUploadUrl,
          .apiKey = kit.giphyApiKey,
          .username = kit.giphyUsername,
          .tags = std::move(tags),
          .timeoutSeconds = kit.giphyTimeoutSeconds};
}

void uploadGif(const std::string& gifPath, const GiphySettings& settings,
               std::function<void(float)> onProgress,
               std::function<void(const std::string& link)> onDone,
               std::function<void(const std::string& reason)> onFailed) {
  Entity& entity = Engine::current().world().createEntity("GiphyUpload");
  entity.keepAcrossLoads();
  auto& delivery = entity.addComponent<GiphyUploadDelivery>();
  delivery.transfer = std::make_shared<Transfer>();
  delivery.onProgress = std::move(onProgress);
  delivery.onDone = std::move(onDone);
  delivery.onFailed = std::move(onFailed);
  ++Engine::current().services().get<RunningUploads>().count;
  // The worker takes copies of the path and settings, as the caller's may be gone before it ends.
  // The result must be written ahead of the release store that publishes it.
  delivery.worker = std::thread([transfer = delivery.transfer, gifPath, settings] {
    auto [ok, linkOrReason] = post(gifPath, settings, *transfer);
    transfer->ok = ok;
    transfer->linkOrReason = std::move(linkOrReason);
    transfer->finished.store(true, std::memory_order_release);
  });
}

bool isGiphyUploadRunning() {
  return Engine::exists() && Engine::current().services().get<RunningUploads>().count > 0;
}

}  // namespace platform::kit
