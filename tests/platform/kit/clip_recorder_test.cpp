#include "platform/kit/clip_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../render/headless_scene.h"
#include "platform/core/log.h"

namespace platform::kit {
namespace {

using test::HeadlessScene;

// Paints the whole view in a shade of red that names the frame, and starts the recording from
// inside a frame, as the game does.
class FrameStamp : public Component {
 public:
  ClipSettings settings;
  uint64_t startAt = 1;

 private:
  void update() override {
    const uint64_t frame = Engine::current().time().frameCount;
    getComponent<Camera>()->setBackgroundColor({static_cast<float>(frame % 256) / 255, 0, 0, 1});
    if (frame == startAt) {
      startRecording(settings);
    }
  }
};

std::vector<int> stampsOf(const Clip& clip) {
  std::vector<int> stamps;
  for (const Image& frame : clip.frames) {
    stamps.push_back(frame.pixels[0]);
  }
  return stamps;
}

struct Recording {
  HeadlessScene scene;
  FrameStamp* stamp = nullptr;

  explicit Recording(ClipSettings settings) {
    scene.renderer().setDrawEveryFrame(false);
    stamp = &scene.camera().entity().addComponent<FrameStamp>();
    stamp->settings = settings;
  }
};

TEST(ClipRecorderTest, KeepsTheNewestFramesInOrderAtTheRateOfGameTime) {
  // 15 a second of a 60 frame second: every fourth frame, the newest fifteen of them.
  Recording recording({.fps = 15, .seconds = 1, .width = 90});
  recording.scene.engine().runFrames(60);
  EXPECT_TRUE(isRecording());
  EXPECT_EQ(recordedClip(), nullptr) << "no clip while recording";
  // A paused game records nothing.
  recording.scene.engine().time().timeScale = 0;
  recording.scene.engine().runFrames(30);
  recording.scene.engine().time().timeScale = 1;
  recording.scene.engine().runFrames(8);
  stopRecording();
  EXPECT_FALSE(isRecording());

  const std::shared_ptr<const Clip> clip = recordedClip();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->fps, 15);
  EXPECT_EQ(clip->width, 90);
  EXPECT_EQ(clip->height, 160) << "the height follows the 270 x 480 view";
  // Frames 1, 5, ... 57 before the pause, the first the one the recording started in; the pause
  // holds game time still from frame 61 to 90, so the next is due at frame 91. The newest
  // fifteen remain.
  const std::vector<int> stamps = stampsOf(*clip);
  const std::vector<int> expected = {9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 53, 57, 91, 95};
  EXPECT_EQ(stamps, expected);
  for (const Image& frame : clip->frames) {
    EXPECT_EQ(frame.width, 90);
    EXPECT_EQ(frame.height, 160);
  }
  // Headless, only the recorded frames were drawn: the last picture is the last one recorded.
  EXPECT_EQ(recording.scene.renderer().captureScreen().pixels[0], stamps.back());
}

TEST(ClipRecorderTest, KeepsItsSizeAndAtLeastOneFrame) {
  struct Case {
    ClipSettings settings;
    size_t frames;
    int width;
    int height;
  };
  const std::vector<Case> cases = {
      {{.fps = 15, .seconds = 3, .width = 90}, 45, 90, 160},
      {{.fps = 15, .seconds = 0.01f, .width = 90}, 1, 90, 160},
      {{.fps = 10, .seconds = 0.5f, .width = 50, .autoHeight = false, .height = 40}, 5, 50, 40},
  };
  for (const Case& c : cases) {
    Recording recording(c.settings);
    recording.scene.engine().runFrames(400);
    stopRecording();
    const std::shared_ptr<const Clip> clip = recordedClip();
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->frames.size(), c.frames);
    EXPECT_EQ(clip->width, c.width);
    EXPECT_EQ(clip->height, c.height);
    EXPECT_EQ(clip->frames.back().width, c.width);
    EXPECT_EQ(clip->frames.back().height, c.height);
    // Whatever the size, the newest frame is kept: the run's last frames are 397..400.
    EXPECT_GE(clip->frames.back().pixels[0], 397 % 256);
  }
}

TEST(ClipRecorderTest, StartingAgainWhileRecordingKeepsTheFramesAndTheSettings) {
  Recording recording({.fps = 15, .seconds = 3, .width = 90});
  recording.scene.engine().runFrames(20);
  startRecording({.fps = 30, .seconds = 1, .width = 40});
  recording.scene.engine().runFrames(20);
  stopRecording();
  const std::shared_ptr<const Clip> clip = recordedClip();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->width, 90);
  EXPECT_EQ(clip->frames.size(), 10u);
}

TEST(ClipRecorderTest, TheClipOutlivesItsCameraAndTheNextStartLetsItGo) {
  Recording recording({.fps = 15, .seconds = 3, .width = 90});
  recording.scene.engine().runFrames(12);
  // The camera goes at the end of frame 13, after that frame was taken: 1, 5, 9 and 13.
  recording.scene.world().destroy(recording.scene.camera().entity());
  recording.scene.engine().runFrames(2);
  EXPECT_FALSE(isRecording());
  const std::shared_ptr<const Clip> clip = recordedClip();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frames.size(), 4u);

  Entity& camera = recording.scene.world().createEntity("Second Camera");
  camera.setTag(kMainCameraTag);
  camera.addComponent<Camera>();
  recording.scene.engine().runFrames(1);
  startRecording({});
  stopRecording();
  EXPECT_EQ(recordedClip(), nullptr) << "a recording that kept no frame gives no clip";
  EXPECT_EQ(clip->frames.size(), 4u) << "the caller's clip stays whole";
}

TEST(ClipRecorderTest, WithoutACameraNothingIsRecordedAndItIsSaidOnce) {
  Engine engine;
  log::Capture lines;
  startRecording({});
  startRecording({});
  engine.runFrames(10);
  stopRecording();
  EXPECT_FALSE(isRecording());
  EXPECT_EQ(recordedClip(), nullptr);
  const std::string& text = lines.text();
  EXPECT_EQ(text.find("nothing is recorded"), text.rfind("nothing is recorded"));
  EXPECT_NE(text.find("nothing is recorded"), std::string::npos);
}

// A run that keeps no clips draws no frame for one: a headless run that shares nothing.
TEST(ClipRecorderTest, ARunThatKeepsNoClipsRecordsNothing) {
  Recording recording({.fps = 15, .seconds = 1, .width = 90});
  setRecordingAllowed(false);
  recording.scene.engine().runFrames(20);
  EXPECT_FALSE(isRecording());
  stopRecording();
  EXPECT_EQ(recordedClip(), nullptr);
}

}  // namespace
}  // namespace platform::kit
