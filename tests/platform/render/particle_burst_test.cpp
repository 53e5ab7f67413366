/*
 * Checks a burst's lifetime, motion, colours and repeatability through the frames a headless scene
 * draws. Time passes only by running frames, 60 to the second, and frame() runs one more before it
 * captures. Bursts start at the world origin, so a test samples there, or at a computed distance
 * from it, to tell particles from paper.
 */
#include "platform/render/particle_burst.h"

#include <gtest/gtest.h>

#include "headless_scene.h"

namespace platform {
namespace {

using test::colorNear;
using test::HeadlessScene;
using test::kPaper;
using test::pixelAt;
using test::pixelOf;

constexpr Color kRed{1, 0, 0, 1};

ParticleBurst& addBurst(World& world, const BurstSettings& settings) {
  return world.createEntity("burst").addComponent<ParticleBurst>(settings);
}

TEST(ParticleBurstTest, EntityGoesOnceTheLifetimeIsOverUnlessKept) {
  for (bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "kept");
    HeadlessScene scene;
    // A Ref can be asked whether its target still exists, which a plain reference could not answer
    // once the entity is gone.
    Ref<ParticleBurst> burst =
        &addBurst(scene.world(),
                  {.startColor = kRed, .startLifetime = 0.5f, .destroyAfterLifetime = destroy});
    // The lifetime of 0.5 s is 30 frames: after 28 all 20 particles still live, and the 4 more
    // below pass the end.
    scene.engine().runFrames(28);  // 0.47 s
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->aliveCount(), 20);
    scene.engine().runFrames(4);
    EXPECT_EQ(burst.alive(), !destroy);
  }
}

TEST(ParticleBurstTest, ParticlesFlyOutwardsAndFallWithGravity) {
  HeadlessScene scene;
  addBurst(scene.world(), {.startColor = kRed,
                           .startLifetime = 5,
                           .count = 1,
                           .startSpeed = 0,
                           .startSize = 0.4f,
                           .gravityModifier = 1});
  // With frame() this makes the 30 steps worked out below. That is 0.5 s of a 5 s life, so a tenth
  // of the white paper shows through the red.
  scene.engine().runFrames(29);
  // 30 steps of falling: 9.81 * (30 * 31 / 2) / 60^2 = 1.27 units down, a tenth faded.
  Image frame = scene.frame();
  // The particle is 0.4 units wide and has fallen 1.27, so it no longer covers its starting point.
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0, 0})), kPaper));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0, -1.27f})), {1, 0.1f, 0.1f, 1}, 0.03f));
}

// Confetti: the colours given take the place of the start colour.
TEST(ParticleBurstTest, GivenColoursReplaceTheStartColour) {
  constexpr Color kBlue{0, 0, 1, 1};
  // An empty list falls back to the start colour. The lifetime of 100 s keeps the fade after one
  // frame far below the tolerance.
  for (auto [colours, expected] :
       {std::pair{std::vector<Color>{}, kRed}, {std::vector<Color>{kBlue}, kBlue}}) {
    HeadlessScene scene;
    addBurst(scene.world(), {.startColor = kRed,
                             .colours = colours,
                             .startLifetime = 100,
                             .count = 1,
                             .startSpeed = 0,
                             .startSize = 0.4f});
    EXPECT_TRUE(colorNear(pixelAt(scene.frame(), pixelOf({0, 0})), expected, 0.03f));
  }
}

TEST(ParticleBurstTest, SameSeedAndFrameThrowTheSameBurst) {
  auto draw = [](uint32_t seed) {
    // Each call builds a new scene, so every burst starts at the same frame and only the seed can
    // differ.
    HeadlessScene scene;
    addBurst(scene.world(), {.startColor = kRed, .startLifetime = 2, .seed = seed});
    scene.engine().runFrames(20);
    return scene.frame();
  };
  Image first = draw(7);
  EXPECT_TRUE(draw(7) == first);
  EXPECT_FALSE(draw(8) == first);
  // The particles have left the middle and are on screen.
  EXPECT_TRUE(colorNear(pixelAt(first, pixelOf({0, 0})), kPaper));
  // Compared with a scene without a burst, to show that something was drawn.
  EXPECT_FALSE(first == HeadlessScene().frame());
}

}  // namespace
}  // namespace platform
