#pragma once

#include <memory>
#include <vector>

#include "platform/render/image.h"

namespace platform::kit {

// A recorded clip: its frames, oldest first, all of one size, played at `fps`.
struct Clip {
  std::vector<Image> frames;
  int width = 0;
  int height = 0;
  int fps = 0;
};

// How a recording samples the main camera's output. The frames are taken at game-time intervals
// of 1/fps, so a headless run records the same frames every time, and a paused game none.
struct ClipSettings {
  int fps = 15;
  // The newest fps * seconds frames (rounded, at least one) are kept.
  float seconds = 3.0f;
  int width = 320;
  // The height follows the camera's aspect; with it off the frame is stretched to `height`.
  bool autoHeight = true;
  int height = 480;
};

// Whether the run under way records at all (it does unless told not to): a headless run that
// shares no clip records nothing, since every recorded frame is a frame drawn for nobody.
void setRecordingAllowed(bool allowed);

// Starts keeping the newest frames of the main camera's output (the drawn frame, scaled down).
// A recording already running goes on with its frames and its settings. The recording ends with
// stopRecording, or when the camera goes (a scene load), which keeps the frames as a clip too.
// Without a running engine, a renderer or a main camera nothing is recorded (logged once).
void startRecording(const ClipSettings& settings);
// Ends the recording; its frames become recordedClip(). Nothing happens when none runs.
void stopRecording();
bool isRecording();
// The frames of the last recording that ended; nullptr before the first, while one runs, and
// when it kept no frame. The clip is the caller's to keep; the kit lets go of it at the next start.
std::shared_ptr<const Clip> recordedClip();

}  // namespace platform::kit
