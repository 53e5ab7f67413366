#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip;
class MixerOutput;

// One play of a clip on one mixer channel. It names that play only: once the play has ended
// and the channel plays something else, the voice reads as ended and calls on it do nothing.
struct Voice {
  int channel = -1;
  std::uint64_t serial = 0;

  bool valid() const { return channel >= 0; }
};

// The audio output. The app (or a test) makes one and keeps it for the run; it closes when
// destroyed. When no real device opens, the game runs silent on SDL's dummy driver; if even
// that fails, every play does nothing. Only one is open at a time: a second one stays closed.
//
// Main thread only. Whether a channel still plays is asked of the mixer each time, so nothing
// on the audio thread touches our state.
class AudioDevice {
 public:
  static constexpr int kMixerChannels = 32;

  // Silent opens SDL's dummy driver straight away: headless runs make no sound and need no card,
  // and a clip from a file plays as silence of its length without its file being decoded.
  enum class Output { Speakers, Silent };

  explicit AudioDevice(Output output = Output::Speakers);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The device components play through; nullptr when none exists.
  static AudioDevice* current();

  bool isOpen() const { return open_; }
  // The SDL driver in use ("dummy" when silent); empty while closed.
  const std::string& driverName() const { return driverName_; }

  // Starts the clip on a free channel, at a volume from 0 to 1, from its start. Gives an
  // invalid voice when the device is closed or every channel is busy (logged once).
  Voice play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  // Still playing or paused.
  bool isActive(Voice voice) const;
  bool isPaused(Voice voice) const;
  void pause(Voice voice);
  void resume(Voice voice);
  void stop(Voice voice);
  void setVolume(Voice voice, float volume);
  // As the mixer holds it (in steps of 1/128); 0 once the voice has ended.
  float volume(Voice voice) const;
  // Channels playing or paused.
  int busyChannelCount() const;

 private:
  struct Channel;

  std::span<const std::uint8_t> samplesFor(const AudioClip& clip, Channel& channel);
  bool owns(Voice voice) const;
  int freeChannel() const;

  std::unique_ptr<MixerOutput> mixer_;  // none for a second device, which stays closed
  std::vector<Channel> channels_;
  bool open_ = false;
  bool silent_ = false;
  bool warnedAllBusy_ = false;
  std::string driverName_;
};

}  // namespace platform
