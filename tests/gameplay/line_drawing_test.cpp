/*
 * Drives a play session with a scripted pointer and checks what a stroke leaves behind: points,
 * segments, colliders, a body, spent ink and the pen picture. Each test starts a session, queues
 * press, hold and release positions that take one frame apiece, runs frames so that they are read,
 * and then looks at the manager's lists and the scene. A queued position does nothing until the
 * engine runs, so the number of frames run has to match the number of pointer calls.
 */
#include <gtest/gtest.h>

#include "gameplay/tags.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/selection.h"
#include "session_fixture.h"

namespace Inkworks::test {
namespace {

using platform::BodyType;

class LineDrawingTest : public SessionFixture {
 protected:
  // Cat and mouse high up on the left and right, a wall in the middle of the screen.
  GameManager& play(float inkSeconds = 10) {
    // Saved before startSession because the starting session takes its ink from the save.
    storage.saves().save(Qoz_ColorPicker_GameScene::INK_TANK_KEY, inkSeconds);
    // The wall is a unit box centred on (0, -1), covering x -0.5 to 0.5 and y -1.5 to -0.5. The
    // crate is the obstacle with a movable body, which the tap test needs.
    writeLevels(
        {catAndMouse(1, {-2, 4}, {2, 4}, {obstacle("Wall", {0, -1}), obstacle("Crate", {0, 3})})});
    return startSession(1);
  }

  std::vector<platform::Entity*> lines() { return named(names::kLine); }
  static size_t segments(platform::Entity& line) { return line.transform().childCount(); }
  // A line without segments gives true for either value of `enabled`, so the result means
  // something only next to a segment count. Every child has to carry a box collider.
  static bool allCollidersEnabled(platform::Entity& line, bool enabled) {
    for (platform::Transform* child : line.transform().children()) {
      if (child->entity().getComponent<platform::BoxCollider2D>()->enabled() != enabled) {
        return false;
      }
    }
    return true;
  }
};

TEST_F(LineDrawingTest, AStrokeBuildsSegmentsThatBecomeOneBodyOnRelease) {
  GameManager& manager = play();
  // The press and three holds fill the four frames run below. Only the holds give points, so three
  // points are joined by two segments.
  press({-2, -3});
  hold({-1.5f, -3});
  hold({-1, -3.2f});
  hold({-0.5f, -3.2f});
  engine.runFrames(4);

  ASSERT_EQ(lines().size(), 1u);
  platform::Entity& line = *lines()[0];
  EXPECT_EQ(manager.listPoint.size(), 3u) << "the press frame adds no point";
  EXPECT_EQ(segments(line), 2u);
  EXPECT_TRUE(allCollidersEnabled(line, false)) << "segments stay off while drawing";
  EXPECT_EQ(line.getComponent<platform::LineRenderer>()->positionCount(), 3);
  EXPECT_EQ(line.getComponent<platform::Rigidbody2D>(), nullptr);
  // The first segment joins (-1.5, -3) to (-1, -3.2), so its centre is (-1.25, -3.1) and it slopes
  // down to the right, which makes its angle negative.
  auto* first = line.transform().children()[0];
  EXPECT_NEAR(first->position().x, -1.25f, 1e-4f);
  EXPECT_NEAR(first->position().y, -3.1f, 1e-4f);
  EXPECT_LT(first->angleZ(), 0);
  EXPECT_NEAR(first->entity().getComponent<platform::BoxCollider2D>()->size().y, 0.1f, 1e-6f);

  // The release is queued only now, so the checks above see the stroke while it is still open,
  // with no body yet.
  release({-0.5f, -3.2f});
  engine.runFrame();
  EXPECT_TRUE(allCollidersEnabled(line, true));
  auto* body = line.getComponent<platform::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->bodyType(), BodyType::Dynamic);
  EXPECT_TRUE(body->useAutoMass());
  EXPECT_EQ(manager.listLine.size(), 1u);
  for (const auto& ball : manager.ballsRB) {
    EXPECT_EQ(ball->bodyType(), BodyType::Dynamic) << "characters fall once a line is done";
  }
}

TEST_F(LineDrawingTest, ATapKeepsNoLineButReleasesCharactersAndMovableObstacles) {
  GameManager& manager = play();
  tap({-2, -3});
  engine.runFrames(2);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(manager.ballsRB.size(), 2u);
  for (const auto& ball : manager.ballsRB) {
    EXPECT_EQ(ball->bodyType(), BodyType::Dynamic);
  }
  // Just the crate is listed; the wall has no body to let go.
  ASSERT_EQ(manager.listObstacleNonKinematic.size(), 1u);
  EXPECT_EQ(manager.listObstacleNonKinematic[0]->bodyType(), BodyType::Dynamic);
}

TEST_F(LineDrawingTest, InkDrainsEveryDrawingFrameUnclampedAndAnEmptyTankDrawsNothing) {
  GameManager& manager = play(0.01f);
  press({-2, -3});
  hold({-1.5f, -3});
  hold({-1, -3});
  hold({-0.5f, -3});
  // These two frames read the press and the first hold. The hold adds one point and takes a full
  // step of ink, though the tank held less than that.
  engine.runFrames(2);
  EXPECT_FLOAT_EQ(ink().InkTank(), 0.01f - platform::Time::kFixedDeltaTime);
  // The other two holds find the tank used up, so neither the ink nor the point count moves,
  // although the pointer does.
  engine.runFrames(2);
  EXPECT_FLOAT_EQ(ink().InkTank(), 0.01f - platform::Time::kFixedDeltaTime)
      << "an empty tank uses no more ink";
  EXPECT_EQ(manager.listPoint.size(), 1u);

  release({-0.5f, -3});
  engine.runFrame();
  EXPECT_TRUE(lines().empty()) << "one point makes no line";
  EXPECT_EQ(manager.ballsRB[0]->bodyType(), BodyType::Dynamic) << "the release still ends it";
}

TEST_F(LineDrawingTest, HoldingStillAddsNoPointButDrainsInk) {
  GameManager& manager = play(1);
  press({-2, -3});
  for (int i = 0; i < 6; ++i) {
    hold({-2, -3});
  }
  // One press and six holds make seven frames. The press costs no ink, so six steps are drained;
  // the first hold adds the point and the other five repeat it.
  engine.runFrames(7);
  EXPECT_EQ(manager.listPoint.size(), 1u);
  EXPECT_EQ(segments(*lines()[0]), 0u);
  EXPECT_NEAR(ink().InkTank(), 1 - 6 * platform::Time::kFixedDeltaTime, 1e-5f);
}

TEST_F(LineDrawingTest, ASegmentIntoAWallEndsTheStrokeAndTheLineFallsAtOnce) {
  GameManager& manager = play();
  press({-2, -1});
  hold({-1.4f, -1});
  hold({-0.8f, -1});
  hold({-0.2f, -1});  // inside the wall, which spans -0.5..0.5
  hold({0.8f, -1});
  // Runs the press and the first three holds. The fourth hold, beyond the wall, stays queued for
  // the next single frame, to show that a stopped stroke does not resume there.
  engine.runFrames(4);

  ASSERT_EQ(lines().size(), 1u);
  platform::Entity& line = *lines()[0];
  EXPECT_TRUE(manager.stopHolding);
  EXPECT_EQ(manager.listPoint.size(), 2u) << "the blocked point is taken back";
  EXPECT_EQ(line.getComponent<platform::LineRenderer>()->positionCount(), 2);
  EXPECT_EQ(segments(line), 1u);
  ASSERT_NE(line.getComponent<platform::Rigidbody2D>(), nullptr);
  EXPECT_TRUE(allCollidersEnabled(line, true));

  engine.runFrame();
  release({0.8f, -1});
  engine.runFrame();
  EXPECT_EQ(manager.listPoint.size(), 2u) << "holding on and releasing change nothing";
  EXPECT_EQ(manager.listLine.size(), 1u);
}

TEST_F(LineDrawingTest, AStrokeStartingInsideASolidKeepsASinglePoint) {
  GameManager& manager = play();
  press({0, -1});
  // This first point lies in the wall but has no segment yet, so it is kept. The next hold would
  // lay a segment inside the wall, which ends the stroke.
  hold({0, -1});
  hold({0.3f, -1.1f});
  engine.runFrames(3);
  EXPECT_TRUE(manager.stopHolding);
  EXPECT_EQ(manager.listPoint.size(), 1u);
  EXPECT_EQ(manager.listLine.size(), 0u) << "a line without segments is thrown away";
}

TEST_F(LineDrawingTest, DrawingBackOverItsOwnPathIsAllowedButRepeatedPointsAreSkipped) {
  GameManager& manager = play();
  press({-2, -3});
  hold({-1.5f, -3});
  hold({-1, -3});
  hold({-1.5f, -3});  // the same point again
  // Only 0.05 below an earlier point, yet different from it, so it counts: four holds less the one
  // repeat leave three points.
  hold({-1.5f, -3.05f});
  engine.runFrames(5);
  EXPECT_EQ(manager.listPoint.size(), 3u);
  EXPECT_FALSE(manager.stopHolding);
}

TEST_F(LineDrawingTest, ThePenShowsOnlyWhileDrawingInTheLineColour) {
  GameManager& manager = play();
  // The picture is found while inactive, because named() asks whether an entity is live and not
  // whether it is active.
  platform::Entity& picture = *named("Picture")[0];
  EXPECT_FALSE(picture.activeSelf());
  press({-2, -3});
  hold({-1.5f, -3});
  engine.runFrames(2);
  EXPECT_TRUE(picture.activeSelf());
  EXPECT_EQ(picture.getComponent<platform::SpriteRenderer>()->color(), manager.lineColor);
  EXPECT_NEAR(named("Pen")[0]->transform().position().x, -1.5f, 1e-3f);
  release({-1.5f, -3});
  engine.runFrame();
  EXPECT_FALSE(picture.activeSelf());
}

TEST_F(LineDrawingTest, NothingIsDrawnOnceTheLevelHasEnded) {
  GameManager& manager = play();
  manager.GameOver();
  // The same stroke makes a line in a running level, so an empty result here comes from GameOver.
  draw({{-2, -3}, {-1.5f, -3}, {-1, -3}});
  engine.runFrames(4);
  EXPECT_TRUE(lines().empty());
}

// The toolkit takes presses first: one on a control selects it and never reaches the session;
// one on empty space clears the selection before the session reads it, and draws.
TEST_F(LineDrawingTest, APressOnAControlDrawsNothingAndAPressElsewhereDraws) {
  GameManager& manager = play();
  auto& canvas = platform::ui::createCanvas(engine.world(), "UI");
  platform::ui::createButton(canvas, "Button",
                             platform::ui::RectDef::pinned({0.5f, 0.5f}, {}, {200, 200}),
                             {.text = "Go"});
  engine.runFrame();
  // World (0, 0) is screen (540, 960), the middle of the reference screen, where the button is
  // pinned.
  draw({{0, 0}, {0.1f, -0.2f}, {0.2f, -0.4f}});  // starts on the button, over world (0, 0)
  // Three points and the release take four frames; the fifth is spare.
  engine.runFrames(5);
  EXPECT_TRUE(platform::ui::Selection::any());
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(manager.ballsRB[0]->bodyType(), BodyType::Kinematic) << "no stroke ended either";

  draw({{-2, -3}, {-1.5f, -3}, {-1, -3}});
  engine.runFrames(5);
  EXPECT_FALSE(platform::ui::Selection::any());
  EXPECT_EQ(manager.listLine.size(), 1u);
}

TEST_F(LineDrawingTest, ABoughtPenColourIsOnTheFirstLineAndTheTankStartsFull) {
  constexpr platform::Color kBought{0.8f, 0.1f, 0.4f, 1};
  // Has to be saved before the session starts, since the saved colour replaces the lineColor that
  // the fixture sets.
  storage.saves().save(Qoz_ColorPicker_GameScene::PEN_COLOR_KEY, kBought);
  writeLevels({catAndMouse(1, {-2, 4}, {2, 4})});
  GameManager& manager = startSession(1);
  EXPECT_EQ(manager.lineColor, kBought);
  EXPECT_EQ(manager.lineMaterial->color, kBought);
  EXPECT_FLOAT_EQ(ink().InkTank(), Qoz_ColorPicker_GameScene::kDefaultInkTank);
  EXPECT_EQ(Qoz_ColorPicker_GameScene::FormatInk(ink().InkTank()), "1.00 cc");
  // The value is about what a 0.01 tank holds after one step of 1/60. Two decimals would round it
  // to -0.01 if it were not held at zero.
  EXPECT_EQ(Qoz_ColorPicker_GameScene::FormatInk(-0.00667f), "0.00 cc") << "never below empty";

  press({-2, -3});
  hold({-1.5f, -3});
  engine.runFrames(2);
  auto* renderer = lines()[0]->getComponent<platform::LineRenderer>();
  EXPECT_EQ(renderer->startColor(), kBought);
  EXPECT_EQ(renderer->materialColor(), kBought);
}

}  // namespace
}  // namespace Inkworks::test
