#include "platform/audio/audio_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace platform {

// What the mixer plays on one channel. The chunk points into the clip's samples, which the
// clip keeps alive until the channel plays something else or the device closes.
struct AudioDevice::Channel {
  std::uint64_t serial = 0;
  std::shared_ptr<const AudioClip> clip;
  Mix_Chunk chunk{};
};

namespace {

AudioDevice* currentDevice = nullptr;
// Serials run across devices, so a voice of a closed device never names a play of a new one.
std::uint64_t lastSerial = 0;

// About 23 ms at 44100 Hz: short enough for a tap to sound at once.
constexpr int kFramesPerBuffer = 1024;

// Opens SDL audio and the mixer in the clips' format; gives the reason when it cannot.
std::string openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return SDL_GetError();
  }
  // No format changes allowed: SDL converts for the hardware, and clips stay playable as made.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels,
                          kFramesPerBuffer, nullptr, 0) != 0) {
    std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason;
  }
  return {};
}

int toMixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioDevice::AudioDevice(Output output) {
  if (currentDevice != nullptr) {
    log::error("AudioDevice: another device is open; this one stays closed.");
    return;
  }
  currentDevice = this;
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    log::warning(std::string("AudioDevice: OGG files cannot be decoded: ") + Mix_GetError());
  }
  if (output == Output::Silent) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    fellBackToDummy_ = true;
  }
  std::string failure = openMixer();
  if (!failure.empty() && output == Output::Silent) {
    log::error("AudioDevice: the dummy driver did not open (" + failure + "); sounds are off.");
    return;
  }
  if (!failure.empty()) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    fellBackToDummy_ = true;
    std::string dummyFailure = openMixer();
    if (!dummyFailure.empty()) {
      log::error("AudioDevice: no audio device opened (" + failure +
                 "), not even the dummy driver (" + dummyFailure + "); sounds are off.");
      return;
    }
    log::warning("AudioDevice: no audio device opened (" + failure +
                 "); running silent on the dummy driver.");
  }
  open_ = true;
  driverName_ = SDL_GetCurrentAudioDriver();
  channels_ = std::vector<Channel>(Mix_AllocateChannels(kMixerChannels));
  // The mixer stamps a pause with the tick count, and a stamp of 0 reads as not paused.
  while (SDL_GetTicks() == 0) {
    SDL_Delay(1);
  }
}

AudioDevice::~AudioDevice() {
  if (currentDevice != this) {
    return;
  }
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_Quit();
  if (fellBackToDummy_) {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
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
  channel.serial = ++lastSerial;
  channel.clip = std::move(clip);
  // The mixer only reads the samples.
  channel.chunk.abuf = const_cast<Uint8*>(channel.clip->pcm().data());
  channel.chunk.alen = static_cast<Uint32>(channel.clip->pcm().size());
  channel.chunk.allocated = 0;
  channel.chunk.volume = MIX_MAX_VOLUME;
  Mix_Volume(index, toMixerVolume(volume));
  if (Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0) < 0) {
    log::error("AudioDevice: cannot play '" + channel.clip->name() + "': " + Mix_GetError());
    channel.clip.reset();
    return {};
  }
  return {index, channel.serial};
}

bool AudioDevice::isActive(Voice voice) const {
  return owns(voice) && Mix_Playing(voice.channel) != 0;
}

bool AudioDevice::isPaused(Voice voice) const {
  return isActive(voice) && Mix_Paused(voice.channel) != 0;
}

void AudioDevice::pause(Voice voice) {
  if (isActive(voice)) {
    Mix_Pause(voice.channel);
  }
}

void AudioDevice::resume(Voice voice) {
  if (isActive(voice)) {
    Mix_Resume(voice.channel);
  }
}

void AudioDevice::stop(Voice voice) {
  if (owns(voice)) {
    Mix_HaltChannel(voice.channel);
    channels_[voice.channel].clip.reset();
  }
}

void AudioDevice::setVolume(Voice voice, float volume) {
  if (owns(voice)) {
    Mix_Volume(voice.channel, toMixerVolume(volume));
  }
}

float AudioDevice::volume(Voice voice) const {
  if (!isActive(voice)) {
    return 0;
  }
  return static_cast<float>(Mix_Volume(voice.channel, -1)) / MIX_MAX_VOLUME;
}

int AudioDevice::busyChannelCount() const {
  return open_ ? Mix_Playing(-1) : 0;
}

bool AudioDevice::owns(Voice voice) const {
  return open_ && voice.valid() && voice.channel < static_cast<int>(channels_.size()) &&
         channels_[voice.channel].serial == voice.serial;
}

int AudioDevice::freeChannel() const {
  for (int index = 0; index < static_cast<int>(channels_.size()); ++index) {
    // A paused channel counts as playing, so it keeps its sound.
    if (Mix_Playing(index) == 0) {
      return index;
    }
  }
  return -1;
}

}  // namespace platform
