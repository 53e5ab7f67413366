/*
 * Draws small scenes without a window and checks single pixels of the resulting pictures against
 * expected colours. A test puts sprites or lines into a fresh scene's world, and scene.frame()
 * then draws one frame and hands it back as an image. World points are centred on the picture with
 * y up, and pixelOf turns them into pixels of the usual 270 x 480 output; tests with another
 * output size name raw pixels, whose rows count downwards. An image holds the moment it was drawn,
 * so a test that changes something takes another frame before it looks again. Lines share a
 * fixture, overlays draw through a callback, and the last tests cover captures, render targets and
 * unusable numbers.
 */
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <utility>

#include "headless_scene.h"
#include "platform/render/draw_context.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {

using test::colorNear;
using test::HeadlessScene;
using test::kPaper;
using test::pixelAt;
using test::pixelOf;
using test::solidSprite;

// Opaque, so where one of these is drawn untinted nothing of the paper or of an earlier sprite
// mixes into the expected colour.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
// kRed after a material colour with 0.5 in its red channel.
constexpr Color kDimRed{0.5f, 0, 0, 1};

// Puts a sprite on an entity of its own and returns the component, so that a test can go on to
// change it. Several entities in one scene get the same name; the tests tell them apart by the
// returned reference.
SpriteRenderer& addSprite(World& world, std::shared_ptr<const Sprite> sprite, Vector3 at) {
  Entity& entity = world.createEntity("sprite");
  entity.transform().setPosition(at);
  return entity.addComponent<SpriteRenderer>(std::move(sprite));
}

// At 48 pixels a unit, a 50 x 50 sprite at 100 pixels a unit covers 24 x 24 pixels.
TEST(RendererTest, SpriteCoversItsWorldRectangleAtScale) {
  // 50 pixels are 0.5 units, so around (1, 2) the sprite reaches from 0.75 to 1.25 across and from
  // 1.75 to 2.25 up: 1.2 is just inside and 1.3 just outside.
  HeadlessScene scene;
  SpriteRenderer& sprite = addSprite(scene.world(), solidSprite(50, 50, kRed), {1, 2, 0});
  Image frame = scene.frame();
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({1, 2})), kRed));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({1.2f, 2.2f})), kRed));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({1.3f, 2})), kPaper));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0, 0})), kPaper));

  // Doubling x alone widens the sprite to 0.5 to 1.5 across, so 1.45 is now covered, while its top
  // stays at 2.25, below 2.3.
  sprite.transform().setLocalScale({2, 1, 1});
  frame = scene.frame();
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({1.45f, 2})), kRed));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({1, 2.3f})), kPaper));
}

TEST(RendererTest, SpriteTurnsAndMirrorsAboutItsPivot) {
  HeadlessScene scene;
  // Pivot at the bottom left: unturned, the sprite lies up and right of its position.
  SpriteRenderer& sprite = addSprite(scene.world(), solidSprite(100, 50, kRed, {0, 0}), {0, 0, 0});
  // The sprite is 1 x 0.5 units, so it covers 0 to 1 across and 0 to 0.5 up. The two sampled
  // points swap colours after a quarter turn.
  Image frame = scene.frame();
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0.8f, 0.3f})), kRed));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({-0.3f, 0.8f})), kPaper));

  // A positive angle turns anticlockwise: the long side now points up and the short side left,
  // covering -0.5 to 0 across and 0 to 1 up.
  sprite.transform().setAngleZ(90);
  frame = scene.frame();
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({-0.3f, 0.8f})), kRed));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0.8f, 0.3f})), kPaper));

  // Mirroring is about the pivot too: flipped, the sprite lies left of its position.
  sprite.transform().setAngleZ(0);
  sprite.setFlipX(true);
  frame = scene.frame();
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({-0.8f, 0.3f})), kRed));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0.8f, 0.3f})), kPaper));
}

TEST(RendererTest, FlipMirrorsThePictureAndTintMultipliesIt) {
  HeadlessScene scene;
  Canvas canvas(100, 100, {1, 1, 1, 1});
  canvas.fillRect({0, 0, 50, 100}, kRed);  // red left half, white right half
  SpriteRenderer& sprite = addSprite(scene.world(), Sprite::fromImage(canvas.image()), {0, 0, 0});
  Image frame = scene.frame();
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({-0.3f, 0})), kRed));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0.3f, 0})), {1, 1, 1, 1}));

  // The flip brings the white half to the left, where white times green gives green. The red half
  // is now on the right, and red times green leaves no channel, hence black.
  sprite.setFlipX(true);
  sprite.setColor({0, 1, 0, 1});
  frame = scene.frame();
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({-0.3f, 0})), {0, 1, 0, 1}));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0.3f, 0})), kBlack));
}

// Blending the red pixel with its transparent black neighbour must fade the alpha without
// darkening the colour. Red and the white paper both have a full red channel, so any dip in that
// channel between them is black leaking in.
TEST(RendererTest, MagnifiedSpriteEdgesFadeWithoutADarkFringe) {
  HeadlessScene scene;
  Image picture(2, 1);  // red, then fully transparent black
  picture.setPixel(0, 0, kRed);
  SpriteRenderer& sprite = addSprite(scene.world(), Sprite::fromImage(picture), {});
  sprite.transform().setLocalScale({60, 60, 1});  // 2 pixels become 58 output pixels
  Image frame = scene.frame();
  // The enlarged picture spans about 106 to 164, so the scan starts and ends on bare paper and
  // passes over both outer edges as well as the fade in the middle.
  for (int x = 100; x < 170; ++x) {
    Color pixel = frame.pixel(x, 240);
    EXPECT_GT(pixel.r, 0.97f) << "x " << x << " g " << pixel.g;
  }
  // Guards against a sprite that wasn't drawn at all: bare paper would pass the red channel check
  // above.
  EXPECT_TRUE(colorNear(frame.pixel(110, 240), kRed));
}

// The first sprite is red and the second blue, both at the same place, so the colour seen tells
// which one was drawn last.
struct SortCase {
  int firstOrder;
  int secondOrder;
  Color onTop;
};

TEST(RendererTest, SortingOrderDecidesWhatIsOnTopAndTiesKeepCreationOrder) {
  // The higher order wins whichever sprite was made first. With equal orders, 0 and 0 or -3 and
  // -3, the later sprite ends up on top.
  const SortCase cases[] = {{1, 0, kRed}, {0, 1, kBlue}, {0, 0, kBlue}, {-3, -3, kBlue}};
  for (const SortCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firstOrder << " then " << c.secondOrder);
    HeadlessScene scene;
    addSprite(scene.world(), solidSprite(50, 50, kRed), {}).setSortingOrder(c.firstOrder);
    addSprite(scene.world(), solidSprite(50, 50, kBlue), {}).setSortingOrder(c.secondOrder);
    EXPECT_TRUE(colorNear(pixelAt(scene.frame(), pixelOf({0, 0})), c.onTop));
  }
}

// There are two separate ways to hide a sprite: switching off the component, or deactivating the
// entity that holds it. Either must be enough by itself.
TEST(RendererTest, HiddenRenderersAreNotDrawn) {
  HeadlessScene scene;
  SpriteRenderer& disabled = addSprite(scene.world(), solidSprite(50, 50, kRed), {-1, 0, 0});
  disabled.setEnabled(false);
  SpriteRenderer& inactive = addSprite(scene.world(), solidSprite(50, 50, kRed), {1, 0, 0});
  inactive.entity().setActive(false);
  Image frame = scene.frame();
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({-1, 0})), kPaper));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({1, 0})), kPaper));
}

// Gives each line test a red horizontal line, 2 units long and 0.5 wide. The entity stands at (0,
// 1) and the points are local, so the line appears at height 1, and a mix-up of local and world
// points would show it at height 0.
class LineRendererTest : public ::testing::Test {
 protected:
  LineRendererTest() {
    Entity& entity = scene_.world().createEntity("line");
    entity.transform().setPosition({0, 1, 0});
    line_ = &entity.addComponent<LineRenderer>();
    const std::array<Vector3, 2> points = {Vector3{-1, 0, 0}, Vector3{1, 0, 0}};
    line_->setPositions(points);
    line_->setWidth(0.5f);  // 24 pixels
    line_->setColor(kRed);
  }

  HeadlessScene scene_;
  // Points to the component in the scene's world, so it is usable only as long as scene_ lives.
  LineRenderer* line_ = nullptr;
};

TEST_F(LineRendererTest, LocalPointsFollowTheEntityAndEndInRoundCaps) {
  // Half the width is 0.25, so the line reaches from 0.75 to 1.25 in height: 1.2 is ink and 1.3 is
  // paper.
  Image frame = scene_.frame();
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0, 1})), kRed));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0, 1.2f})), kRed));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0, 1.3f})), kPaper));
  // Half a width past the end on the line's axis, but not at the corner a square cap would fill.
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({1.2f, 1})), kRed));
  // This point is 0.21 from the end both ways, about 0.30 in a straight line: inside a square cap
  // of 0.25, outside a round one.
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({1.21f, 1.21f})), kPaper));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0, 0})), kPaper));

  // The same points are now read as world positions, so the entity's height of 1 no longer counts
  // and the line drops to height 0.
  line_->setUseWorldSpace(true);
  frame = scene_.frame();
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0, 0})), kRed));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0, 1})), kPaper));
}

TEST_F(LineRendererTest, MaterialColourMultipliesAndWidthAndColourBlendAlongTheLine) {
  line_->setStartColor({1, 1, 1, 1});
  line_->setEndColor({0, 0, 0, 1});
  line_->setMaterialColor({0, 0, 1, 1});
  line_->setStartWidth(0.1f);
  line_->setEndWidth(1);
  Image frame = scene_.frame();
  // The start is white times blue, and halfway along the grey of 0.5 times blue leaves half blue.
  // The wider tolerance allows for the colour changing within and around the sampled pixel.
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({-1, 1})), kBlue, 0.05f));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0, 1})), {0, 0, 0.5f, 1}, 0.05f));
  // Width runs from 0.1 to 1. At x -0.9, a twentieth of the way, it is 0.145, so 0.2 off the axis
  // is paper; at 0.9 it is 0.955, so 0.4 off the axis is still ink.
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({-0.9f, 1.2f})), kPaper));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0.9f, 1.4f})), kBlack, 0.1f));
}

// A covering opaque picture lets the renderer leave out the background under it: only what it
// covers may be left out, and only while nothing shows through.
TEST(RendererTest, AnOpaquePictureHidesOnlyWhatItCovers) {
  HeadlessScene scene;  // the picture is 5.625 x 10 units
  // 6 x 10 units, a little wider than the picture, so even the pixels near opposite corners must
  // be red.
  SpriteRenderer& cover = addSprite(scene.world(), solidSprite(600, 1000, kRed), {});
  Image frame = scene.frame();
  EXPECT_TRUE(colorNear(frame.pixel(2, 2), kRed));
  EXPECT_TRUE(colorNear(frame.pixel(267, 477), kRed));

  // The left edge moves to 1 unit right of the centre, pixel 183. The paper left of it must come
  // back although the sprite is still opaque.
  cover.transform().setPosition({4, 0, 0});
  frame = scene.frame();
  EXPECT_TRUE(colorNear(frame.pixel(2, 240), kPaper));
  EXPECT_TRUE(colorNear(frame.pixel(267, 240), kRed));

  cover.transform().setPosition({});
  // The sprite covers the picture again but lets half through: red over white paper gives (1, 0.5,
  // 0.5). A background left out here would give another colour.
  cover.setColor({1, 1, 1, 0.5f});
  EXPECT_TRUE(colorNear(scene.frame().pixel(135, 240), {1, 0.5f, 0.5f, 1}));
}

// The triangles are made once and kept: every change must still reach the screen.
TEST_F(LineRendererTest, ChangesAfterTheFirstFrameReachTheScreen) {
  // This first frame is what makes the triangles; without it the changes below would only test a
  // line drawn for the first time.
  scene_.frame();
  line_->setMaterialColor({0.5f, 1, 1, 1});
  EXPECT_TRUE(colorNear(pixelAt(scene_.frame(), pixelOf({0, 1})), kDimRed));

  // Half the width is now 0.5, so the ink reaches height 1.5 and takes in 1.4, which was paper
  // before.
  line_->setWidth(1);
  EXPECT_TRUE(colorNear(pixelAt(scene_.frame(), pixelOf({0, 1.4f})), kDimRed));

  // Moves the second point only: the line now stands upright from (-1, 1) to (-1, 3), leaving its
  // old place at x 0.5.
  line_->setPosition(1, {-1, 2, 0});
  Image frame = scene_.frame();
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({-1, 2})), kDimRed));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({0.5f, 1})), kPaper));

  line_->transform().setAngleZ(90);  // the line now runs from (0, 0) to (-2, 0)
  frame = scene_.frame();
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({-1.5f, 0})), kDimRed));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({-1, 2})), kPaper));

  line_->transform().setLocalScale({0.5f, 0.5f, 1});  // (0, 0.5) to (-1, 0.5)
  frame = scene_.frame();
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({-0.9f, 0.5f})), kDimRed));
  EXPECT_TRUE(colorNear(pixelAt(frame, pixelOf({-1.5f, 0})), kPaper));
}

TEST(RendererTest, BarsTakeTheBackgroundAndNothingElseAroundTheLetterboxedPicture) {
  HeadlessScene scene(400, 480);  // the picture is 270 wide, 65 pixels in
  scene.camera().setBackgroundColor(kBlue);
  // Wider than the whole output: only the picture shows it.
  addSprite(scene.world(), solidSprite(2000, 200, kRed), {});
  Image frame = scene.frame();
  ASSERT_EQ(frame.width, 400);
  for (int x : {10, 390}) {
    EXPECT_TRUE(colorNear(frame.pixel(x, 240), kBlue)) << x;
    EXPECT_TRUE(colorNear(frame.pixel(x, 10), kBlue)) << x;
  }
  // The picture takes columns 65 to 334, so these two lie one pixel inside its edges.
  EXPECT_TRUE(colorNear(frame.pixel(66, 240), kRed));
  EXPECT_TRUE(colorNear(frame.pixel(333, 240), kRed));
  EXPECT_TRUE(colorNear(frame.pixel(66, 10), kBlue));
}

TEST(RendererTest, BarsAboveAndBelowATallPictureTakeTheBackground) {
  HeadlessScene scene(270, 600);  // the picture is 480 high, 60 pixels down
  scene.camera().setBackgroundColor(kBlue);
  // Covers the whole picture, so the background is left out under it but not in the bars.
  addSprite(scene.world(), solidSprite(600, 1000, kRed), {});
  Image frame = scene.frame();
  ASSERT_EQ(frame.height, 600);
  EXPECT_TRUE(colorNear(frame.pixel(135, 30), kBlue));
  EXPECT_TRUE(colorNear(frame.pixel(135, 570), kBlue));
  // The picture takes rows 60 to 539: 61 and 538 are one row inside it.
  EXPECT_TRUE(colorNear(frame.pixel(135, 61), kRed));
  EXPECT_TRUE(colorNear(frame.pixel(135, 538), kRed));
}

TEST(RendererTest, OverlaysDrawInReferencePixelsAfterTheWorldUntilDropped) {
  HeadlessScene scene;
  // The high sorting order shows that overlays come after the whole world and are not sorted in
  // among the sprites.
  addSprite(scene.world(), solidSprite(600, 1000, kRed), {}).setSortingOrder(1000);
  // A quarter of the reference screen each way from the bottom left: output 0..67 x 360..480.
  Subscription overlay = scene.renderer().addOverlay([](DrawContext& context) {
    context.fillRect({0, 0, 270, 480}, kBlue);
  });
  Image frame = scene.frame();
  EXPECT_TRUE(colorNear(frame.pixel(30, 400), kBlue));
  EXPECT_TRUE(colorNear(frame.pixel(135, 240), kRed));
  EXPECT_TRUE(colorNear(frame.pixel(30, 300), kRed));

  // Dropping the subscription removes the overlay, so the next frame shows the sprite there again.
  overlay.reset();
  EXPECT_TRUE(colorNear(scene.frame().pixel(30, 400), kRed));
}

TEST(RendererTest, CaptureIsEmptyUntilAFrameIsDrawn) {
  HeadlessScene scene(90, 160);
  EXPECT_TRUE(scene.renderer().captureScreen().empty());
  Image frame = scene.frame();
  EXPECT_EQ(frame.width, 90);
  EXPECT_EQ(frame.height, 160);
  EXPECT_TRUE(colorNear(frame.pixel(45, 80), kPaper));
}

TEST(RendererTest, TheBlueFirstCaptureHoldsTheSamePixelsWithRedAndBlueSwapped) {
  HeadlessScene scene;
  // Starts with a size of its own, to show that a capture with nothing to give empties the image
  // it is handed, and that the later capture gives it the frame's size.
  Image blueFirst(4, 4);
  scene.renderer().captureScreenBgrx(blueFirst);
  EXPECT_TRUE(blueFirst.empty()) << "nothing drawn yet";
  addSprite(scene.world(), solidSprite(100, 100, {0.9f, 0.5f, 0.1f, 1}), {0, 0, 0});
  // Half transparent and overlapping the first sprite, so that blended colours are compared too.
  // Both sprites have unequal red and blue, without which a missing swap would go unnoticed.
  addSprite(scene.world(), solidSprite(50, 50, {0.2f, 0.4f, 0.6f, 0.5f}), {0.5f, 0.5f, 0});
  const Image frame = scene.frame();
  scene.renderer().captureScreenBgrx(blueFirst);
  ASSERT_EQ(blueFirst.width, frame.width);
  ASSERT_EQ(blueFirst.height, frame.height);
  size_t differing = 0;
  // A pixel is four bytes; the fourth is left out of the comparison, as only the three colours are
  // promised to match.
  for (size_t i = 0; i < frame.pixels.size(); i += 4) {
    differing += blueFirst.pixels[i] != frame.pixels[i + 2] ||
                 blueFirst.pixels[i + 1] != frame.pixels[i + 1] ||
                 blueFirst.pixels[i + 2] != frame.pixels[i];
  }
  EXPECT_EQ(differing, 0u);
}

TEST(RendererTest, RenderTargetShowsTheCameraViewAndRoundTripsThroughPng) {
  HeadlessScene scene;
  addSprite(scene.world(), solidSprite(100, 100, kRed), {1.5f, 0, 0});
  // Camera and sprite are moved by the same amount, so the sprite lands in the middle of the
  // target only if the camera's position is used.
  scene.camera().transform().setPosition({1.5f, 0, 0});
  RenderTarget target(scene.renderer(), 45, 80);
  scene.renderer().renderWorld(scene.camera(), target);
  Image pixels = target.readPixels();
  ASSERT_EQ(pixels.width, 45);
  EXPECT_TRUE(colorNear(pixels.pixel(22, 40), kRed));
  EXPECT_TRUE(colorNear(pixels.pixel(2, 2), kPaper));

  // PNG loses nothing, so the decoded image must be equal to the last bit rather than merely near.
  std::optional<Image> decoded = decodePng(encodePng(pixels));
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(*decoded == pixels);
}

TEST(RendererTest, ReadingATargetBackWhileDrawingLeavesTheDrawingOnItsOwnTarget) {
  HeadlessScene scene;
  Subscription overlay = scene.renderer().addOverlay([&scene](DrawContext& context) {
    // Made and read in the middle of a frame, which involves a second target. The fill after it
    // must still land on the frame, so it comes while the other target is alive.
    RenderTarget other(scene.renderer(), 8, 8);
    EXPECT_EQ(other.readPixels().width, 8);
    context.fillRect({0, 0, 270, 480}, kBlue);
  });
  EXPECT_TRUE(colorNear(scene.frame().pixel(30, 400), kBlue));
}

// The backend's scaled copy allocates by the drawn size and SDL misbehaves on non-finite
// numbers: such draws are skipped whole, wherever they come from.
TEST(RendererTest, DrawsWithImpossibleNumbersAreSkipped) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  HeadlessScene scene;
  // 50 units at 48 pixels a unit: five times the target's longer side, which the backend
  // would paint (allocating by its size) over the whole picture.
  SpriteRenderer& huge = addSprite(scene.world(), solidSprite(100, 100, kRed), {});
  huge.transform().setLocalScale({50, 50, 1});
  Mesh mesh;
  // One bad corner is enough: the other two are finite, yet the triangle must not be drawn in
  // part.
  mesh.vertices = {{{0, 0}, kBlue}, {{kNaN, 0}, kBlue}, {{540, 960}, kBlue}};
  mesh.addTriangle(0, 1, 2);
  Subscription overlay = scene.renderer().addOverlay([&](DrawContext& context) {
    auto sprite = solidSprite(100, 100, kBlack);
    context.drawSprite(sprite, {.position = {kNaN, 0}, .size = {100, 100}, .tint = kBlack});
    // 1e30 is finite, so a check for NaN and infinity alone would let this one through; the size
    // itself has to be limited.
    context.drawSprite(sprite, {.position = {540, 960}, .size = {1e30f, 1}, .tint = kBlack});
    context.drawSprite(
        sprite,
        {.position = {540, 960}, .size = {100, 100}, .angleDegrees = kInfinity, .tint = kBlack});
    context.fillRect({0, 0, kInfinity, 480}, kBlue);
    context.drawMesh(mesh);
  });
  Image frame = scene.frame();
  // The centre, the bottom left and the top right. The overlay's shapes are black or blue and the
  // sprite is red, so any of them that got drawn over these points would show against the paper.
  for (auto [x, y] : {std::pair{135, 240}, std::pair{10, 470}, std::pair{260, 10}}) {
    EXPECT_TRUE(colorNear(frame.pixel(x, y), kPaper)) << x << ", " << y;
  }
}

}  // namespace
}  // namespace platform
