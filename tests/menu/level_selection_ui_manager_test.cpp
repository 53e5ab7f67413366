#include "menu/level_selection_ui_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "platform/audio/audio_device.h"
#include "platform/ui/animator.h"
#include "playerdata/sound_manager.h"

namespace Inkworks::test {
namespace {

constexpr int kFramesPerSecond = 60;

// The menu screen over the shipped songs, so that the music has something to play.
class MenuScreenTest : public MenuFixture {
 public:
  MenuScreenTest() {
    std::filesystem::create_directory_symlink(
        std::filesystem::path(INKWORKS_SOURCE_DIR) / "assets/Sounds", resources / "Sounds");
  }
  LevelSelectionUIManager& menu() {
    return *engine.world().findObjectOfType<LevelSelectionUIManager>();
  }
  SoundManager& sound() { return *SoundManager::Instance; }
  void runSeconds(float seconds) { engine.runFrames(static_cast<int>(seconds * kFramesPerSecond)); }

  platform::AudioDevice audio{platform::AudioDevice::Output::Silent};
};

// The splash shows on the first visit of a run only and starts the music as it goes; a later
// visit neither shows it nor restarts music that was stopped.
TEST_F(MenuScreenTest, TheSplashShowsOncePerRunAndThenStartsTheMusic) {
  writeLevels(6);
  LevelSelectionUIManager::firstStart = true;
  openMenu();
  EXPECT_TRUE(menu().splashScreen->activeSelf());
  runSeconds(2.9f);
  EXPECT_TRUE(menu().splashScreen->activeSelf());
  EXPECT_NE(sound().MusicState(), PlayingState::Playing);
  runSeconds(0.2f);
  EXPECT_FALSE(menu().splashScreen->activeSelf());
  EXPECT_EQ(sound().MusicState(), PlayingState::Playing);

  sound().StopMusic();
  openMenu();
  EXPECT_FALSE(menu().splashScreen->activeSelf());
  runSeconds(4);
  EXPECT_EQ(sound().MusicState(), PlayingState::Stopped);
}

TEST_F(MenuScreenTest, TheSplashLeavesASongThatPlaysAlone) {
  writeLevels(6);
  LevelSelectionUIManager::firstStart = true;
  openMenu();
  sound().PlayMusic(sound().backgroundSongs.front());
  const auto serials = [&] {
    std::vector<std::uint64_t> found;
    for (platform::Voice voice : sound().bgmSource->voices()) {
      found.push_back(voice.serial);
    }
    return found;
  };
  const std::vector<std::uint64_t> playing = serials();
  ASSERT_FALSE(playing.empty());
  runSeconds(3.2f);
  EXPECT_FALSE(menu().splashScreen->activeSelf());
  EXPECT_EQ(serials(), playing) << "the song was started again";
}

TEST_F(MenuScreenTest, TheSplashLeavesSwitchedOffMusicAlone) {
  writeLevels(6);
  LevelSelectionUIManager::firstStart = true;
  openMenu();
  sound().SetMusicOn(false);
  runSeconds(3.2f);
  EXPECT_FALSE(menu().splashScreen->activeSelf());
  EXPECT_EQ(sound().MusicState(), PlayingState::Stopped);
}

// Each switch shows the look of its saved state, from the frame after a toggle on.
TEST_F(MenuScreenTest, TheSwitchesShowTheSavedSoundAndMusic) {
  writeLevels(6);
  storage.saves().save(SoundManager::MUSIC_PREF_KEY, SoundManager::MUSIC_OFF);
  openMenu();
  EXPECT_TRUE(menu().btnSoundOn->activeSelf());
  EXPECT_FALSE(menu().btnSoundOff->activeSelf());
  EXPECT_FALSE(menu().btnMusicOn->activeSelf());
  EXPECT_TRUE(menu().btnMusicOff->activeSelf());
  menu().ToggleSound();
  menu().ToggleMusic();
  engine.runFrame();
  EXPECT_FALSE(menu().btnSoundOn->activeSelf());
  EXPECT_TRUE(menu().btnSoundOff->activeSelf());
  EXPECT_TRUE(menu().btnMusicOn->activeSelf());
  EXPECT_EQ(storage.saves().load(SoundManager::SOUND_PREF_KEY, -1), SoundManager::SOUND_OFF);
}

// The panel slides in; the exit slides it out and hides it once the clip has run its length.
TEST_F(MenuScreenTest, TheMenuPanelSlidesInAndOut) {
  writeLevels(6);
  openMenu();
  EXPECT_FALSE(menu().menuUI->activeSelf());
  menu().HandleMenuButton();
  EXPECT_TRUE(menu().menuUI->activeSelf());
  EXPECT_EQ(menu().menuAnimator->currentState(), menu().showMenuPanel->name());
  runSeconds(1);
  menu().HandleExitButton();
  EXPECT_EQ(menu().menuAnimator->currentState(), menu().hideMenuPanel->name());
  runSeconds(menu().hideMenuPanel->length() - 0.1f);
  EXPECT_TRUE(menu().menuUI->activeSelf());
  runSeconds(0.2f);
  EXPECT_FALSE(menu().menuUI->activeSelf());
}

}  // namespace
}  // namespace Inkworks::test
