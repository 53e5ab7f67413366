#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "playerdata/sound.h"

namespace platform {
class World;
}

namespace Inkworks {

// The one place that plays music and sound effects. Lives for the whole run, so the music
// carries on across scene loads: the first instance is kept and later copies destroy their
// own entity at once. Remembers the player's music and effects switches in the save store.
class SoundManager : public platform::Component {
 public:
  static constexpr std::string_view MUSIC_PREF_KEY = "MusicPreference";
  static constexpr int MUSIC_ON = 1;
  static constexpr int MUSIC_OFF = 0;
  static constexpr std::string_view SOUND_PREF_KEY = "SoundPreference";
  static constexpr int SOUND_ON = 1;
  static constexpr int SOUND_OFF = 0;

  static inline platform::Ref<SoundManager> Instance;
  // (isOn), only when the stored preference really changes.
  static inline platform::Event<bool> MusicStatusChanged;
  static inline platform::Event<bool> SoundStatusChanged;

  int maxSimultaneousSounds = 7;
  std::vector<Sound> backgroundSongs;
  Sound button;
  Sound gameOver;
  Sound tick;
  Sound win;
  Sound ping;
  platform::Ref<platform::AudioSource> bgmSource;
  platform::Ref<platform::AudioSource> sfxSource;
  // May stay unset: special sounds then play on sfxSource.
  platform::Ref<platform::AudioSource> specialSfxSource;

  PlayingState MusicState() const { return musicState_; }

  // Plays the clip once over whatever already plays. The sound keeps its running count, so it
  // must outlive the play: pass one of this manager's own Sound fields.
  void PlaySound(Sound& sound, bool isSpecialSound = false, bool autoScaleVolume = true,
                 float maxVolumeScale = 1.0f);

  // Starts the song from its beginning; while music is off it plays muted.
  void PlayMusic(Sound& music, bool loop = true);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();
  // Stops the music, then loops a background song chosen uniformly at random.
  void ChangeSong();

  bool IsMusicOff() const;
  bool IsSoundOff() const;
  void SetMusicOn(bool isOn);
  void SetSoundOn(bool isOn);
  // Also pauses a playing song when switching off, and resumes a paused one when switching on.
  void ToggleMusic();
  void ToggleSound();

 private:
  void awake() override;
  void start() override;

  platform::Sequence CRPlaySound(Sound* sound, bool isSpecialSound, bool autoScaleVolume,
                                 float maxVolumeScale);
  platform::AudioSource* EffectsSourceFor(bool isSpecialSound) const;

  PlayingState musicState_ = PlayingState::Stopped;
  std::mt19937 random_{std::random_device{}()};
};

// Builds the run-long sound entity of a scene: "SoundManager" with the sources "Music",
// "Effects" and "SpecialEffects" as children, and every sound loaded from "Sounds/...".
// A missing file leaves its clip empty (logged). A copy built while an instance lives loads
// nothing, since it destroys itself on waking.
SoundManager& AddSoundManager(platform::World& world);

}  // namespace Inkworks
