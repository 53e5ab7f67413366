/*
 * Draws one scene with sprites, a line, a particle burst and an overlay, and compares the result
 * with a committed picture. The sprites are painted in code on canvases, so the scene loads no
 * image files of its own. Everything that could vary between runs is fixed: the output size, the
 * number of frames and the seed of the burst. A change to any number here changes the picture,
 * which then has to be rewritten through the update switch of the golden check.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "golden_check.h"
#include "headless_scene.h"
#include "platform/render/draw_context.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_burst.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kTolerance = 4;  // per channel, out of 255

// Read for the comparison and overwritten in update mode, so it points into the source tree.
const fs::path kGolden = fs::path(INKWORKS_SOURCE_DIR) / "tests/platform/render/golden/scene.png";

// Later shapes cover earlier ones, so the fur comes before the ink. Canvas y grows downwards: the
// ear tips at y = 6 are at the top, and arcs from 20 to 160 degrees sag below their centres. The
// two mouth arcs nearly meet at x = 57 + 7 = 71 - 7 = 64, the middle of the canvas.
std::shared_ptr<const Sprite> catFace() {
  Canvas canvas(128, 128);
  constexpr Color kFur{0.95f, 0.6f, 0.2f, 1};
  constexpr Color kInk{0.15f, 0.1f, 0.1f, 1};
  const std::array<Vector2, 3> leftEar = {Vector2{14, 58}, Vector2{24, 6}, Vector2{60, 34}};
  const std::array<Vector2, 3> rightEar = {Vector2{114, 58}, Vector2{104, 6}, Vector2{68, 34}};
  canvas.fillPolygon(leftEar, kFur);
  canvas.fillPolygon(rightEar, kFur);
  canvas.fillCircle({64, 72}, 50, kFur);
  canvas.fillEllipse({45, 64}, {7, 10}, kInk);
  canvas.fillEllipse({83, 64}, {7, 10}, kInk);
  const std::array<Vector2, 3> nose = {Vector2{58, 82}, Vector2{70, 82}, Vector2{64, 90}};
  canvas.fillPolygon(nose, {0.95f, 0.45f, 0.55f, 1});
  canvas.strokeArc({57, 92}, 7, 20, 160, 2.5f, kInk);
  canvas.strokeArc({71, 92}, 7, 20, 160, 2.5f, kInk);
  canvas.drawLine({20, 84}, {46, 88}, 2, kInk);
  canvas.drawLine({108, 84}, {82, 88}, 2, kInk);
  return Sprite::fromImage(canvas.image());
}

// Deliberately lopsided: only the left ear has a pink inside, and the left eye is filled while the
// right one is a ring. A symmetric face would look the same with or without the flip set in
// buildScene. The head is painted after the ears because it overlaps both.
std::shared_ptr<const Sprite> mouseFace() {
  Canvas canvas(96, 96);
  constexpr Color kGrey{0.6f, 0.6f, 0.65f, 1};
  canvas.fillCircle({24, 26}, 20, kGrey);
  canvas.fillCircle({72, 26}, 20, kGrey);
  canvas.fillCircle({24, 26}, 12, {0.95f, 0.7f, 0.75f, 1});
  canvas.fillCircle({48, 56}, 34, kGrey);
  canvas.fillCircle({36, 52}, 5, {0, 0, 0, 1});
  canvas.strokeCircle({60, 52}, 5, 2, {0, 0, 0, 1});
  canvas.fillCircle({48, 72}, 6, {0.2f, 0.2f, 0.2f, 1});
  return Sprite::fromImage(canvas.image());
}

// The lighter strip is inset by 8 on the left, top and right (8 + 484 + 8 = 500). Its corner
// radius of 7 is half its height of 14, so its ends are full half circles.
std::shared_ptr<const Sprite> wall() {
  Canvas canvas(500, 60);
  canvas.fillRoundedRect({0, 0, 500, 60}, 18, {0.45f, 0.3f, 0.2f, 1});
  canvas.fillRoundedRect({8, 8, 484, 14}, 7, {0.6f, 0.45f, 0.3f, 1});
  return Sprite::fromImage(canvas.image());
}

void buildScene(World& world, Camera& camera) {
  camera.setBackgroundColor({0.98f, 0.96f, 0.9f, 1});

  Entity& floor = world.createEntity("wall");
  floor.transform().setPosition({0, -4, 0});
  floor.addComponent<SpriteRenderer>(wall());

  Entity& cat = world.createEntity("Kucing");
  cat.transform().setPosition({-1, 0.2f, 0});
  cat.transform().setAngleZ(12);
  cat.transform().setLocalScale({1.5f, 1.5f, 1});
  cat.addComponent<SpriteRenderer>(catFace()).setSortingOrder(2);

  Entity& mouse = world.createEntity("Tikus");
  mouse.transform().setPosition({1.3f, 0.6f, 0});
  auto& mouseRenderer = mouse.addComponent<SpriteRenderer>(mouseFace());
  mouseRenderer.setFlipX(true);
  mouseRenderer.setColor({1, 0.9f, 0.9f, 1});

  Entity& stroke = world.createEntity("stroke");
  stroke.transform().setPosition({0, -2, 0});
  auto& line = stroke.addComponent<LineRenderer>();
  std::vector<Vector3> points;
  // The inclusive bound gives 41 points 4.4 / 40 = 0.11 apart: i = 0 is x = -2.2, i = 20 is 0 and
  // i = 40 is 2.2, inside the view's half width of 2.8125.
  for (int i = 0; i <= 40; ++i) {
    float x = -2.2f + 4.4f * static_cast<float>(i) / 40;
    points.emplace_back(x, 0.6f * std::sin(x * 2), 0);
  }
  line.setPositions(points);
  line.setStartWidth(0.06f);
  line.setEndWidth(0.22f);
  line.setStartColor({1, 1, 1, 1});
  line.setEndColor({0.5f, 0.5f, 1, 1});
  line.setMaterialColor({0.1f, 0.2f, 0.7f, 1});
  line.setSortingOrder(1);

  Entity& confetti = world.createEntity("confetti");
  confetti.transform().setPosition({0, 2.8f, 0});
  // The fixed seed makes the burst repeatable; without that no committed picture could match.
  confetti.addComponent<ParticleBurst>(BurstSettings{.startColor = {0.95f, 0.8f, 0.1f, 1},
                                                     .startLifetime = 3,
                                                     .count = 14,
                                                     .startSpeed = 4,
                                                     .startSize = 0.2f,
                                                     .gravityModifier = 0.5f,
                                                     .seed = 42});
}

TEST(GoldenImageTest, SceneDrawsAsTheCommittedPicture) {
  test::HeadlessScene scene(270, 480);
  buildScene(scene.world(), scene.camera());
  // The rectangle is laid out for the 1080 x 1920 reference screen: it is 1080 wide and ends at
  // 1780 + 140 = 1920. At 270 x 480, a quarter of that, the band is 35 rows high.
  Subscription banner = scene.renderer().addOverlay([](DrawContext& context) {
    context.fillRect({0, 1780, 1080, 140}, {0, 0, 0, 0.35f});
  });
  // frame() below runs one more, so the picture shows the twelfth frame. At 60 frames a second
  // that is 0.2 s into the confetti's 3 s, while it is still in flight.
  scene.engine().runFrames(11);
  Image frame = scene.frame();

  // No share of differing pixels is passed, so a single pixel beyond the tolerance fails. The
  // helper's ASSERT and skip macros return only from the helper, so anything added after this call
  // would still run.
  test::expectMatchesGolden(frame, kGolden, kTolerance);
}

}  // namespace
}  // namespace platform
