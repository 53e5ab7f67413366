#include "platform/kit/clip_recorder.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/kit/desktop/clip_recorder_scale.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"

namespace platform::kit {
namespace {

// Two game times this close are one: sums of 1/60 and of 1/15 differ in their last bits.
constexpr double kTimeSlack = 1e-6;

// The first frame of a recording is taken at the first chance.
constexpr double kTakeAtOnce = -1;

class ClipRecorder;

// One recording at a time per run; the clip outlives the scene whose camera made it.
struct RecorderState {
  Ref<ClipRecorder> recorder;
  bool recording = false;
  int fps = 0;
  int width = 0;
  int height = 0;
  size_t capacity = 0;
  std::vector<Image> ring;  // slot `next` is the oldest once the ring is full
  size_t next = 0;
  double nextDue = kTakeAtOnce;
  BoxScaler scaler;
  Image screen;  // the last frame read, kept for the next read
  std::shared_ptr<const Clip> last;
  bool toldCannotRecord = false;
  bool allowed = true;
};

RecorderState& state() {
  return Engine::current().services().get<RecorderState>();
}

void finishRecording(RecorderState& recording) {
  if (!recording.recording) {
    return;
  }
  recording.recording = false;
  auto clip = std::make_shared<Clip>();
  clip->width = recording.width;
  clip->height = recording.height;
  clip->fps = recording.fps;
  const size_t kept = recording.ring.size();
  // Before the ring wrapped, slot 0 is the oldest; after, slot `next` is.
  const size_t oldest = kept < recording.capacity ? 0 : recording.next;
  clip->frames.reserve(kept);
  for (size_t i = 0; i < kept; ++i) {
    clip->frames.push_back(std::move(recording.ring[(oldest + i) % kept]));
  }
  recording.ring.clear();
  recording.next = 0;
  recording.screen = {};
  if (!clip->frames.empty()) {
    recording.last = std::move(clip);
  }
}

// Lives on the main camera's entity and goes with it. Asks for a drawn frame when one is due
// and reads it once the frame is drawn.
class ClipRecorder : public Component {
 public:
  // Takes a frame when one is due: from the late update, and at the start of a recording so that
  // its first frame is the one it started in.
  void beat() {
    RecorderState& recording = state();
    if (!recording.recording || recording.recorder != this) {
      return;
    }
    const double now = Engine::current().time().gameTime;
    if (now + kTimeSlack < recording.nextDue) {
      return;
    }
    const double interval = 1.0 / recording.fps;
    // The first frame, or one after a stall, sets the beat from now rather than catching up.
    const bool fresh = recording.nextDue < 0 || recording.nextDue + interval + kTimeSlack < now;
    recording.nextDue = fresh ? now + interval : recording.nextDue + interval;
    if (auto* renderer = Engine::current().findSystem<Renderer>()) {
      renderer->requestDraw();
      startSequence(CRTakeFrame());
    }
  }

 private:
  void lateUpdate() override { beat(); }

  Sequence CRTakeFrame() {
    co_await endOfFrame();
    takeFrame();
  }

  void takeFrame() {
    RecorderState& recording = state();
    auto* renderer = Engine::current().findSystem<Renderer>();
    if (!recording.recording || recording.recorder != this || renderer == nullptr) {
      return;
    }
    // Read as the screen keeps it, put in order once shrunk: far fewer pixels to swap.
    renderer->captureScreenBgrx(recording.screen);
    const Image& screen = recording.screen;
    if (screen.empty()) {
      return;
    }
    if (recording.ring.size() < recording.capacity) {
      recording.ring.emplace_back(recording.width, recording.height);
      recording.scaler.scale(screen, recording.ring.back(), BoxScaler::Order::Bgrx);
      recording.next = recording.ring.size() % recording.capacity;
      return;
    }
    recording.scaler.scale(screen, recording.ring[recording.next], BoxScaler::Order::Bgrx);
    recording.next = (recording.next + 1) % recording.capacity;
  }

  void onDestroy() override {
    RecorderState& recording = state();
    if (recording.recorder == this) {
      finishRecording(recording);
    }
  }
};

void tellCannotRecord(RecorderState& recording, std::string_view why) {
  if (!recording.toldCannotRecord) {
    recording.toldCannotRecord = true;
    log::info(std::string("clip: nothing is recorded: ") + std::string(why));
  }
}

}  // namespace

void setRecordingAllowed(bool allowed) {
  if (Engine::exists()) {
    state().allowed = allowed;
  }
}

void startRecording(const ClipSettings& settings) {
  if (!Engine::exists()) {
    return;
  }
  RecorderState& recording = state();
  if (recording.recording && recording.recorder) {
    return;
  }
  if (!recording.allowed) {
    tellCannotRecord(recording, "this run keeps no clips");
    return;
  }
  auto* renderer = Engine::current().findSystem<Renderer>();
  Camera* camera = Camera::main();
  if (renderer == nullptr || camera == nullptr) {
    tellCannotRecord(recording, renderer == nullptr ? "this run draws nothing" : "no main camera");
    return;
  }
  auto* recorder = camera->entity().getComponent<ClipRecorder>();
  if (recorder == nullptr) {
    recorder = &camera->entity().addComponent<ClipRecorder>();
  }
  const int outputWidth = std::max(renderer->display().outputWidth(), 1);
  const int outputHeight = std::max(renderer->display().outputHeight(), 1);
  recording.recorder = recorder;
  recording.recording = true;
  recording.fps = std::max(settings.fps, 1);
  recording.width = std::max(settings.width, 1);
  recording.height =
      settings.autoHeight
          ? std::max(static_cast<int>(std::lround(static_cast<double>(recording.width) *
                                                  outputHeight / outputWidth)),
                     1)
          : std::max(settings.height, 1);
  recording.capacity = static_cast<size_t>(
      std::max(std::lround(static_cast<double>(settings.seconds) * recording.fps), 1L));
  recording.ring.clear();
  recording.ring.reserve(recording.capacity);
  recording.next = 0;
  recording.nextDue = kTakeAtOnce;
  recording.last.reset();
  recorder->beat();
}

void stopRecording() {
  if (Engine::exists()) {
    finishRecording(state());
  }
}

bool isRecording() {
  return Engine::exists() && state().recording;
}

std::shared_ptr<const Clip> recordedClip() {
  if (!Engine::exists()) {
    return nullptr;
  }
  const RecorderState& recording = state();
  return recording.recording ? nullptr : recording.last;
}

}  // namespace platform::kit
