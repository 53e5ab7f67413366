/*
 * Exercises the leaderboard book against real files in a temporary folder, so that what is checked
 * is what survives on disk. Tests submit scores or set the signed-in flag through one handle, let
 * that handle go, then open the same path again and read the result back. Files that are not a
 * book are planted before opening, and log captures around the open show whether the book kept
 * quiet or reported the problem. The helpers reduce entries to comparable pairs, read raw bytes
 * and list files that were renamed out of the way.
 */
#include "platform/kit/desktop/leaderboard_book.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "../../storage/temp_folder.h"
#include "platform/core/log.h"

namespace platform::kit {
namespace {

namespace fs = std::filesystem;

// Leaves the date out, because it is the time of submission and would make an exact comparison
// impossible. The defaulted equality lets whole vectors be compared at once.
struct Best {
  std::string player;
  std::int64_t value;
  bool operator==(const Best&) const = default;
};

// Keeps the order in which the book returns its entries, so comparing the result checks the
// ranking as well as the values.
std::vector<Best> bestOf(const LeaderboardBook& book, std::string_view board) {
  std::vector<Best> found;
  for (const LeaderboardEntry& entry : book.entries(board)) {
    found.push_back({entry.player, entry.value});
  }
  return found;
}

// Binary mode keeps the bytes unaltered, so two results can be compared to show that a file was
// not changed.
std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Matches on a fragment of the name because the text after ".corrupt-" is not fixed for the tests.
std::vector<fs::path> movedAside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

TEST(LeaderboardBookTest, KeepsEachPlayersBestPerBoardAcrossRuns) {
  test::TempFolder folder;
  const fs::path file = folder / LeaderboardBook::kFileName;
  const struct {
    const char* board;
    const char* player;
    std::int64_t value;
  } submissions[] = {
      {"High Score", "ann", 120}, {"High Score", "ann", 80},  // lower: 120 stays
      {"High Score", "bob", 200}, {"Most Heart", "ann", 5},   // a board of its own
      {"High Score", "ann", 150}, {"Most Heart", "ann", 3},   // higher replaces; lower stays
  };
  {
    // The inner scope closes this book before the next open, so the expectations below read stored
    // data rather than the state of a live handle.
    auto book = LeaderboardBook::open(file);
    ASSERT_NE(book, nullptr);
    for (const auto& s : submissions) {
      book->submit(s.board, s.player, s.value);
    }
  }
  auto book = LeaderboardBook::open(file);
  ASSERT_NE(book, nullptr);
  // Bob comes first although Ann submitted first: entries run from the highest value down. Ann's
  // 120, 80 and 150 leave one row of 150.
  EXPECT_EQ(bestOf(*book, "High Score"), (std::vector<Best>{{"bob", 200}, {"ann", 150}}));
  EXPECT_EQ(bestOf(*book, "Most Heart"), (std::vector<Best>{{"ann", 5}}));
  EXPECT_TRUE(bestOf(*book, "Nobody's board").empty());
  const std::regex utc(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
  for (const LeaderboardEntry& entry : book->entries("High Score")) {
    EXPECT_TRUE(std::regex_match(entry.date, utc)) << entry.date;
  }
}

TEST(LeaderboardBookTest, RemembersWhetherThePlayerLeftSignedIn) {
  test::TempFolder folder;
  const fs::path file = folder / LeaderboardBook::kFileName;
  EXPECT_FALSE(LeaderboardBook::open(file)->wasSignedIn()) << "a new book";
  for (const bool signedIn : {true, false}) {
    // The handle is a temporary that goes at the end of the statement, so the check on the next
    // line has to find the flag in the file. Going from true to false shows that a stored value
    // can also be taken back.
    LeaderboardBook::open(file)->rememberSignedIn(signedIn);
    EXPECT_EQ(LeaderboardBook::open(file)->wasSignedIn(), signedIn);
  }
}

// A database of another program, made with SQLite itself.
void writeForeignDatabase(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.string().c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE notes(text); INSERT INTO notes VALUES('mine');", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);
}

TEST(LeaderboardBookTest, AnUnusableFileIsMovedAsideWithOneLineAndTheBoardsStartEmpty) {
  const struct {
    // The two cases fail at different depths: the first is not SQLite at all, while the second
    // opens as a valid database but holds somebody else's table.
    const char* what;
    std::function<void(const fs::path&)> write;
  } cases[] = {
      {"garbage", [](const fs::path& file) { std::ofstream(file) << "not a database at all"; }},
      {"another program's database", writeForeignDatabase},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    const fs::path file = folder / LeaderboardBook::kFileName;
    c.write(file);
    // Taken before the book opens the path, as afterwards a fresh book stands there and the old
    // bytes have to be looked for in the renamed file.
    const std::string found = bytesOf(file);

    log::Capture lines;
    auto book = LeaderboardBook::open(file);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(std::count(lines.text().begin(), lines.text().end(), '\n'), 1) << lines.text();
    EXPECT_TRUE(lines.contains("leaderboards: " + file.string() + " is unusable")) << lines.text();
    const std::vector<fs::path> aside = movedAside(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(bytesOf(aside[0]), found) << "kept as it was found";
    EXPECT_TRUE(book->entries("High Score").empty());

    book->submit("High Score", "ann", 10);
    // Closes the replacement so that the open below starts from the file. A silent log and a count
    // still at one show that it is recognised and not moved a second time.
    book.reset();
    log::Capture again;
    EXPECT_EQ(bestOf(*LeaderboardBook::open(file), "High Score"), (std::vector<Best>{{"ann", 10}}));
    EXPECT_EQ(again.text(), "") << "the fresh book is ours";
    EXPECT_EQ(movedAside(folder.path()).size(), 1u);
  }
}

TEST(LeaderboardBookTest, AnEmptyFileBecomesABookWithoutBeingMoved) {
  test::TempFolder folder;
  const fs::path file = folder / LeaderboardBook::kFileName;
  // Creates a file of zero bytes, which counts as a new book and not as a damaged one: nothing is
  // logged or renamed.
  std::ofstream(file).close();
  log::Capture lines;
  auto book = LeaderboardBook::open(file);
  ASSERT_NE(book, nullptr);
  book->submit("Most Heart", "ann", 4);
  EXPECT_EQ(bestOf(*book, "Most Heart"), (std::vector<Best>{{"ann", 4}}));
  EXPECT_EQ(lines.text(), "");
  EXPECT_TRUE(movedAside(folder.path()).empty());
}

}  // namespace
}  // namespace platform::kit
