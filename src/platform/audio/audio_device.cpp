#include "platform/audio/audio_device.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sdl_mixer/mixer_output.h"
#include "platform/core/log.h"

namespace platform {

// The play on one channel: its clip stays alive while the mixer may read its samples.
struct AudioDevice::Channel {
  std::uint64_t serial = 0;
  std::shared_ptr<const AudioClip> clip;
  // What a silent device plays for a clip it has no need to decode.
  std::vector<std::uint8_t> silence;
};

namespace {

AudioDevice* currentDevice = nullptr;
// Serials run across devices, so a voice of a closed device never names a play of a new one.
std::uint64_t lastSerial = 0;

}  // namespace

AudioDevice::AudioDevice(Output output) {
  if (currentDevice != nullptr) {
    log::error("AudioDevice: another device is open; this one stays closed.");
    return;
  }
  currentDevice = this;
  silent_ = output == Output::Silent;
  mixer_ = std::make_unique<MixerOutput>(output);
  open_ = mixer_->isOpen();
  driverName_ = mixer_->driverName();
  channels_ = std::vector<Channel>(mixer_->channelCount());
}

AudioDevice::~AudioDevice() {
  if (currentDevice != this) {
    return;
  }
  mixer_.reset();
  currentDevice = nullptr;
}

AudioDevice* AudioDevice::current() {
  return currentDevice;
}

Voice AudioDevice::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!open_ || !clip) {
    return {};
  }
  const int index = freeChannel();
  if (index < 0) {
    if (!warnedAllBusy_) {
      warnedAllBusy_ = true;
      log::warning("AudioDevice: all " + std::to_string(channels_.size()) +
                   " channels are busy; sounds are dropped until one is free.");
    }
    return {};
  }
  Channel& channel = channels_[index];
  std::span<const std::uint8_t> samples = samplesFor(*clip, channel);
  if (samples.empty()) {
    return {};  // the clip's file could not be decoded, which it has logged
  }
  channel.serial = ++lastSerial;
  channel.clip = std::move(clip);
  std::string error;
  if (!mixer_->play(index, samples, volume, loop, error)) {
    log::error("AudioDevice: cannot play '" + channel.clip->name() + "': " + error);
    channel.clip.reset();
    return {};
  }
  return {index, channel.serial};
}

bool AudioDevice::isActive(Voice voice) const {
  return owns(voice) && mixer_->isPlaying(voice.channel);
}

bool AudioDevice::isPaused(Voice voice) const {
  return isActive(voice) && mixer_->isPaused(voice.channel);
}

void AudioDevice::pause(Voice voice) {
  if (isActive(voice)) {
    mixer_->pause(voice.channel);
  }
}

void AudioDevice::resume(Voice voice) {
  if (isActive(voice)) {
    mixer_->resume(voice.channel);
  }
}

void AudioDevice::stop(Voice voice) {
  if (owns(voice)) {
    mixer_->halt(voice.channel);
    channels_[voice.channel].clip.reset();
  }
}

void AudioDevice::setVolume(Voice voice, float volume) {
  if (owns(voice)) {
    mixer_->setVolume(voice.channel, volume);
  }
}

float AudioDevice::volume(Voice voice) const {
  if (!isActive(voice)) {
    return 0;
  }
  return mixer_->volume(voice.channel);
}

int AudioDevice::busyChannelCount() const {
  return open_ ? mixer_->playingCount() : 0;
}

std::span<const std::uint8_t> AudioDevice::samplesFor(const AudioClip& clip, Channel& channel) {
  if (!silent_ || clip.decoded()) {
    channel.silence = {};
    return clip.pcm();
  }
  // Nothing is heard: as much silence as the clip lasts stands in for decoding its file.
  auto frames = std::max<long>(std::lround(clip.length() * AudioClip::kSampleRate), 1);
  channel.silence.assign(static_cast<std::size_t>(frames) * AudioClip::kBytesPerFrame, 0);
  return channel.silence;
}

bool AudioDevice::owns(Voice voice) const {
  return open_ && voice.valid() && voice.channel < static_cast<int>(channels_.size()) &&
         channels_[voice.channel].serial == voice.serial;
}

int AudioDevice::freeChannel() const {
  for (int index = 0; index < static_cast<int>(channels_.size()); ++index) {
    // A paused channel counts as playing, so it keeps its sound.
    if (!mixer_->isPlaying(index)) {
      return index;
    }
  }
  return -1;
}

}  // namespace platform
