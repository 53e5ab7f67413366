/*
 * Checks how the level manager turns the open scene into level records and back. Saving,
 * overwriting and loading work on one text file of records parted by semicolons, so most tests
 * compare that file's exact text with records built from the scene. Thumbnails are only requested
 * by a save and get written while frames run, so tests call finishThumbnails before they look for
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "gameplay/conveyor_controller.h"
#include "gameplay/tags.h"
#include "level/level_file.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace Inkworks::test {
namespace {

namespace fs = std::filesystem;

// The thumbnail's size, read back from its PNG; (0, 0) when there is none.
std::pair<int, int> ThumbnailSize(int level) {
  const fs::path file = LevelManager::ScreenshotPath(level);
  if (!fs::exists(file)) {
    return {0, 0};
  }
  std::string bytes = platform::test::readFile(file);
  auto image =
      platform::decodePng(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  // A file that is there but does not decode gives (-1, -1), so a broken thumbnail is not taken
  // for a missing one.
  return image ? std::pair{image->width, image->height} : std::pair{-1, -1};
}

class EditorLevelManagerTest : public EditorFixture {
 protected:
  // Two characters are placed because a scene with only one is refused by SaveLevel.
  void SetUp() override {
    openEditor();
    place("Kucing", {-1, 1});
    place("Tikus", {1, 1});
  }

  // Built from the scene as it stands at the call, so it matches a saved record only while nothing
  // has been moved since.
  std::string scene(int number) { return ToJsonLine(manager->SceneRecord(number)); }
};

TEST_F(EditorLevelManagerTest, SavesAppendAfterASemicolonAndALineFeed) {
  ASSERT_FALSE(fs::exists(LevelManager::JsonPath()));
  ASSERT_TRUE(manager->SaveLevel(4));
  EXPECT_EQ(levelFile(), scene(4)) << "a new file holds the record alone";
  ASSERT_TRUE(manager->SaveLevel(5));
  EXPECT_EQ(levelFile(), scene(4) + ";\n" + scene(5));
  // No frame has run between the two saves, so both thumbnails have to be remembered; the second
  // request must not replace the first.
  finishThumbnails();
  EXPECT_EQ(ThumbnailSize(4), (std::pair{230, 130}));
  EXPECT_EQ(ThumbnailSize(5), (std::pair{230, 130}));
  EXPECT_EQ(LevelManager::GetTotalLevelNumber(), 2);
}

TEST_F(EditorLevelManagerTest, SavingOneNumberTwiceAppendsTwoAndTheLookupFindsTheFirst) {
  ASSERT_TRUE(manager->SaveLevel(7));
  editor->Select(&engine.world().findObjectOfType<BallController>()->entity());
  // Moves one character from y 1 to 0.5, so the two records for level 7 differ.
  editor->MoveSelected({0, -0.5f});
  ASSERT_TRUE(manager->SaveLevel(7));
  // A save under a number already in the file adds a record and replaces nothing.
  EXPECT_EQ(SplitLevelFile(levelFile()).size(), 2u);
  const auto found = LevelManager::FindLevel(7);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->ballsPosition[0].y, 1) << "the first record, from before the move";
}

TEST_F(EditorLevelManagerTest, ANegativeNumberOrOneCharacterWritesNothing) {
  platform::log::Capture log;
  EXPECT_FALSE(manager->SaveLevel(-1));
  editor->Select(&engine.world().findObjectOfType<BallController>()->entity());
  // Leaves a single character, so the next save fails for that reason and not for its number.
  editor->DeleteSelected();
  EXPECT_FALSE(manager->SaveLevel(3));
  // Frames run before the check; otherwise a thumbnail wrongly asked for would not be written yet
  // and the test would pass.
  finishThumbnails();
  EXPECT_FALSE(fs::exists(LevelManager::JsonPath()));
  EXPECT_EQ(ThumbnailSize(-1), (std::pair{0, 0}));
  EXPECT_EQ(ThumbnailSize(3), (std::pair{0, 0}));
}

TEST_F(EditorLevelManagerTest, OverwritingTheFirstRecordStartsTheFileWithALineFeed) {
  writeLevelFile(ToJsonLine(TwoCharacters(1)) + ";\n" + ToJsonLine(TwoCharacters(2)));
  ASSERT_TRUE(manager->OverwriteLevel(1));
  // The pieces are joined by a bare semicolon and a rewritten piece brings its own line feed, even
  // in first place. The second piece keeps its text unchanged.
  EXPECT_EQ(levelFile(), "\n" + scene(1) + ";\n" + ToJsonLine(TwoCharacters(2)));

  const std::string before = levelFile();
  ASSERT_TRUE(manager->OverwriteLevel(9)) << "an unknown number rewrites the same pieces";
  EXPECT_EQ(levelFile(), before);
  finishThumbnails();
  EXPECT_EQ(ThumbnailSize(9), (std::pair{230, 130})) << "and still takes the thumbnail";
}

TEST_F(EditorLevelManagerTest, ALevelFileThatDoesNotDecodeIsRefusedAndLeftWhole) {
  // The first piece is sound and the second has a string for its number, so the log names piece 2,
  // counting from 1.
  const std::string broken = ToJsonLine(TwoCharacters(1)) + ";\n{\"levelNumber\": \"two\"}";
  writeLevelFile(broken);
  platform::log::Capture log;
  EXPECT_FALSE(manager->SaveLevel(3));
  // Level 1's own record decodes, but one bad piece is enough to refuse the whole rewrite.
  EXPECT_FALSE(manager->OverwriteLevel(1));
  EXPECT_EQ(levelFile(), broken);
  EXPECT_TRUE(log.contains("is left as it is: piece 2")) << log.text();
  finishThumbnails();
  EXPECT_EQ(ThumbnailSize(3), (std::pair{0, 0}));
}

TEST_F(EditorLevelManagerTest, ObstaclesAreSavedByTheirNameUpToTheFirstBracket) {
  for (const auto& [name, id] : std::vector<std::pair<std::string, std::string>>{
           {"Spike (3)", "Spike"}, {"Box(Clone)", "Box"}, {" Wall ", "Wall"}, {"Crate", "Crate"}}) {
    // The cut at the bracket comes with a trim: "Spike (3)" is cut to "Spike " and then loses its
    // space.
    EXPECT_EQ(LevelManager::ObstacleIdOf(name), id) << name;
  }
  place("Spikes", {0, 0}).setName("Spikes (3)");
  auto* belt = place("Conveyor", {0, -2}).getComponent<ConveyorController>();
  ASSERT_NE(belt, nullptr);
  belt->rotateDirection = RotateDirection::Left;
  belt->rotateSpeed = 120;
  const LevelData record = manager->SceneRecord(1);
  ASSERT_EQ(record.listObstacleData.size(), 2u);
  EXPECT_EQ(record.listObstacleData[0].id, "Spikes");
  // Spikes have no conveyor to read from, so the direction and speed stay at their defaults, Right
  // and 0.
  EXPECT_EQ(record.listObstacleData[0].rotateDirection, RotateDirection::Right);
  EXPECT_EQ(record.listObstacleData[0].rotatingSpeed, 0);
  EXPECT_EQ(record.listObstacleData[1].rotateDirection, RotateDirection::Left);
  EXPECT_EQ(record.listObstacleData[1].rotatingSpeed, 120);
}

TEST_F(EditorLevelManagerTest, LoadingPlacesTheRecordWithTheHintAndCharactersFreeToFall) {
  ObstacleData belt;
  // The spaces are deliberate: the id must still match the palette's Conveyor.
  belt.id = " Conveyor ";
  belt.position = {0, -2};
  belt.rotateDirection = RotateDirection::Left;
  belt.rotatingSpeed = 90;
  LevelData level = TwoCharacters(2, {belt});
  level.hintData.position = {0.5f, -0.25f};
  writeLevelFile(ToJsonLine(TwoCharacters(1)) + ";\n" + ToJsonLine(level));
  std::filesystem::create_directories(resources.path() / "Hints");
  // The picture is found by the level's number, hint2.png for level 2. Its width of 4 marks it
  // when the sprite is checked below.
  ASSERT_TRUE(platform::savePng(platform::Image(4, 3), resources.path() / "Hints/hint2.png"));
  manager->LoadLevel(2);
  // Read before a frame runs, while gravity has not yet moved the characters from their recorded
  // places.
  const LevelData loaded = manager->SceneRecord(2);
  platform::Entity* hint = engine.world().findWithTag(tags::kHint);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->getComponent<platform::SpriteRenderer>()->sprite()->width(), 4)
      << "the hint shows the level's own picture";
  EXPECT_EQ(loaded.ballsPosition, level.ballsPosition);
  EXPECT_EQ(loaded.hintData.position, level.hintData.position);
  ASSERT_EQ(loaded.listObstacleData.size(), 1u) << "names are trimmed before they are compared";
  EXPECT_EQ(loaded.listObstacleData[0].rotatingSpeed, 90);
  for (auto* ball : engine.world().findObjectsOfType<BallController>()) {
    EXPECT_EQ(ball->getComponent<platform::Rigidbody2D>()->bodyType(), platform::BodyType::Dynamic);
  }
  // Both characters start at y 2, so it does not matter which of them the search below returns.
  const float before = loaded.ballsPosition[0].y;
  engine.runFrames(10);
  EXPECT_LT(engine.world().findObjectOfType<BallController>()->transform().position().y, before)
      << "they move at once under gravity";

  // The file has no level 5; the load still clears away what level 2 had placed.
  manager->LoadLevel(5);
  EXPECT_TRUE(engine.world().findObjectsOfType<BallController>().empty());
  EXPECT_EQ(engine.world().findWithTag(tags::kHint), nullptr) << "an unknown level leaves it empty";
}

}  // namespace
}  // namespace Inkworks::test
