#include "platform/kit/gif_export.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <list>
#include <span>
#include <thread>
#include <utility>

#include "platform/core/engine.h"
#include "platform/kit/desktop/gif_encoder.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/storage.h"

namespace platform::kit {
namespace {

// Progress is posted in steps no finer than this: the panel's bar needs no more.
constexpr float kProgressStep = 0.02f;
// Encoding takes the bar this far; the written file takes it to the end.
constexpr float kEncodingShare = 0.95f;

struct Export {
  std::thread worker;
  std::atomic<bool> cancelled = false;
  std::atomic<bool> finished = false;
};

// The run's exports. Its end (the engine's) cancels and waits for the workers still running,
// so that none outlives the run or leaves a file behind.
struct Exports {
  std::list<Export> running;

  ~Exports() {
    for (Export& job : running) {
      job.cancelled = true;
    }
    for (Export& job : running) {
      job.worker.join();
    }
  }
  // Joins the workers that are done, so that threads do not pile up over a long run.
  void reap() {
    running.remove_if([](Export& job) {
      if (!job.finished) {
        return false;
      }
      job.worker.join();
      return true;
    });
  }
};

// A nice value for each priority. Raising the priority above normal needs rights a player's
// desktop session lacks; the worker then runs at normal priority.
int niceOf(ThreadPriority priority) {
  switch (priority) {
    case ThreadPriority::Lowest:
      return 19;
    case ThreadPriority::BelowNormal:
      return 10;
    case ThreadPriority::Normal:
      return 0;
    case ThreadPriority::AboveNormal:
      return -5;
    case ThreadPriority::Highest:
      return -10;
  }
  return 0;
}

void setOwnPriority(ThreadPriority priority) {
  // On Linux a nice value set for the calling thread's id applies to that thread alone.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceOf(priority));
}

std::filesystem::path resolve(std::string path) {
  std::filesystem::path file(std::move(path));
  if (!file.has_extension()) {
    file += ".gif";
  }
  if (file.is_relative() && Storage::exists()) {
    file = Storage::current().dataFolder() / file;
  }
  return file;
}

using Progress = std::function<void(float)>;
using Done = std::function<void(bool, const std::string&)>;

// The worker: encodes, writes, and hands progress and the end to the main loop.
void runExport(Export& job, const std::shared_ptr<MainLoopQueue>& mainLoop,
               const std::shared_ptr<const Clip>& clip, const std::filesystem::path& file,
               const GifOptions& options, Progress onProgress, Done onDone) {
  setOwnPriority(options.priority);
  float posted = 0;
  auto progress = [&](float encoded) {
    const float share = encoded * kEncodingShare;
    if (onProgress && share - posted >= kProgressStep) {
      posted = share;
      mainLoop->post([onProgress, share] { onProgress(share); });
    }
  };
  std::string error;
  bool ok = false;
  if (!clip) {
    error = "nothing was recorded";
  } else {
    const std::vector<std::uint8_t> bytes =
        encodeGif(*clip, options, progress, job.cancelled, error);
    ok = !bytes.empty() && !job.cancelled &&
         writeFileAtomically(file, std::as_bytes(std::span(bytes)), &error);
  }
  // The callbacks move into the last post, so that whatever they hold ends on the main loop. A
  // cancelled export's engine has closed the queue: nothing of it runs.
  std::string answer = ok ? file.string() : error;
  mainLoop->post([onProgress = std::move(onProgress), onDone = std::move(onDone), ok,
                  answer = std::move(answer)] {
    if (ok && onProgress) {
      onProgress(1);
    }
    if (onDone) {
      onDone(ok, answer);
    }
  });
  job.finished = true;
}

}  // namespace

void exportGif(std::shared_ptr<const Clip> clip, std::string path, GifOptions options,
               std::function<void(float progress)> onProgress,
               std::function<void(bool ok, const std::string& pathOrError)> onDone) {
  if (!Engine::exists()) {
    // No main loop to hand the result to: answer now.
    if (onDone) {
      onDone(false, "GIF export needs a running engine");
    }
    return;
  }
  Exports& exports = Engine::current().services().get<Exports>();
  exports.reap();
  Export& job = exports.running.emplace_back();
  job.worker =
      std::thread(runExport, std::ref(job), Engine::current().mainLoop(), std::move(clip),
                  resolve(std::move(path)), options, std::move(onProgress), std::move(onDone));
}

}  // namespace platform::kit
