/*
 * Plays music and effects on an audio device over a dummy driver, and reads the result back from
 * the sources: their voices, volumes and mute flags. Tests either wire a manager by hand through
 * startManager or build one with AddSoundManager, which loads its sounds from storage. The music
 * and sound switches are kept in storage, and their change events go to one list. Play counts are
 * kept in each Sound and fall as engine frames pass.
 */
#include "playerdata/sound_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../platform/audio/audio_test_support.h"
#include "../platform/storage/temp_folder.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace Inkworks {
namespace {

using platform::AudioSource;

// The mixer keeps volumes in steps of 1/128.
constexpr float kVolumeStep = 1.0f / 128;

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    musicEvents = SoundManager::MusicStatusChanged.subscribe(
        [this](bool isOn) { events.emplace_back(isOn ? "music on" : "music off"); });
    soundEvents = SoundManager::SoundStatusChanged.subscribe(
        [this](bool isOn) { events.emplace_back(isOn ? "sound on" : "sound off"); });
  }

  // A manager wired as a scene wires it, woken and started.
  SoundManager& startManager(bool withSpecialSource = true) {
    platform::Entity& entity = engine.world().createEntity("SoundManager");
    auto& manager = entity.addComponent<SoundManager>();
    manager.bgmSource = entity.createChild("Music").addComponent<AudioSource>();
    manager.sfxSource = entity.createChild("Effects").addComponent<AudioSource>();
    // Left unset on request, so that the fallback to sfxSource can be tested.
    if (withSpecialSource) {
      manager.specialSfxSource = entity.createChild("Special").addComponent<AudioSource>();
    }
    // The clip lasts 5 s, or 300 frames, so its plays are still counted when a test looks at them.
    manager.button.clip = longClip;
    manager.win.clip = longClip;
    manager.tick.clip = longClip;
    // The stored switches are applied to the sources by the end of this frame, so a test has to
    // save them before calling startManager.
    engine.runFrame();
    return manager;
  }

  // Gives the device's volume for each voice of the source, in the order of voices(). A muted play
  // shows as 0 with its voice still listed, unlike an empty list, where nothing was started.
  std::vector<float> volumes(const platform::Ref<AudioSource>& source) const {
    std::vector<float> found;
    for (platform::Voice voice : source->voices()) {
      found.push_back(device.volume(voice));
    }
    return found;
  }

  // Order matters: the driver is set up before the device, and both outlive the engine, whose
  // sources hold voices on that device.
  platform::test::DummyAudioDriver driver;
  platform::AudioDevice device;
  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
  platform::Engine engine;
  std::shared_ptr<const platform::AudioClip> longClip = platform::test::tone(5, "long");
  Sound song{platform::test::tone(5, "song")};
  std::vector<std::string> events;
  platform::Subscription musicEvents;
  platform::Subscription soundEvents;
};

// Compares within one mixer step, since a volume such as 0.45 falls between two of them: 0.45 *
// 128 = 57.6. The size check returns on a mismatch, which keeps the loop inside both vectors.
void ExpectVolumes(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], kVolumeStep) << "play " << i + 1;
  }
}

TEST_F(SoundManagerTest, AFreshInstallationHasBothOnNothingMutedAndRaisesNothing) {
  SoundManager& manager = startManager();
  EXPECT_FALSE(manager.IsMusicOff());
  EXPECT_FALSE(manager.IsSoundOff());
  EXPECT_FALSE(manager.bgmSource->mute());
  EXPECT_FALSE(manager.sfxSource->mute());
  EXPECT_FALSE(manager.specialSfxSource->mute());
  EXPECT_EQ(manager.MusicState(), PlayingState::Stopped);
  EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(SoundManagerTest, StoredSwitchesAreAppliedAtStartWithoutAnEvent) {
  storage.saves().save(SoundManager::MUSIC_PREF_KEY, SoundManager::MUSIC_OFF);
  storage.saves().save(SoundManager::SOUND_PREF_KEY, SoundManager::SOUND_OFF);
  SoundManager& manager = startManager();
  EXPECT_TRUE(manager.bgmSource->mute());
  EXPECT_TRUE(manager.sfxSource->mute());
  EXPECT_TRUE(manager.specialSfxSource->mute());
  EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(SoundManagerTest, EventsAreRaisedOnlyWhenTheStoredSwitchChanges) {
  SoundManager& manager = startManager();
  manager.SetMusicOn(true);
  manager.SetSoundOn(true);
  EXPECT_EQ(events, std::vector<std::string>{});

  // The second SetMusicOn(false) finds the switch already off and raises nothing, while the two
  // ToggleSound calls change theirs twice, so four calls give three events.
  manager.SetMusicOn(false);
  manager.SetMusicOn(false);
  manager.ToggleSound();
  manager.ToggleSound();
  EXPECT_EQ(events, (std::vector<std::string>{"music off", "sound off", "sound on"}));
  EXPECT_EQ(storage.saves().tryLoad<int>(SoundManager::MUSIC_PREF_KEY), SoundManager::MUSIC_OFF);
  EXPECT_EQ(storage.saves().tryLoad<int>(SoundManager::SOUND_PREF_KEY), SoundManager::SOUND_ON);
}

TEST_F(SoundManagerTest, MusicOffWhileASongPlaysPausesAndMutesItAndOnResumesIt) {
  SoundManager& manager = startManager();
  manager.PlayMusic(song);
  ASSERT_EQ(manager.bgmSource->voices().size(), 1u);
  // Kept to compare serials later: the same serial after the second toggle means that the same
  // voice went on, while a restart would have made a new one.
  const platform::Voice voice = manager.bgmSource->voices()[0];

  manager.ToggleMusic();
  EXPECT_EQ(manager.MusicState(), PlayingState::Paused);
  EXPECT_TRUE(manager.bgmSource->mute());
  EXPECT_TRUE(device.isPaused(voice));

  manager.ToggleMusic();
  EXPECT_EQ(manager.MusicState(), PlayingState::Playing);
  EXPECT_FALSE(manager.bgmSource->mute());
  ASSERT_EQ(manager.bgmSource->voices().size(), 1u);
  EXPECT_EQ(manager.bgmSource->voices()[0].serial, voice.serial) << "resumed, not restarted";
  EXPECT_TRUE(manager.bgmSource->isPlaying());
  EXPECT_EQ(events, (std::vector<std::string>{"music off", "music on"}));
}

TEST_F(SoundManagerTest, MusicSwitchedOffAndOnWhileStoppedStartsNothingAndTheNextSongIsHeard) {
  SoundManager& manager = startManager();
  // Off and on again must neither start playback nor leave the source muted; the full volume of
  // the next song shows the second.
  manager.ToggleMusic();
  manager.ToggleMusic();
  EXPECT_EQ(manager.MusicState(), PlayingState::Stopped);
  EXPECT_FALSE(manager.bgmSource->isPlaying());

  manager.PlayMusic(song);
  EXPECT_EQ(manager.MusicState(), PlayingState::Playing);
  ExpectVolumes(volumes(manager.bgmSource), {1.0f});
}

TEST_F(SoundManagerTest, ASongStartedWhileMusicIsOffPlaysSilentlyUntilMusicIsOn) {
  SoundManager& manager = startManager();
  manager.SetMusicOn(false);
  // The second argument turns looping off. The source is muted rather than stopped, so the song
  // has a voice at volume 0 and is heard at 1 later without another PlayMusic.
  manager.PlayMusic(song, false);
  EXPECT_EQ(manager.MusicState(), PlayingState::Playing);
  EXPECT_FALSE(manager.bgmSource->loop());
  ExpectVolumes(volumes(manager.bgmSource), {0.0f});
  manager.SetMusicOn(true);
  ExpectVolumes(volumes(manager.bgmSource), {1.0f});
}

TEST_F(SoundManagerTest, PauseResumeAndStopFollowTheMusicState) {
  SoundManager& manager = startManager();
  manager.ResumeMusic();
  EXPECT_EQ(manager.MusicState(), PlayingState::Stopped) << "only a paused song resumes";
  manager.PauseMusic();
  EXPECT_EQ(manager.MusicState(), PlayingState::Stopped) << "only a playing song pauses";

  manager.PlayMusic(song);
  manager.PauseMusic();
  EXPECT_EQ(manager.MusicState(), PlayingState::Paused);
  EXPECT_FALSE(manager.bgmSource->isPlaying());
  manager.ResumeMusic();
  EXPECT_TRUE(manager.bgmSource->isPlaying());
  // A pause keeps the song for ResumeMusic; a stop drops its voice, so voices() is empty
  // afterwards.
  manager.StopMusic();
  EXPECT_EQ(manager.MusicState(), PlayingState::Stopped);
  EXPECT_TRUE(manager.bgmSource->voices().empty());
}

TEST_F(SoundManagerTest, OverlappingPlaysOfOneSoundGetQuieterWhenAutoScaled) {
  struct Case {
    bool autoScale;
    std::vector<float> expected;
  };
  // With scaling, a play's volume is divided by the number of plays counted so far, itself
  // included: 0.9 / 1 = 0.9, 0.9 / 2 = 0.45, 0.9 / 3 = 0.3. Voices already playing keep their
  // volume.
  for (const Case& c : {Case{true, {0.9f, 0.45f, 0.3f}}, Case{false, {0.9f, 0.9f, 0.9f}}}) {
    SCOPED_TRACE(c.autoScale ? "auto-scaled" : "not scaled");
    SoundManager& manager = startManager();
    for (int i = 0; i < 3; ++i) {
      manager.PlaySound(manager.button, false, c.autoScale, 0.9f);
    }
    EXPECT_EQ(manager.button.simultaneousPlayCount, 3);
    ExpectVolumes(volumes(manager.sfxSource), c.expected);
    // Removed at once, or the manager of the next case would arrive as a second copy and be
    // destroyed.
    engine.world().destroyImmediate(manager.entity());
  }
}

TEST_F(SoundManagerTest, RequestsBeyondTheLimitAreDroppedAndEachSoundCountsAlone) {
  struct Case {
    int limit;
    std::size_t expectedVoices;
  };
  for (const Case& c : {Case{7, 7}, Case{2, 2}}) {
    SCOPED_TRACE("limit " + std::to_string(c.limit));
    SoundManager& manager = startManager();
    manager.maxSimultaneousSounds = c.limit;
    // Eight requests exceed both limits, 7 by one and 2 by six; a dropped one adds neither a count
    // nor a voice.
    for (int i = 0; i < 8; ++i) {
      manager.PlaySound(manager.button);
    }
    EXPECT_EQ(manager.button.simultaneousPlayCount, c.limit);
    EXPECT_EQ(manager.sfxSource->voices().size(), c.expectedVoices);
    // button and tick share one clip and one source, so a count of 1 shows that plays are counted
    // per Sound.
    manager.PlaySound(manager.tick);
    EXPECT_EQ(manager.tick.simultaneousPlayCount, 1);
    engine.world().destroyImmediate(manager.entity());
  }
}

TEST_F(SoundManagerTest, APlayIsCountedForSeventyPercentOfItsClip) {
  SoundManager& manager = startManager();
  manager.button.clip = platform::test::tone(1.0f, "one second");
  // 70% of a 1 s clip is 0.7 s. At 60 frames a second, both plays still count after 40 frames and
  // both have dropped out after 44.
  manager.PlaySound(manager.button);
  manager.PlaySound(manager.button);
  engine.runFrames(40);  // 0.67 s
  EXPECT_EQ(manager.button.simultaneousPlayCount, 2);
  engine.runFrames(4);  // 0.73 s
  EXPECT_EQ(manager.button.simultaneousPlayCount, 0);

  // The first two plays left the count before their clips ended, so their voices may still be
  // listed; stopping the source leaves the next play's voice as the only one.
  manager.sfxSource->stop();
  manager.PlaySound(manager.button);
  ExpectVolumes(volumes(manager.sfxSource), {1.0f});
}

TEST_F(SoundManagerTest, SpecialSoundsUseTheSpecialSourceWhenThereIsOne) {
  SoundManager& manager = startManager();
  manager.PlaySound(manager.win, true);
  EXPECT_EQ(manager.specialSfxSource->voices().size(), 1u);
  EXPECT_TRUE(manager.sfxSource->voices().empty());
}

TEST_F(SoundManagerTest, ASpecialSoundWithoutASpecialSourcePlaysOnTheEffectsSourceMutedWithIt) {
  SoundManager& manager = startManager(false);
  // The source used as fallback carries the mute: the special sound gets a voice there at volume 0
  // and is heard once sound is on again.
  manager.SetSoundOn(false);
  manager.PlaySound(manager.win, true);
  ExpectVolumes(volumes(manager.sfxSource), {0.0f});
  manager.SetSoundOn(true);
  ExpectVolumes(volumes(manager.sfxSource), {1.0f});
}

TEST_F(SoundManagerTest, ChangeSongLoopsABackgroundSongChosenAtRandom) {
  SoundManager& manager = startManager();
  manager.backgroundSongs = {Sound{platform::test::tone(5, "a")},
                             Sound{platform::test::tone(5, "b")}};
  std::set<std::string> chosen;
  // With an even, independent choice, the chance that 40 draws miss one of the two songs is 2 *
  // 0.5^40, about 1 in 550 billion.
  for (int i = 0; i < 40; ++i) {
    manager.ChangeSong();
    ASSERT_EQ(manager.bgmSource->voices().size(), 1u) << "the previous song was stopped";
    chosen.insert(manager.bgmSource->clip()->name());
  }
  EXPECT_EQ(chosen, (std::set<std::string>{"a", "b"}));
  EXPECT_TRUE(manager.bgmSource->loop());
  EXPECT_EQ(manager.MusicState(), PlayingState::Playing);
}

TEST_F(SoundManagerTest, MissingSoundFilesLeaveEmptyClipsThatPlayNothing) {
  // In place before AddSoundManager, because the missing files are reported during loading.
  platform::log::Capture capture;
  SoundManager& manager = AddSoundManager(engine.world());
  engine.runFrame();
  EXPECT_TRUE(capture.contains("Sounds/win"));
  EXPECT_TRUE(capture.contains("Sounds/song1"));
  EXPECT_EQ(manager.win.clip, nullptr);
  EXPECT_TRUE(manager.backgroundSongs.empty());

  manager.PlaySound(manager.win, true);
  // PlayMusic gets a Sound without a clip and ChangeSong an empty list; both must leave the state
  // at Stopped rather than report a song that nobody hears.
  manager.PlayMusic(manager.button);
  manager.ChangeSong();
  EXPECT_EQ(manager.win.simultaneousPlayCount, 0);
  EXPECT_TRUE(manager.specialSfxSource->voices().empty());
  EXPECT_EQ(manager.MusicState(), PlayingState::Stopped);
}

TEST_F(SoundManagerTest, ACopyArrivingWithALaterSceneDestroysItselfAndTheFirstKeepsItsState) {
  std::vector<platform::Ref<SoundManager>> built;
  engine.registerScene(
      "Menu", [&built](platform::World& world) { built.emplace_back(&AddSoundManager(world)); });
  platform::log::Capture quiet;  // the temporary resource folder holds no sounds
  engine.loadSceneNow("Menu");
  engine.runFrame();
  SoundManager& first = *SoundManager::Instance;
  ASSERT_EQ(&first, built[0].get());
  // AddSoundManager found no files here, so the clip is set by hand. The counted play and the song
  // give the first manager state that the second load could lose.
  first.button.clip = longClip;
  first.PlaySound(first.button);
  first.PlayMusic(song);
  const platform::Voice music = first.bgmSource->voices().at(0);

  engine.loadSceneNow("Menu");
  ASSERT_EQ(built.size(), 2u);
  EXPECT_FALSE(built[1]);
  engine.runFrame();
  EXPECT_EQ(SoundManager::Instance.get(), &first);
  EXPECT_EQ(engine.world().findObjectsOfType<SoundManager>().size(), 1u);
  EXPECT_EQ(first.MusicState(), PlayingState::Playing);
  EXPECT_EQ(first.button.simultaneousPlayCount, 1);
  EXPECT_TRUE(device.isActive(music)) << "the song plays on across the load";
}

TEST_F(SoundManagerTest, EveryShippedSoundLoads) {
  // The fixture's own resource folder is empty, so a second storage is opened over the source
  // tree's assets. It has to exist before AddSoundManager: the clips are checked without running a
  // frame, so they are loaded within that call.
  platform::Storage shipped(data.path(), std::filesystem::path(INKWORKS_SOURCE_DIR) / "assets");
  SoundManager& manager = AddSoundManager(engine.world());
  for (const Sound* effect :
       {&manager.button, &manager.gameOver, &manager.tick, &manager.win, &manager.ping}) {
    ASSERT_NE(effect->clip, nullptr);
    EXPECT_LT(effect->clip->length(), 3.0f) << effect->clip->name();
  }
  ASSERT_EQ(manager.backgroundSongs.size(), 2u);
  for (const Sound& songFile : manager.backgroundSongs) {
    EXPECT_GE(songFile.clip->length(), 20.0f) << songFile.clip->name();
    EXPECT_LE(songFile.clip->length(), 40.0f) << songFile.clip->name();
  }
}

}  // namespace
}  // namespace Inkworks
