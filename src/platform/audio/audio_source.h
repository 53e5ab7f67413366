#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/core/component.h"

namespace platform {

class AudioClip;

// Plays sounds from an entity through AudioDevice::current(). play() runs the source's own
// clip, one play at a time (playing again restarts it); playOneShot() layers extra sounds that
// neither cut each other nor are cut by play(). Pause, resume and stop act on all of them.
// Disabling or destroying the source stops its sounds. Without an open device every play does
// nothing.
class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Taken by the next play().
  void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  // Clamped to 0..1; reaches the sounds already running.
  void setVolume(float volume);
  bool loop() const { return loop_; }
  // Taken by the next play().
  void setLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  // Silences the sounds already running too, without stopping them.
  void setMute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  // Plays the clip each time the source becomes enabled, from its awakening on; set it where
  // the entity is built (scene or template), before it wakes.
  void setPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

  // Refused, with a log line, while the source is not active and enabled.
  void play();
  // At the source's volume times volumeScale, kept within 0..1.
  void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  void pause();
  void resume();
  void stop();
  // Whether any of its sounds runs, muted or not; a paused sound does not count.
  bool isPlaying() const;

  // Its sounds still playing or paused, the clip's own first.
  std::vector<Voice> voices() const;

 private:
  struct Sound {
    Voice voice;
    float volumeScale = 1;
  };

  void onEnable() override;
  void onDisable() override;

  // Whether a play may start: the source runs, has a clip, and a device exists.
  bool mayPlay(const std::shared_ptr<const AudioClip>& clip);
  float mixerVolume(float volumeScale) const { return mute_ ? 0 : volume_ * volumeScale; }
  void applyVolumes();
  template <class Action>
  void forEachSound(Action action) const;

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  Sound clipSound_;
  std::vector<Sound> oneShots_;
};

}  // namespace platform
