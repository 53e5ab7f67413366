/*
 * Drives StrokeBuilder through a real physics world and checks the line it leaves behind. A stroke
 * starts with Begin, takes its points from Extend, which answers Added, Skipped or Blocked for
 * each sample, and ends with Finish, which hands over the line or null. The tests compare those
 * answers with the points kept and with the boxes on the line's child entities. Strokes meant to
 * run free stay at x 0 or less, clear of the fixture's wall.
 */
#include "gameplay/stroke_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"

namespace Inkworks {
namespace {

using platform::Vector2;
using Extended = StrokeBuilder::Extended;

// A world with physics and a wall standing at x 1 from y -1 to 1.
class StrokeBuilderTest : public ::testing::Test {
 protected:
  StrokeBuilderTest() {
    engine.addSystem(std::make_unique<platform::Physics2D>());
    platform::Entity& wall = engine.world().createEntity("Wall");
    wall.transform().setPosition({1, 0, 0});
    // Centred on x 1, the wall fills x 0.9 to 1.1.
    wall.addComponent<platform::BoxCollider2D>().setSize({0.2f, 2});
  }

  // Begins at the first sample and extends through every sample, the first included.
  std::vector<Extended> stroke(StrokeBuilder& builder, const std::vector<Vector2>& samples) {
    // Begin only opens the stroke: the first sample is stored by the first Extend, which is why
    // its result is Added and not Skipped. The samples must not be empty, since front() reads the
    // first one.
    builder.Begin(engine.world(), samples.front());
    std::vector<Extended> results;
    for (Vector2 sample : samples) {
      results.push_back(builder.Extend(sample));
    }
    return results;
  }

  // Each segment has its box on a child entity of its own, so three points give two boxes, in the
  // order of the children.
  static std::vector<platform::BoxCollider2D*> boxes(const platform::Entity& line) {
    std::vector<platform::BoxCollider2D*> found;
    for (platform::Transform* child : line.transform().children()) {
      found.push_back(child->entity().getComponent<platform::BoxCollider2D>());
    }
    return found;
  }

  platform::Engine engine;
};

TEST_F(StrokeBuilderTest, TheDefaultsKeepWorldPointsAndBoxesThatWaitForTheFinish) {
  StrokeBuilder builder;
  EXPECT_EQ(stroke(builder, {{-2, 2}, {-1, 2}, {-1, 2}, {-1, 3}}),
            (std::vector{Extended::Added, Extended::Added, Extended::Skipped, Extended::Added}));
  // Taken as a reference before Finish, because Finish clears the builder's own hold on the line
  // while the entity lives on.
  platform::Entity& line = *builder.line();
  EXPECT_EQ(line.transform().position(), (platform::Vector3{}));
  EXPECT_EQ(builder.points(), (std::vector<Vector2>{{-2, 2}, {-1, 2}, {-1, 3}}));
  EXPECT_EQ(line.getComponent<platform::LineRenderer>()->positionCount(), 3);
  ASSERT_EQ(boxes(line).size(), 2u);
  for (platform::BoxCollider2D* box : boxes(line)) {
    // The second segment runs straight up, yet its box is also 1 by 0.1: the length is measured
    // along the segment, not along the world's x.
    EXPECT_EQ(box->size(), (Vector2{1, 0.1f}));
    EXPECT_FALSE(box->enabled()) << "a stroke never hits itself";
  }
  ASSERT_EQ(builder.Finish(), &line);
  EXPECT_TRUE(boxes(line)[1]->enabled());
  EXPECT_TRUE(line.getComponent<platform::Rigidbody2D>()->useAutoMass());
  // Two boxes of 1 x 0.1 cover an area of 0.2, so the mass matches a density of 1; one box left
  // out would give 0.1.
  EXPECT_NEAR(line.getComponent<platform::Rigidbody2D>()->mass(), 2 * 0.1f, 1e-6f)
      << "both boxes weigh in";
  EXPECT_FALSE(builder.line());
}

TEST_F(StrokeBuilderTest, ASampleAlreadyOnTheLineIsSkippedWhereverOnTheLineItIs) {
  struct Case {
    const char* name;
    std::vector<Vector2> samples;
    std::vector<Extended> results;
  };
  const Case cases[] = {
      {"back to the first point",
       {{-2, 2}, {-1, 2}, {-1, 3}, {-2, 2}},
       {Extended::Added, Extended::Added, Extended::Added, Extended::Skipped}},
      {"minus zero is zero",
       {{0, 2}, {-1, 2}, {-0.0f, 2}},
       {Extended::Added, Extended::Added, Extended::Skipped}},
      {"a new stroke forgets the last one's points",
       {{-1, 3}, {-2, 2}},
       {Extended::Added, Extended::Added}},
  };
  // One builder runs the cases in order and none of them calls Finish, so Begin must also start
  // afresh over an open stroke. Both points of the last case were drawn in the first, so points
  // carried over would turn its results into Skipped.
  StrokeBuilder builder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(stroke(builder, c.samples), c.results);
  }
}

// The sandbox pen's settings, each seen on its own.
TEST_F(StrokeBuilderTest, TheSettingsAnchorSpaceSolidAndLengthenTheLine) {
  StrokeBuilder builder{{.width = 0.2f,
                         .minSegmentLength = 0.5f,
                         .boxOverhang = 0.2f,
                         .anchorAtFirstPoint = true,
                         .solidWhileDrawing = true,
                         .stopAtSolids = false}};
  // The sample at x -1.7 is 0.3 from the kept point at -2, under the minimum of 0.5, so it is
  // skipped. The one at -1 is 1 away from that same kept point and is added.
  EXPECT_EQ(stroke(builder, {{-2, 2}, {-1.7f, 2}, {-1, 2}}),
            (std::vector{Extended::Added, Extended::Skipped, Extended::Added}));
  platform::Entity& line = *builder.line();
  EXPECT_EQ(line.transform().position(), (platform::Vector3{-2, 2, 0}));
  // Points are relative to the anchor: (-1, 2) less (-2, 2) gives (1, 0).
  EXPECT_EQ(builder.points(), (std::vector<Vector2>{{0, 0}, {1, 0}}));
  ASSERT_EQ(boxes(line).size(), 1u);
  // The overhang counts once for the whole box: a length of 1 plus 0.2 makes 1.2.
  EXPECT_EQ(boxes(line)[0]->size(), (Vector2{1.2f, 0.2f}));
  EXPECT_TRUE(boxes(line)[0]->enabled());
  // This is a world position, halfway between x -2 and x -1, although the line itself sits at -2.
  EXPECT_EQ(boxes(line)[0]->transform().position(), (platform::Vector3{-1.5f, 2, 0}));
}

TEST_F(StrokeBuilderTest, ASegmentIntoASolidIsTakenBackUnlessTheLineIgnoresSolids) {
  for (bool stopAtSolids : {true, false}) {
    SCOPED_TRACE(stopAtSolids);
    StrokeBuilder builder{{.stopAtSolids = stopAtSolids}};
    // The first segment ends at x 0.5, short of the wall's near side at 0.9; the second crosses
    // the wall.
    std::vector<Extended> results = stroke(builder, {{0, 0}, {0.5f, 0}, {1.5f, 0}});
    EXPECT_EQ(results.back(), stopAtSolids ? Extended::Blocked : Extended::Added);
    EXPECT_EQ(builder.points().size(), stopAtSolids ? 2u : 3u);
    EXPECT_EQ(boxes(*builder.line()).size(), stopAtSolids ? 1u : 2u);
    if (stopAtSolids) {
      // If the refused point were still on record, the same sample would now count as already on
      // the line and come back Skipped.
      EXPECT_EQ(builder.Extend({1.5f, 0}), Extended::Blocked) << "the point taken back is gone";
    }
    // Even the stopped line keeps its first segment, so Finish has something to hand over.
    EXPECT_NE(builder.Finish(), nullptr);
  }
}

TEST_F(StrokeBuilderTest, ALineWithoutASegmentIsThrownAway) {
  StrokeBuilder builder;
  stroke(builder, {{0, 0}});
  // The Ref turns false once the entity is gone, which a plain pointer could not show. It is read
  // after a frame has run, so the entity need not vanish inside Finish itself.
  platform::Ref<platform::Entity> line = builder.line();
  EXPECT_EQ(builder.Finish(), nullptr);
  engine.runFrame();
  EXPECT_FALSE(line);
  EXPECT_EQ(builder.Finish(), nullptr) << "finishing twice is harmless";
}

}  // namespace
}  // namespace Inkworks
