#include <gtest/gtest.h>

#include "../platform/audio/audio_test_support.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "playerdata/sound_manager.h"
#include "session_fixture.h"

namespace Inkworks::test {
namespace {

// Opened before the session's engine and closed after it, so every source outlives nothing.
struct SilentAudio {
  platform::test::DummyAudioDriver driver;
  platform::AudioDevice device{platform::AudioDevice::Output::Silent};
};

// A session with a sound manager that has an effects source and a special one.
class EndSoundTest : public SilentAudio, public SessionFixture {
 protected:
  void dressScene(platform::World& world, platform::Entity&, Qoz_ColorPicker_GameScene&) override {
    platform::Entity& entity = world.createEntity("SoundManager");
    auto& manager = entity.addComponent<SoundManager>();
    manager.bgmSource = entity.createChild("Music").addComponent<platform::AudioSource>();
    manager.sfxSource = entity.createChild("Effects").addComponent<platform::AudioSource>();
    manager.specialSfxSource = entity.createChild("Special").addComponent<platform::AudioSource>();
    manager.win.clip = platform::test::tone(5, "win");
    manager.gameOver.clip = platform::test::tone(5, "game over");
  }

  size_t playing(const platform::Ref<platform::AudioSource>& source) const {
    return source->voices().size();
  }
};

struct EndCase {
  const char* name;
  void (GameManager::*end)();
  size_t special;
  size_t effects;
};

class EndSoundCaseTest : public EndSoundTest, public ::testing::WithParamInterface<EndCase> {};

// A win's sound goes to the special source (other effects do not cut it short); a loss's is an
// ordinary effect.
TEST_P(EndSoundCaseTest, TheEndSoundsOnItsSource) {
  const EndCase& c = GetParam();
  writeLevels({catAndMouse(1, {-1, 0}, {1, 0})});
  GameManager& manager = startSession(1);
  SoundManager& sounds = *SoundManager::Instance;
  ASSERT_EQ(playing(sounds.specialSfxSource) + playing(sounds.sfxSource), 0u);
  (manager.*c.end)();
  EXPECT_EQ(playing(sounds.specialSfxSource), c.special);
  EXPECT_EQ(playing(sounds.sfxSource), c.effects);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndSoundCaseTest,
                         ::testing::Values(EndCase{"Win", &GameManager::Menang, 1, 0},
                                           EndCase{"Loss", &GameManager::GameOver, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Inkworks::test
