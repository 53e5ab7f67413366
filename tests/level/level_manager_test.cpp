/*
 * Checks LevelManager's lookups and piece count against level files written into a temporary
 * folder. Records are turned into JSON lines, joined the way the editor joins them and stored as
 * Json/LevelsData.json; the tests then ask for levels by number. The lookups take no storage
 * argument, so the fixture's Storage, built on the same folders, has to be alive while they run.
 */
#include "level/level_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../platform/storage/temp_folder.h"
#include "level/level_json.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace Inkworks {
namespace {

// A record whose one character name tells duplicates apart.
std::string record(int levelNumber, const std::string& marker = "Kucing") {
  LevelData level;
  level.levelNumber = levelNumber;
  level.ballsName = {marker};
  level.ballsPosition = {{0, 0}};
  return ToJsonLine(level);
}

// As the editor appends: every record but the first follows a semicolon and a line feed.
std::string editorFile(const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& piece : records) {
    // Three records a, b, c become a;\nb;\nc: one separator fewer than records, so cutting at the
    // semicolons gives back exactly three pieces.
    text += text.empty() ? piece : ";\n" + piece;
  }
  return text;
}

class LevelManagerTest : public ::testing::Test {
 protected:
  void writeLevelFile(const std::string& text) {
    platform::test::writeFile(resources / "Json/LevelsData.json", text);
  }

  // Declared before storage, which takes both paths when it is built; members are destroyed in
  // reverse order, so the folders also outlast it.
  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
};

TEST_F(LevelManagerTest, FindsARecordByItsNumberWhereverItStands) {
  // Number 1 stands second here, so taking a record by its position would return the wrong one.
  writeLevelFile(editorFile({record(3), record(1), record(2)}));
  for (int number : {1, 2, 3}) {
    const auto level = LevelManager::FindLevel(number);
    ASSERT_TRUE(level) << number;
    EXPECT_EQ(level->levelNumber, number);
    EXPECT_EQ(level->ballsName, std::vector<std::string>{"Kucing"});
  }
  platform::log::Capture log;
  EXPECT_FALSE(LevelManager::FindLevel(4));
  EXPECT_FALSE(LevelManager::FindLevel(0));
  EXPECT_EQ(log.text(), "") << "a number no record bears is no fault";
}

TEST_F(LevelManagerTest, CountsPiecesSoTheLastOfFortyIsTheMaxLevel) {
  std::vector<std::string> records;
  for (int number = 1; number <= 40; ++number) {
    records.push_back(record(number));
  }
  writeLevelFile(editorFile(records));
  EXPECT_EQ(LevelManager::GetTotalLevelCount(), 40);
  // Of the three numbers just 40 passes; 41 fails too, so the test is for equality and not for "at
  // least".
  EXPECT_TRUE(LevelManager::IsMaxLevel(40));
  EXPECT_FALSE(LevelManager::IsMaxLevel(39));
  EXPECT_FALSE(LevelManager::IsMaxLevel(41));
}

TEST_F(LevelManagerTest, TwoRecordsWithOneNumberGiveTheFirst) {
  writeLevelFile(editorFile({record(1), record(7, "first"), record(7, "second")}));
  const auto level = LevelManager::FindLevel(7);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->ballsName, std::vector<std::string>{"first"});
}

TEST_F(LevelManagerTest, ABrokenPieceEndsTheLookupThereWithOneLogLine) {
  struct Broken {
    std::string file;
    // What GetTotalLevelCount must give, broken pieces included: two records and a trailing
    // semicolon are cut into three pieces, the last of them empty.
    int pieces;
    std::string reason;
  };
  const std::string firstTwo = editorFile({record(1), record(2)});
  const std::vector<Broken> cases = {
      {firstTwo + ";", 3, "not JSON: "},  // a trailing separator
      {firstTwo + ";;\n" + record(4), 4, "not JSON: "},
      {firstTwo + ";\n{\"levelNumber\":;\n" + record(4), 4, "not JSON: "},
      {firstTwo + ";\n[3];\n" + record(4), 4, "expected an object, got array"},
  };
  for (const Broken& broken : cases) {
    SCOPED_TRACE(broken.file);
    writeLevelFile(broken.file);
    platform::log::Capture log;
    EXPECT_TRUE(LevelManager::FindLevel(2)) << "records before the broken piece are found";
    EXPECT_EQ(log.text(), "");

    // Declared outside the macro because EXPECT_NO_THROW runs its statement in a block of its own.
    std::optional<LevelData> found;
    EXPECT_NO_THROW(found = LevelManager::FindLevel(4));
    EXPECT_FALSE(found);
    // The start and the end are matched apart because the JSON parser's own wording may stand
    // between them.
    EXPECT_TRUE(log.text().starts_with(
        "[error] Level file Json/LevelsData: piece 3 (counting from 1) is not a level record (" +
        broken.reason))
        << log.text();
    EXPECT_TRUE(log.text().ends_with("); the lookup stops there.\n")) << log.text();
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1);
    EXPECT_EQ(LevelManager::GetTotalLevelCount(), broken.pieces);
  }
}

TEST_F(LevelManagerTest, AMissingLevelFileHasNoLevelsAndSaysSo) {
  platform::log::Capture log;
  EXPECT_FALSE(LevelManager::FindLevel(1));
  EXPECT_EQ(LevelManager::GetTotalLevelCount(), 0);
  EXPECT_TRUE(
      log.contains("[error] Level file Json/LevelsData could not be read, so there are no "
                   "levels."))
      << log.text();
}

}  // namespace
}  // namespace Inkworks
