/*
 * Checks how LevelManager keeps the solved levels: one saved string of level numbers joined by
 * underscores. Some tests store a list and ask about a level, others mark levels and read the
 * string back through the fixture's SaveStore. Both sides must reach the same entry, whether or
 * not the save file is named.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../platform/storage/temp_folder.h"
#include "level/level_manager.h"
#include "platform/storage/storage.h"

namespace Inkworks {
namespace {

class SolvedLevelsTest : public ::testing::Test {
 protected:
  platform::SaveStore& saves() { return storage.saves(); }
  std::string storedList() { return saves().load(LevelManager::LEVELSOLVED_KEY, "SaveData", ""); }

  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
};

struct SolvedCase {
  const char* list;
  int level;
  bool solved;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SolvedCase.
void PrintTo(const SolvedCase& solved, std::ostream* out) {
  *out << "list \"" << solved.list << "\", level " << solved.level;
}

class SolvedListReadTest : public SolvedLevelsTest,
                           public ::testing::WithParamInterface<SolvedCase> {};

TEST_P(SolvedListReadTest, ALevelIsSolvedWhenAPieceIsItsNumber) {
  saves().save(LevelManager::LEVELSOLVED_KEY, GetParam().list);
  EXPECT_EQ(LevelManager::IsLevelSolved(GetParam().level), GetParam().solved);
}

// "12" is a single piece, so level 1 is not found inside it. "1_ 2_03__4" is cut into "1", " 2",
// "03", an empty piece and "4"; neither " 2" nor "03" equals the plain text of its number, while
// "4" does, even after the empty piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolvedListReadTest,
    ::testing::Values(SolvedCase{"1_2_10", 1, true}, SolvedCase{"1_2_10", 2, true},
                      SolvedCase{"1_2_10", 10, true}, SolvedCase{"1_2_10", 0, false},
                      SolvedCase{"1_2_10", 5, false}, SolvedCase{"12", 1, false},
                      SolvedCase{"", 0, false},
                      // Edited by hand: pieces are compared as text.
                      SolvedCase{"1_ 2_03__4", 2, false}, SolvedCase{"1_ 2_03__4", 3, false},
                      SolvedCase{"1_ 2_03__4", 4, true}));

TEST_F(SolvedLevelsTest, NothingIsSolvedOnAFreshInstallation) {
  EXPECT_FALSE(LevelManager::IsLevelSolved(1));
  // Asking about a level must not create the entry.
  EXPECT_FALSE(saves().keyExists(LevelManager::LEVELSOLVED_KEY));
}

TEST_F(SolvedLevelsTest, MarkingAppendsEachLevelOnce) {
  LevelManager::MarkLevelAsSolved(3);
  EXPECT_EQ(storedList(), "3");
  LevelManager::MarkLevelAsSolved(5);
  EXPECT_EQ(storedList(), "3_5");
  LevelManager::MarkLevelAsSolved(3);
  EXPECT_EQ(storedList(), "3_5");
  EXPECT_TRUE(LevelManager::IsLevelSolved(3));
  EXPECT_TRUE(LevelManager::IsLevelSolved(5));
}

TEST_F(SolvedLevelsTest, AListWrittenThroughTheDefaultFileIsReadNamingSaveData) {
  saves().save(LevelManager::LEVELSOLVED_KEY, "8");
  EXPECT_TRUE(LevelManager::IsLevelSolved(8));
  // Appending to the "8" stored above, and not starting a new list, shows that marking reads the
  // same entry.
  LevelManager::MarkLevelAsSolved(9);
  EXPECT_EQ(saves().tryLoad<std::string>(LevelManager::LEVELSOLVED_KEY, "SaveData"), "8_9");
}

}  // namespace
}  // namespace Inkworks
