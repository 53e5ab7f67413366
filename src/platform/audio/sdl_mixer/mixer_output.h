#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/audio/sdl_mixer/mixer_output.h: only src/platform may include backend headers"
#endif

#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"

namespace platform {

// SDL2_mixer, open in the clips' format for as long as this lives. When the speakers do not
// open (or Silent is asked), it runs on SDL's dummy driver; when even that fails it stays
// closed. Channels are the mixer's, numbered from 0.
class MixerOutput {
 public:
  explicit MixerOutput(AudioDevice::Output output);
  ~MixerOutput();
  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  bool isOpen() const { return open_; }
  // Empty while closed.
  const std::string& driverName() const { return driverName_; }
  int channelCount() const { return static_cast<int>(chunks_.size()); }

  // Starts the samples (in the clips' format) on the channel; they must stay alive until the
  // channel plays something else or the output closes. False, with the mixer's reason in
  // `error`, when the mixer refuses.
  bool play(int channel, std::span<const std::uint8_t> pcm, float volume, bool loop,
            std::string& error);
  // Playing or paused.
  bool isPlaying(int channel) const;
  bool isPaused(int channel) const;
  void pause(int channel);
  void resume(int channel);
  void halt(int channel);
  void setVolume(int channel, float volume);
  // As the mixer holds it, in steps of 1/128.
  float volume(int channel) const;
  // Channels playing or paused.
  int playingCount() const;

 private:
  std::vector<Mix_Chunk> chunks_;  // one per channel, pointing into the samples it plays
  bool open_ = false;
  bool fellBackToDummy_ = false;
  std::string driverName_;
};

}  // namespace platform
