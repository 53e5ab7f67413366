#include "platform/render/sdl/graphics_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "../headless_scene.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {

using test::HeadlessScene;

// A picture of one colour is drawn as a filled rectangle, without a texture: this one has a
// corner of another colour.
std::shared_ptr<const Sprite> texturedSprite(Color color) {
  Image picture(8, 8, color);
  picture.setPixel(0, 0, Color{1, 1, 1, 1});
  return Sprite::fromImage(std::move(picture));
}

TEST(GraphicsDeviceTest, TexturesOfDroppedSpritesAreFreed) {
  HeadlessScene scene;
  Entity& entity = scene.world().createEntity("sprite");
  SpriteRenderer& sprite = entity.addComponent<SpriteRenderer>(texturedSprite(Color{1, 0, 0, 1}));
  scene.frame();
  EXPECT_EQ(scene.renderer().device().textureCount(), 1u);
  sprite.setSprite(texturedSprite(Color{0, 0, 1, 1}));
  scene.frame();
  EXPECT_EQ(scene.renderer().device().textureCount(), 1u);
  sprite.setSprite(nullptr);
  scene.frame();
  EXPECT_EQ(scene.renderer().device().textureCount(), 0u);
}

// The largest difference of one channel between two frames of the same size.
int largestDifference(const Image& a, const Image& b) {
  int largest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    largest = std::max(largest, std::abs(int{a.pixels[i]} - int{b.pixels[i]}));
  }
  return largest;
}

LineRenderer& addWave(World& world, Vector3 at, Color start, Color end, float width = 0.3f) {
  Entity& entity = world.createEntity("line");
  entity.transform().setPosition(at);
  entity.transform().setAngleZ(20);
  auto& line = entity.addComponent<LineRenderer>();
  const std::array<Vector3, 5> points = {Vector3{-2, 0, 0}, Vector3{-1, 0.6f, 0},
                                         Vector3{0, -0.4f, 0}, Vector3{1, 0.5f, 0},
                                         Vector3{1.5f, 0.1f, 0}};
  line.setPositions(points);
  line.setWidth(width);
  line.setStartColor(start);
  line.setEndColor(end);
  return line;
}

// The first frame of a scene with only that line in it: drawn as triangles.
Image drawnAsTriangles(Vector3 at, Color start, Color end, float width) {
  HeadlessScene scene;
  addWave(scene.world(), at, start, end, width);
  return scene.frame();
}

// A line that holds still is drawn from a picture of its triangles after its second frame: the
// picture must look as the triangles did (but for the rounding of blends done in another
// order, a few levels where soft edges overlap), follow the line when it moves and go with it.
TEST(GraphicsDeviceTest, AStillLineLooksTheSameFromItsKeptPicture) {
  struct Case {
    Color start;
    Color end;
    size_t pictures;  // a line whose colour varies has none
    int tolerance;
    float width = 0.3f;  // a thick line has whole squares of ink, copied rather than blended
  };
  const std::array<Case, 4> cases = {Case{{0.1f, 0.1f, 0.4f, 1}, {0.1f, 0.1f, 0.4f, 1}, 1, 3},
                                     Case{{0.1f, 0.1f, 0.4f, 1}, {0.1f, 0.1f, 0.4f, 1}, 1, 3, 1.2f},
                                     Case{{0.8f, 0.2f, 0, 0.6f}, {0.8f, 0.2f, 0, 0.6f}, 1, 5},
                                     Case{{1, 0, 0, 1}, {0, 0, 1, 1}, 0, 0}};
  const Vector3 first{0, 1, 0};
  const Vector3 second{0.5f, -1, 0};
  for (const Case& c : cases) {
    // One engine at a time: the main camera is the running engine's.
    const Image atFirst = drawnAsTriangles(first, c.start, c.end, c.width);
    const Image atSecond = drawnAsTriangles(second, c.start, c.end, c.width);
    HeadlessScene scene;
    LineRenderer& line = addWave(scene.world(), first, c.start, c.end, c.width);
    scene.engine().runFrames(2);
    EXPECT_LE(largestDifference(scene.frame(), atFirst), c.tolerance);
    EXPECT_EQ(scene.renderer().device().meshPictureCount(), c.pictures);

    line.transform().setPosition(second);
    scene.engine().runFrames(2);
    EXPECT_LE(largestDifference(scene.frame(), atSecond), c.tolerance);

    // Destroyed at the end of the next frame, let go of at the end of the one after.
    scene.world().destroy(line.entity());
    scene.engine().runFrames(2);
    EXPECT_EQ(scene.renderer().device().meshPictureCount(), 0u);
  }
}

TEST(GraphicsDeviceTest, ALineThatComesToOneColourGetsItsPicture) {
  HeadlessScene scene;
  LineRenderer& line = addWave(scene.world(), {}, {1, 0, 0, 1}, {0, 0, 1, 1});
  scene.engine().runFrames(3);
  EXPECT_EQ(scene.renderer().device().meshPictureCount(), 0u);
  line.setEndColor({1, 0, 0, 1});
  scene.engine().runFrames(3);
  EXPECT_EQ(scene.renderer().device().meshPictureCount(), 1u);
}

// How many pixels of `frame` are dark with ink where `expected` is not, or the other way round,
// against how many are dark in `expected`.
double misplacedInkShare(const Image& frame, const Image& expected) {
  int inked = 0;
  int misplaced = 0;
  for (size_t i = 0; i < frame.pixels.size(); i += 4) {
    bool inkHere = frame.pixels[i] < 128;
    bool inkThere = expected.pixels[i] < 128;
    inked += inkThere ? 1 : 0;
    misplaced += inkHere != inkThere ? 1 : 0;
  }
  return inked > 0 ? static_cast<double>(misplaced) / inked : 1.0;
}

// A line that moves and turns is drawn from a picture of its own frame, turned and placed: it
// must land where its triangles would, give or take a pixel at the edges.
TEST(GraphicsDeviceTest, AMovingLineIsDrawnWhereItsTrianglesWouldBe) {
  constexpr Color kInk{0.1f, 0.1f, 0.4f, 1};
  auto placement = [](int frame) {
    return std::pair{Vector3{-0.5f + 0.11f * static_cast<float>(frame),
                             1 - 0.23f * static_cast<float>(frame), 0},
                     20 + 13.0f * static_cast<float>(frame)};
  };
  std::vector<Image> expected;
  for (int frame = 0; frame < 6; ++frame) {
    HeadlessScene alone;
    LineRenderer& line = addWave(alone.world(), placement(frame).first, kInk, kInk);
    line.transform().setAngleZ(placement(frame).second);
    expected.push_back(alone.frame());
  }
  HeadlessScene scene;
  LineRenderer& line = addWave(scene.world(), placement(0).first, kInk, kInk);
  for (int frame = 0; frame < 6; ++frame) {
    line.transform().setPosition(placement(frame).first);
    line.transform().setAngleZ(placement(frame).second);
    Image drawn = scene.frame();
    EXPECT_LT(misplacedInkShare(drawn, expected[static_cast<size_t>(frame)]), 0.15)
        << "frame " << frame;
    if (frame > 0) {
      EXPECT_GT(misplacedInkShare(drawn, expected[static_cast<size_t>(frame) - 1]), 0.5)
          << "frame " << frame;
    }
  }
}

TEST(GraphicsDeviceTest, ScaledCopiesLastWhileTheirSizeIsDrawn) {
  HeadlessScene scene;
  Entity& entity = scene.world().createEntity("sprite");
  entity.addComponent<SpriteRenderer>(texturedSprite(Color{1, 0, 0, 1}));
  entity.transform().setLocalScale({10, 10, 1});
  scene.frame();
  EXPECT_EQ(scene.renderer().device().scaledCopyCount(), 1u);
  entity.transform().setLocalScale({20, 20, 1});
  scene.frame();
  EXPECT_EQ(scene.renderer().device().scaledCopyCount(), 2u);
  scene.engine().runFrames(40);
  EXPECT_EQ(scene.renderer().device().scaledCopyCount(), 1u);
  scene.world().destroy(entity);
  scene.engine().runFrames(2);
  EXPECT_EQ(scene.renderer().device().scaledCopyCount(), 0u);
}

// The software renderer draws a tinted sprite from a copy with the tint already applied: the
// copy must follow the tint as it changes, and a tint that changes every frame must not pile
// copies up.
TEST(GraphicsDeviceTest, ATintedSpriteFollowsItsTint) {
  HeadlessScene scene;
  Entity& entity = scene.world().createEntity("sprite");
  // White but for one corner, and opaque: the tint's alpha has to come from the copy.
  Image white(8, 8, Color{1, 1, 1, 1});
  white.setPixel(0, 0, Color{0, 0, 0, 1});
  SpriteRenderer& sprite = entity.addComponent<SpriteRenderer>(Sprite::fromImage(std::move(white)));
  entity.transform().setLocalScale({10, 10, 1});
  const Vector2 centre = test::pixelOf({0, 0});
  auto drawnAtCentre = [&] {
    return scene.frame().pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
  };
  struct Case {
    Color tint;
    Color seen;  // over the white paper
  };
  const std::array<Case, 4> cases = {
      Case{{1, 0, 0, 1}, {1, 0, 0, 1}}, Case{{0, 0, 1, 1}, {0, 0, 1, 1}},
      Case{{0, 0, 0, 0.5f}, {0.5f, 0.5f, 0.5f, 1}}, Case{{1, 0, 0, 1}, {1, 0, 0, 1}}};
  for (const Case& c : cases) {
    sprite.setColor(c.tint);
    Color seen = drawnAtCentre();
    EXPECT_NEAR(seen.r, c.seen.r, 2.0f / 255) << "tint " << c.tint.r << c.tint.g << c.tint.b;
    EXPECT_NEAR(seen.g, c.seen.g, 2.0f / 255);
    EXPECT_NEAR(seen.b, c.seen.b, 2.0f / 255);
  }
  for (int frame = 0; frame < 20; ++frame) {
    sprite.setColor({static_cast<float>(frame) / 20, 0.5f, 0.5f, 1});
    scene.frame();
  }
  // The untinted copy and at most four tinted ones of the size drawn.
  EXPECT_LE(scene.renderer().device().scaledCopyCount(), 5u);
}

}  // namespace
}  // namespace platform
