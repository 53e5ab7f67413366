/*
 * Plays an entity's sounds by holding the voices the audio device hands out and asking the device
 * about them whenever their state is needed. Both kinds of play pass through mayPlay() first,
 * which is why they can dereference the current device without a check of their own. The other
 * operations reach running sounds through forEachSound(), which visits the clip's own sound and
 * then the one-shots. Ended voices may linger in that list, because the device ignores calls on
 * them.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/log.h"

namespace platform {
namespace {
// Whether this run has said that nothing is heard.
struct NoDeviceWarning {
  // Kept among the engine's services, so the flag goes away with the engine instead of lasting for
  // the whole process.
  bool given = false;
};
}  // namespace

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  applyVolumes();
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  applyVolumes();
}

void AudioSource::play() {
  if (!mayPlay(clip_)) {
    return;
  }
  AudioDevice& device = *AudioDevice::current();
  // The stored voice is the only handle on the previous play; overwriting it without this stop
  // would leave that sound running out of reach of pause() and stop().
  device.stop(clipSound_.voice);
  // A muted source still starts its clip, at volume 0, so unmuting later lets it be heard partway
  // through.
  clipSound_ = {device.play(clip_, mixerVolume(1), loop_), 1};
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!mayPlay(clip)) {
    return;
  }
  AudioDevice& device = *AudioDevice::current();
  // Ended one-shots are dropped here, before each new one; otherwise the list would grow with
  // every shot until stop().
  std::erase_if(oneShots_, [&device](const Sound& sound) { return !device.isActive(sound.voice); });
  Sound sound{device.play(std::move(clip), mixerVolume(volumeScale), false), volumeScale};
  if (sound.voice.valid()) {
    oneShots_.push_back(sound);
  }
}

void AudioSource::pause() {
  forEachSound([](AudioDevice& device, const Sound& sound) { device.pause(sound.voice); });
}

void AudioSource::resume() {
  forEachSound([](AudioDevice& device, const Sound& sound) { device.resume(sound.voice); });
}

void AudioSource::stop() {
  forEachSound([](AudioDevice& device, const Sound& sound) { device.stop(sound.voice); });
  // Forgetting the voices means a later resume() finds nothing to continue.
  clipSound_ = {};
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  bool playing = false;
  forEachSound([&playing](AudioDevice& device, const Sound& sound) {
    // A paused sound still counts as active, so both questions are needed.
    playing = playing || (device.isActive(sound.voice) && !device.isPaused(sound.voice));
  });
  return playing;
}

std::vector<Voice> AudioSource::voices() const {
  std::vector<Voice> active;
  forEachSound([&active](AudioDevice& device, const Sound& sound) {
    if (device.isActive(sound.voice)) {
      active.push_back(sound.voice);
    }
  });
  return active;
}

void AudioSource::onEnable() {
  if (playOnAwake_) {
    play();
  }
}

void AudioSource::onDisable() {
  stop();
}

bool AudioSource::mayPlay(const std::shared_ptr<const AudioClip>& clip) {
  if (!isActiveAndEnabled()) {
    log::warning("AudioSource on '" + entity().name() +
                 "': cannot play while disabled or inactive.");
    return false;
  }
  if (!clip) {
    log::warning("AudioSource on '" + entity().name() + "': no clip to play.");
    return false;
  }
  // Only the device's existence is checked. A closed device passes, and its play() then gives an
  // invalid voice.
  if (AudioDevice::current() == nullptr) {
    // Headless tools run without sound; one line a run tells a developer why nothing is heard.
    bool& warned = Engine::current().services().get<NoDeviceWarning>().given;
    if (!warned) {
      warned = true;
      log::warning("AudioSource: no AudioDevice exists; sounds are not played.");
    }
    return false;
  }
  return true;
}

void AudioSource::applyVolumes() {
  forEachSound([this](AudioDevice& device, const Sound& sound) {
    // The volume is worked out afresh from each sound's own scale: a one-shot at scale 0.5 goes
    // from 0.25 to 0.5 when the source's volume rises from 0.5 to 1.
    device.setVolume(sound.voice, mixerVolume(sound.volumeScale));
  });
}

// The action must not add or remove one-shots, since the loop is walking that list.
template <class Action>
void AudioSource::forEachSound(Action action) const {
  AudioDevice* device = AudioDevice::current();
  if (device == nullptr) {
    return;
  }
  action(*device, clipSound_);
  for (const Sound& sound : oneShots_) {
    action(*device, sound);
  }
}

}  // namespace platform
