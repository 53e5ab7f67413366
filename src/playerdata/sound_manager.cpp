/*
 * Plays sound effects and music through separate audio sources and keeps the on/off switches in
 * the save store. Each effect runs as a sequence that counts overlapping plays in its Sound, while
 * music uses one source whose progress musicState_ tracks. The switches act by muting the sources
 * and do not stop a play from starting. AddSoundManager builds the sources and loads the clips; a
 * clip that is missing stays null and is skipped when played.
 */
#include "playerdata/sound_manager.h"

#include <array>
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/run_long.h"
#include "platform/core/world.h"
#include "platform/storage/storage.h"

namespace Inkworks {
namespace {

// A play is counted as running for this share of its clip's length.
constexpr double kCountedShareOfLength = 0.7;

constexpr std::array<std::string_view, 2> kBackgroundSongFiles = {"Sounds/song1", "Sounds/song2"};

platform::SaveStore& Saves() {
  return platform::Storage::current().saves();
}

// Stores the switch and tells whether the stored value changed.
bool StorePreference(std::string_view key, bool isOn) {
  // A key never stored counts as on, so a first switch to on reports no change and a first switch
  // to off does.
  const int old = Saves().load(key, 1);
  const int value = isOn ? 1 : 0;
  Saves().save(key, value);
  return old != value;
}

void Mute(const platform::Ref<platform::AudioSource>& source, bool mute) {
  if (platform::AudioSource* audio = source.get()) {
    audio->setMute(mute);
  }
}

std::shared_ptr<const platform::AudioClip> LoadClip(std::string_view resourcePath) {
  // Resource paths carry no extension, so a clip may be supplied as either format.
  auto file = platform::Storage::current().resources().findFile(resourcePath, {".wav", ".ogg"});
  return file ? platform::AudioClip::load(*file) : nullptr;
}

}  // namespace

void SoundManager::awake() {
  platform::keepFirstInstance(Instance, *this);
}

void SoundManager::start() {
  // Called for the muting: the sources do not know the saved switches until the setters apply
  // them.
  SetMusicOn(!IsMusicOff());
  SetSoundOn(!IsSoundOff());
}

void SoundManager::PlaySound(Sound& sound, bool isSpecialSound, bool autoScaleVolume,
                             float maxVolumeScale) {
  // The sequence keeps the address of `sound` and lowers its count after the wait, so the Sound
  // must neither move nor be destroyed before then.
  startSequence(CRPlaySound(&sound, isSpecialSound, autoScaleVolume, maxVolumeScale));
}

platform::Sequence SoundManager::CRPlaySound(Sound* sound, bool isSpecialSound,
                                             bool autoScaleVolume, float maxVolumeScale) {
  platform::AudioSource* source = EffectsSourceFor(isSpecialSound);
  // Tested before counting, so a refused play leaves the count as it was.
  if (sound->simultaneousPlayCount >= maxSimultaneousSounds || !sound->clip || !source) {
    co_return;
  }
  ++sound->simultaneousPlayCount;
  // The count already includes this play, so it is at least 1. With a scale of 1, overlapping
  // plays start at 1, 0.5 and 0.33; those already started keep their volume.
  const float volume = autoScaleVolume
                           ? maxVolumeScale / static_cast<float>(sound->simultaneousPlayCount)
                           : maxVolumeScale;
  source->playOneShot(sound->clip, volume);
  // A 2 s clip gives its place back after 1.4 s, so slightly more plays than the maximum can be
  // heard at once.
  co_await platform::wait(kCountedShareOfLength * sound->clip->length());
  --sound->simultaneousPlayCount;
}

platform::AudioSource* SoundManager::EffectsSourceFor(bool isSpecialSound) const {
  // Without a special source, special sounds share the ordinary one; that may be null too, which
  // CRPlaySound checks.
  if (isSpecialSound && specialSfxSource) {
    return specialSfxSource.get();
  }
  return sfxSource.get();
}

void SoundManager::PlayMusic(Sound& music, bool loop) {
  platform::AudioSource* source = bgmSource.get();
  // Leaves musicState_ and the current song untouched when there is nothing to play.
  if (!source || !music.clip) {
    return;
  }
  source->setClip(music.clip);
  source->setLoop(loop);
  source->play();
  musicState_ = PlayingState::Playing;
}

void SoundManager::PauseMusic() {
  if (musicState_ != PlayingState::Playing) {
    return;
  }
  if (bgmSource) {
    bgmSource->pause();
  }
  musicState_ = PlayingState::Paused;
}

void SoundManager::ResumeMusic() {
  // Only paused music resumes, so a stopped song is not brought back by switching music on.
  if (musicState_ != PlayingState::Paused) {
    return;
  }
  if (bgmSource) {
    bgmSource->resume();
  }
  musicState_ = PlayingState::Playing;
}

void SoundManager::StopMusic() {
  if (bgmSource) {
    bgmSource->stop();
  }
  musicState_ = PlayingState::Stopped;
}

void SoundManager::ChangeSong() {
  // Comes before the empty check, so a song change with no songs still ends in silence and the
  // Stopped state.
  StopMusic();
  if (backgroundSongs.empty()) {
    return;
  }
  // Both bounds are inclusive, and size() - 1 would wrap on an empty list, hence the return above.
  // The same song can come up twice in a row.
  std::uniform_int_distribution<std::size_t> pick(0, backgroundSongs.size() - 1);
  PlayMusic(backgroundSongs[pick(random_)]);
}

bool SoundManager::IsMusicOff() const {
  return Saves().load(MUSIC_PREF_KEY, MUSIC_ON) == MUSIC_OFF;
}

bool SoundManager::IsSoundOff() const {
  return Saves().load(SOUND_PREF_KEY, SOUND_ON) == SOUND_OFF;
}

void SoundManager::SetMusicOn(bool isOn) {
  const bool changed = StorePreference(MUSIC_PREF_KEY, isOn);
  // Not tied to `changed`: start passes the value already stored, and the source still has to be
  // muted to match it.
  Mute(bgmSource, !isOn);
  if (changed) {
    MusicStatusChanged.raise(isOn);
  }
}

void SoundManager::SetSoundOn(bool isOn) {
  const bool changed = StorePreference(SOUND_PREF_KEY, isOn);
  Mute(sfxSource, !isOn);
  Mute(specialSfxSource, !isOn);
  if (changed) {
    SoundStatusChanged.raise(isOn);
  }
}

void SoundManager::ToggleMusic() {
  if (!IsMusicOff()) {
    SetMusicOn(false);
    // Muting alone would let the song run on unheard; pausing lets ResumeMusic pick it up where it
    // stopped. Music started while switched off is not paused, so unmuting it is enough.
    PauseMusic();
  } else {
    SetMusicOn(true);
    ResumeMusic();
  }
}

void SoundManager::ToggleSound() {
  SetSoundOn(IsSoundOff());
}

SoundManager& AddSoundManager(platform::World& world) {
  platform::Entity& entity = world.createEntity("SoundManager");
  auto& music = entity.createChild("Music").addComponent<platform::AudioSource>();
  auto& effects = entity.createChild("Effects").addComponent<platform::AudioSource>();
  auto& specialEffects = entity.createChild("SpecialEffects").addComponent<platform::AudioSource>();
  // Has to be read before the manager is added, since its awake can claim Instance itself.
  const bool arrivesAsCopy = SoundManager::Instance.alive();
  auto& manager = entity.addComponent<SoundManager>();
  if (arrivesAsCopy) {
    // A copy gets no sources or clips, as the first instance stays the one in use. Callers needing
    // a working manager should go through Instance.
    return manager;
  }
  manager.bgmSource = music;
  manager.sfxSource = effects;
  manager.specialSfxSource = specialEffects;
  manager.button.clip = LoadClip("Sounds/button");
  manager.gameOver.clip = LoadClip("Sounds/gameOver");
  manager.tick.clip = LoadClip("Sounds/tick");
  manager.win.clip = LoadClip("Sounds/win");
  manager.ping.clip = LoadClip("Sounds/ping");
  // A song that failed to load is left out, so a song change always picks one that plays.
  for (std::string_view file : kBackgroundSongFiles) {
    if (auto clip = LoadClip(file)) {
      manager.backgroundSongs.push_back(Sound{std::move(clip)});
    }
  }
  return manager;
}

}  // namespace Inkworks
