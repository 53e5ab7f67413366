/*
 * Checks which picture a character's face shows at rest and after the level ends. The fixture
 * gives every state a sprite of its own once the session is running, so a test can compare the
 * state the face reports with the sprite its renderer really shows. End cases release a touching
 * pair, while the blink case leaves the pair apart and untouched.
 */
#include "gameplay/character_face.h"

#include <gtest/gtest.h>

#include "session_fixture.h"

namespace Inkworks::test {
namespace {

using State = CharacterFace::State;

class CharacterFaceTest : public SessionFixture {
 protected:
  // A picture of its own for each state, so that the shown one names the state.
  GameManager& start(Vector2 cat, Vector2 mouse) {
    writeLevels({catAndMouse(1, cat, mouse)});
    GameManager& manager = startSession(1);
    for (const char* name : {"Kucing", "Tikus"}) {
      auto& face = *character(name).getComponent<CharacterFace>();
      for (auto& picture : face.pictures) {
        // Each call makes a new sprite, so equal pixels do not matter: the comparison in shows is
        // by sprite identity.
        picture = platform::Sprite::fromImage(platform::Image(4, 4, {1, 1, 1, 1}));
      }
    }
    return manager;
  }

  State face(const char* name) { return character(name).getComponent<CharacterFace>()->state(); }
  // The state's number is the index into pictures, so the order of the enum and of the array must
  // agree.
  bool shows(const char* name, State state) {
    platform::Entity& who = character(name);
    return who.getComponent<platform::SpriteRenderer>()->sprite() ==
           who.getComponent<CharacterFace>()->pictures[static_cast<size_t>(state)];
  }
};

struct EndCase {
  const char* name;
  bool catOfAnotherLayer;  // then the mouse dies touching it
  State expected;
};

class CharacterFaceEndTest : public CharacterFaceTest,
                             public ::testing::WithParamInterface<EndCase> {};

TEST_P(CharacterFaceEndTest, BothFacesFollowTheEnd) {
  start({0, 0}, {0.79f, 0});
  // The layer is changed before the tap, since the pair meets in the first steps after it.
  if (GetParam().catOfAnotherLayer) {
    character("Kucing").setLayer("Other");
  }
  EXPECT_EQ(face("Kucing"), State::Calm);
  tap({0, 4});
  engine.runFrames(6);
  // Both faces are checked, because the one that did not die must turn sad as well.
  for (const char* name : {"Kucing", "Tikus"}) {
    EXPECT_EQ(face(name), GetParam().expected) << name;
    EXPECT_TRUE(shows(name, GetParam().expected)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, CharacterFaceEndTest,
                         ::testing::Values(EndCase{"WinIsHappy", false, State::Happy},
                                           EndCase{"LossIsSad", true, State::Sad}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterFaceTest, AtRestACharacterBlinksBrieflyNowAndThen) {
  start({-1, 0}, {1, 0});
  int catBlinks = 0;
  constexpr int kFrames = 400;  // 6.7 s: two blink cycles
  for (int frame = 0; frame < kFrames; ++frame) {
    engine.runFrame();
    bool cat = face("Kucing") == State::Blink;
    // Frames are counted, not blinks, so the total measures how long the eyes stay shut.
    catBlinks += cat ? 1 : 0;
    if (cat) {
      ASSERT_TRUE(shows("Kucing", State::Blink));
    }
  }
  // Two blinks of kBlinkLength, give or take a frame each.
  float expected = 2 * CharacterFace::kBlinkLength * 60;
  // At 60 frames a second, a start or end falling between frames shifts each blink by about one
  // frame, hence the margin of 2.5 for two.
  EXPECT_NEAR(catBlinks, expected, 2.5f);
  EXPECT_EQ(ended.size(), 0u);
}

}  // namespace
}  // namespace Inkworks::test
