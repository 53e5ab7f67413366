/*
 * Tests `SaveStore` against real SQLite files in temporary folders. Most tests save through one
 * store and read through a second one, or after the first has closed, so that the values must come
 * from the disk and not from memory. Others prepare a damaged, blocked or read-only folder first,
 * then check the return values, the files left behind and the log lines. Work that must die or
 * give up root runs in a forked child, and the parent judges it by its wait status or by the text
 * it sends back.
 */
#include "platform/storage/save_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/core/log.h"
#include "temp_folder.h"

namespace platform {

// GoogleTest finds this overload by argument-dependent lookup, which does not look inside the
// unnamed namespace below, so it has to stay out here.
void PrintTo(const Color& color, std::ostream* out) {
  *out << "Color{" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << "}";
}

namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempFolder;
using test::writeFile;

// Keeps the static type next to the key, so that a tuple of entries can call the matching `save`
// and `tryLoad` for each type.
template <typename T>
struct Entry {
  std::string key;
  T value;
};

// Sorted because directory iteration has no fixed order. A missing folder makes the iterator
// throw, so an empty result also shows that the folder exists.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(folder)) {
    names.push_back(item.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Finds the main files that were moved aside. Their `-wal` and `-shm` companions share the prefix
// and are left out, so the size of the result is the number of quarantines.
std::vector<fs::path> quarantinedFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& item : fs::directory_iterator(folder)) {
    std::string name = item.path().filename().string();
    if (name.starts_with("SaveData.sqlite.corrupt-") && !name.ends_with("-wal") &&
        !name.ends_with("-shm")) {
      found.push_back(item.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// With leaveWal, the changes stay in SaveData.sqlite-wal, as after a crash.
void execSql(const fs::path& file, const char* sql, bool leaveWal = false) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  if (leaveWal) {
    // SQLite normally copies the WAL into the main file and deletes it when the last connection
    // closes. This setting stops that.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::size_t countOf(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  // The search resumes one character after each hit, so overlapping matches count: "aa" is found
  // twice in "aaa".
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

void waitForRetry() {
  // The store does not try a failing folder again until its retry interval has passed. The extra
  // 50 ms keeps the test clear of the boundary.
  std::this_thread::sleep_for(SaveStore::kRetryInterval + std::chrono::milliseconds(50));
}

TEST(SaveStoreTest, EveryTypeRoundTripsThroughAFreshStore) {
  TempFolder folder;
  // The values sit at the edges of their types: 5,000,000,000 does not fit in 32 bits, and 0.1f
  // has no exact binary form. The text holds NUL bytes, so its length of 17 is given explicitly;
  // without it the string would end at the first NUL, after 10 bytes. One key contains SQL, which
  // must be stored as plain text.
  const auto entries = std::make_tuple(
      Entry<std::int32_t>{"Lvl: 12 HintUsed", std::numeric_limits<std::int32_t>::min()},
      Entry<std::int64_t>{"Baru Mulai?", std::int64_t{5'000'000'000}},
      Entry<std::int64_t>{"Do Tutor ?", std::numeric_limits<std::int64_t>::min()},
      Entry<float>{"Volume", 0.1f}, Entry<bool>{"Muted", false},
      Entry<bool>{"'; DROP TABLE entries; --", true},
      Entry<std::string>{"", std::string("k\xC3\xA4tzchen \0 tail\0", 17)},
      Entry<std::string>{"Empty text", ""},
      Entry<Color>{"Ink", Color{0.1f, 0.25f, 1.0f / 3.0f, 0.0f}});
  auto forEach = [&](auto&& action) {
    std::apply([&](const auto&... entry) { (action(entry), ...); }, entries);
  };
  {
    // The writer closes at the end of this block, before the reader opens the same file.
    SaveStore writer(folder.path());
    forEach([&](const auto& entry) { EXPECT_TRUE(writer.save(entry.key, entry.value)); });
  }
  SaveStore reader(folder.path());
  forEach([&](const auto& entry) {
    using T = std::decay_t<decltype(entry.value)>;
    EXPECT_EQ(reader.tryLoad<T>(entry.key), entry.value) << "key '" << entry.key << "'";
  });

  // A default-constructed view has no characters and may have no pointer either.
  ASSERT_TRUE(reader.save(std::string_view(), 9));
  EXPECT_EQ(reader.load("", 0), 9);

  ASSERT_TRUE(reader.save("NaN", std::numeric_limits<float>::quiet_NaN()));
  // NaN is unequal to itself, so it can't be part of the equality checks above.
  EXPECT_TRUE(std::isnan(reader.load("NaN", 0.0f)));
}

TEST(SaveStoreTest, SaveReplacesBothValueAndType) {
  TempFolder folder;
  SaveStore store(folder.path());
  ASSERT_TRUE(store.save("Stars", 1));
  ASSERT_TRUE(store.save("Stars", 3));
  EXPECT_EQ(store.load("Stars", 0), 3);

  ASSERT_TRUE(store.save("Stars", "three"));
  EXPECT_EQ(store.load("Stars", "none"), "three");
  log::Capture capture;
  // The text replaced the number for good: asking for an int must not bring back the earlier 3.
  EXPECT_EQ(store.tryLoad<int>("Stars"), std::nullopt);
}

TEST(SaveStoreTest, FreshFolderGivesDefaultsWithoutCreatingAFile) {
  TempFolder folder;
  SaveStore store(folder / "nested" / "saves");
  EXPECT_EQ(store.load("Lvl: 1", 7), 7);
  EXPECT_EQ(store.load("Coins", std::int64_t{-2}), -2);
  EXPECT_EQ(store.load("Volume", 0.5f), 0.5f);
  EXPECT_EQ(store.load("Muted", true), true);
  EXPECT_EQ(store.load("Name", "cat"), "cat");
  EXPECT_EQ(store.load("Ink", Color{0, 0, 1, 1}), (Color{0, 0, 1, 1}));
  EXPECT_FALSE(store.keyExists("Lvl: 1"));
  // Reads alone leave the folder empty. The database file appears with the first save.
  EXPECT_TRUE(namesIn(folder / "nested" / "saves").empty());

  ASSERT_TRUE(store.save("Lvl: 1", 2));
  EXPECT_TRUE(store.keyExists("Lvl: 1"));
  EXPECT_FALSE(store.keyExists("Lvl: 2"));
  EXPECT_TRUE(fs::exists(folder / "nested" / "saves" / "SaveData.sqlite"));
}

TEST(SaveStoreTest, NamingSaveDataReachesTheDefaultFileAndOtherNamesDoNot) {
  TempFolder folder;
  SaveStore store(folder.path());
  ASSERT_TRUE(store.save("Unnamed", 1));
  // With three arguments the middle one is the file name, so this saves 2 under "Named" and not
  // the text "SaveData".
  ASSERT_TRUE(store.save("Named", "SaveData", 2));
  ASSERT_TRUE(store.save("Elsewhere", "Pictures", 3));

  SaveStore reader(folder.path());
  EXPECT_EQ(reader.load("Unnamed", "SaveData", 0), 1);
  EXPECT_EQ(reader.load("Named", 0), 2);
  EXPECT_TRUE(reader.keyExists("Named", "SaveData"));
  EXPECT_FALSE(reader.keyExists("Elsewhere"));
  EXPECT_EQ(reader.load("Elsewhere", "Pictures", 0), 3);
  EXPECT_EQ(store.filePath("Pictures"), folder / "Pictures.sqlite");
}

TEST(SaveStoreTest, FileNamesThatAreNotPlainNamesAreRefused) {
  TempFolder folder;
  SaveStore store(folder / "saves");
  for (std::string_view name : {"", ".", "..", "../Escape", "sub/File"}) {
    log::Capture capture;
    EXPECT_FALSE(store.save("Key", name, 1)) << name;
    EXPECT_EQ(store.load("Key", name, 5), 5) << name;
    EXPECT_TRUE(capture.contains("refused file name")) << name;
  }
  // "../Escape" would have landed next to `saves`, so the parent folder is checked as well as the
  // store's own.
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"saves"});
  EXPECT_TRUE(namesIn(folder / "saves").empty());
}

TEST(SaveStoreTest, ReadingWithAnotherTypeIsAbsentAndLogged) {
  struct Case {
    std::string savedName;
    std::string askedName;
    std::function<void(SaveStore&)> save;
    std::function<bool(SaveStore&)> readGivesDefault;
  };
  // The defaults differ from what a conversion would give, so a silent conversion shows up. The
  // int 1 read as bool must give false, where converting would give true, and the bool true read
  // as int must give -1, not 1.
  const std::vector<Case> cases = {
      {"int", "long", [](SaveStore& s) { s.save("K", 4); },
       [](SaveStore& s) { return s.load("K", std::int64_t{-1}) == -1; }},
      {"int", "bool", [](SaveStore& s) { s.save("K", 1); },
       [](SaveStore& s) { return s.load("K", false) == false; }},
      {"bool", "int", [](SaveStore& s) { s.save("K", true); },
       [](SaveStore& s) { return s.load("K", -1) == -1; }},
      {"float", "int", [](SaveStore& s) { s.save("K", 2.0f); },
       [](SaveStore& s) { return s.load("K", -1) == -1; }},
      {"text", "color", [](SaveStore& s) { s.save("K", "red"); },
       [](SaveStore& s) { return s.load("K", Color{}) == Color{}; }},
      {"color", "text", [](SaveStore& s) { s.save("K", Color{}); },
       [](SaveStore& s) { return s.load("K", "x") == "x"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.savedName + " read as " + c.askedName);
    TempFolder folder;
    SaveStore store(folder.path());
    c.save(store);
    log::Capture capture;
    EXPECT_TRUE(c.readGivesDefault(store));
    EXPECT_TRUE(capture.contains("key 'K' in SaveData was saved as " + c.savedName +
                                 " but read as " + c.askedName))
        << capture.text();
    // The failed read must leave the entry in place.
    EXPECT_TRUE(store.keyExists("K"));
  }
}

TEST(SaveStoreTest, SaveSurvivesSigkillRightAfterItReturns) {
  TempFolder folder;
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The child only saves and dies: no destructor, no exit handler, no gtest.
    SaveStore store(folder.path());
    // 1 << 40 needs more than 32 bits, so a value cut to an int would be noticed.
    if (store.save("Lvl: 12 HintUsed", 3) && store.save("Coins", std::int64_t{1} << 40)) {
      raise(SIGKILL);
    }
    // Reached only when a save failed. The normal exit status lets the parent tell that apart from
    // the SIGKILL it expects.
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child's save failed";

  SaveStore store(folder.path());
  EXPECT_EQ(store.tryLoad<int>("Lvl: 12 HintUsed"), 3);
  EXPECT_EQ(store.tryLoad<std::int64_t>("Coins"), std::int64_t{1} << 40);
}

// Each case leaves a SaveData.sqlite that must not be used, and names its companions.
struct Damage {
  std::string name;
  std::function<void(const fs::path& file)> apply;
  // Chooses whether a save or a load is the first call to meet the bad file, since either one must
  // move it aside.
  bool firstUseIsSave;
};

TEST(SaveStoreTest, UnusableFileIsMovedAsideIntactAndTheStoreStartsFresh) {
  const std::vector<Damage> damages = {
      {"garbage bytes",
       [](const fs::path& file) {
         writeFile(file, std::string(3000, '\x5a') + "not a database");
         // The companion must travel with the main file. Left behind, it would sit next to the
         // fresh database under the name SQLite uses for that database's own WAL.
         writeFile(fs::path(file.string() + "-wal"), "stale wal bytes");
       },
       false},
      {"foreign table of the same name",
       [](const fs::path& file) {
         execSql(file, "CREATE TABLE entries(a, b); INSERT INTO entries VALUES(1, 2);");
       },
       true},
      {"newer schema version, still in the WAL",
       [](const fs::path& file) {
         // The version number is only in the WAL here, so the store has to read both files
         // together to notice it. Version 1 is the one the existing-format test below expects to
         // be accepted.
         execSql(file, "CREATE TABLE later(x); PRAGMA user_version = 99;", true);
         ASSERT_TRUE(fs::exists(file.string() + "-wal"));
       },
       false},
      {"damaged table page",
       [](const fs::path& file) {
         {
           // The inner block closes the store first, so that its data is in the main file before
           // the bytes are changed.
           SaveStore store(file.parent_path());
           ASSERT_TRUE(store.save("Stars", 3));
         }
         std::string bytes = readFile(file);
         ASSERT_GT(bytes.size(), 4096u * 2);
         // With 4096-byte pages this overwrites the start of the second page. The header and
         // schema on the first page stay readable, so the damage shows only once the table itself
         // is used.
         bytes.replace(4096, 64, std::string(64, '\xff'));
         writeFile(file, bytes);
       },
       true},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    TempFolder folder;
    const fs::path file = folder / "SaveData.sqlite";
    damage.apply(file);
    // Copies are taken before the store touches the folder, to compare with the moved files later.
    const std::string original = readFile(file);
    const bool hadWal = fs::exists(file.string() + "-wal");
    const std::string originalWal = hadWal ? readFile(file.string() + "-wal") : "";

    SaveStore store(folder.path());
    // The capture starts after the constructor and must still see the move, so the file is
    // examined on first use and not on construction.
    log::Capture capture;
    if (damage.firstUseIsSave) {
      EXPECT_TRUE(store.save("Fresh", 1));
    } else {
      EXPECT_EQ(store.load("Stars", -1), -1);
    }

    auto moved = quarantinedFiles(folder.path());
    ASSERT_EQ(moved.size(), 1u);
    // Compared as a flag: printing kilobytes of file bytes on failure helps nobody.
    EXPECT_TRUE(readFile(moved[0]) == original) << "the moved file's bytes changed";
    if (hadWal) {
      EXPECT_TRUE(readFile(moved[0].string() + "-wal") == originalWal) << "the WAL changed";
    }
    EXPECT_TRUE(capture.contains("moved it to " + moved[0].string())) << capture.text();

    // The store that moved the file must go on working with a new one. A second store confirms
    // that the save reached the disk and that the old "Stars" did not come along.
    ASSERT_TRUE(store.save("Fresh", 2));
    SaveStore reader(folder.path());
    EXPECT_EQ(reader.load("Fresh", 0), 2);
    EXPECT_FALSE(reader.keyExists("Stars"));
  }
}

TEST(SaveStoreTest, RepeatedQuarantinesNeverOverwriteEachOther) {
  TempFolder folder;
  for (std::string garbage : {"first garbage", "second garbage", "third garbage"}) {
    writeFile(folder / "SaveData.sqlite", garbage + std::string(600, '#'));
    log::Capture capture;
    SaveStore store(folder.path());
    // Any lookup opens the file, which is what triggers the move.
    EXPECT_FALSE(store.keyExists("Any"));
  }
  auto moved = quarantinedFiles(folder.path());
  ASSERT_EQ(moved.size(), 3u);
  std::vector<std::string> contents;
  for (const auto& path : moved) {
    // Six characters are enough to tell the three apart, "first " including its space. They are
    // sorted because the order of the file names need not follow the order of the moves.
    contents.push_back(readFile(path).substr(0, 6));
  }
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first ", "second", "third "}));
}

// The store's folder cannot be made while a file sits where its parent should be; even root
// cannot get past that.
struct BlockedFolder {
  // Each path is built from the member before it, so the order of these three must stay.
  TempFolder root;
  fs::path blocker = root / "blocker";
  fs::path folder = blocker / "saves";
  BlockedFolder() { writeFile(blocker, "a file where a folder should be"); }
};

TEST(SaveStoreTest, SavesRefusedByAFailingFolderAreKeptAndWrittenOnceItWorks) {
  BlockedFolder blocked;
  log::Capture capture;
  {
    SaveStore store(blocked.folder);
    // False means not on disk, but the value is kept in memory. The later 13 replaces the 12, and
    // loads and `keyExists` answer from the kept values.
    EXPECT_FALSE(store.save("Coins", std::int64_t{12}));
    EXPECT_FALSE(store.saveMax("Best", 40));
    EXPECT_FALSE(store.save("Coins", std::int64_t{13}));
    EXPECT_EQ(store.load("Coins", std::int64_t{0}), 13);
    EXPECT_EQ(store.load("Best", std::int64_t{0}), 40);
    EXPECT_TRUE(store.keyExists("Best"));

    fs::remove(blocked.blocker);
    waitForRetry();
    // A new save is what makes the store try again, and it writes the kept values along with this
    // one.
    EXPECT_TRUE(store.save("Stars", 3));
    EXPECT_TRUE(store.save("Stars", 4));
  }
  // Three saves were refused, yet the failure is logged once and so is the recovery.
  EXPECT_EQ(countOf(capture.text(), "cannot save to"), 1u) << capture.text();
  EXPECT_EQ(countOf(capture.text(), "takes saves again; wrote the 3 kept value(s)"), 1u)
      << capture.text();
  SaveStore reader(blocked.folder);
  EXPECT_EQ(reader.load("Coins", std::int64_t{0}), 13);
  EXPECT_EQ(reader.load("Best", std::int64_t{0}), 40);
  EXPECT_EQ(reader.load("Stars", 0), 4);
}

TEST(SaveStoreTest, KeptSavesAreWrittenWhenTheStoreClosesAndLostOnlyIfItStillFails) {
  for (bool fixed : {true, false}) {
    SCOPED_TRACE(fixed ? "the folder can be made by then" : "the folder still cannot be made");
    BlockedFolder blocked;
    log::Capture capture;
    {
      SaveStore store(blocked.folder);
      EXPECT_FALSE(store.save("Lvl: 3", 2));
      if (fixed) {
        // There is no wait for the retry interval here, so closing the store has to try the kept
        // saves regardless of it.
        fs::remove(blocked.blocker);
      }
    }
    // The loss is logged while the store is being destroyed, so this check has to come after its
    // block.
    EXPECT_EQ(capture.contains("the unsaved values of 'Lvl: 3' are lost"), !fixed)
        << capture.text();
    if (fixed) {
      EXPECT_EQ(SaveStore(blocked.folder).load("Lvl: 3", 0), 2);
    }
  }
}

TEST(SaveStoreTest, SaveMaxKeepsTheLargerLongWhoeverSavedIt) {
  TempFolder folder;
  SaveStore first(folder.path());
  SaveStore second(folder.path());
  EXPECT_TRUE(first.saveMax("Best", 30));
  EXPECT_TRUE(second.saveMax("Best", 54));
  // `first` never read the 54.
  EXPECT_TRUE(first.saveMax("Best", 44));
  EXPECT_EQ(first.load("Best", std::int64_t{0}), 54);
  EXPECT_TRUE(first.saveMax("Best", -1));
  EXPECT_EQ(second.load("Best", std::int64_t{0}), 54);

  // Another type is no Long to keep.
  ASSERT_TRUE(first.save("Best", "fifty"));
  // The text is replaced although no numbers were compared, so even a small value such as 7 is
  // stored.
  EXPECT_TRUE(first.saveMax("Best", 7));
  EXPECT_EQ(second.load("Best", std::int64_t{0}), 7);
}

// Sets the permissions of the folder and of every file in it.
bool setMode(const fs::path& folder, mode_t folderMode, mode_t fileMode) {
  bool done = chmod(folder.c_str(), folderMode) == 0;
  for (const auto& item : fs::directory_iterator(folder)) {
    // The `chmod` call stands before `done` so that a failure on one file doesn't skip the files
    // after it.
    done = chmod(item.path().c_str(), fileMode) == 0 && done;
  }
  return done;
}

// Runs `report` in a child process and returns what it returned.
std::string inChildProcess(const std::function<std::string()>& report) {
  int channel[2];
  if (pipe(channel) != 0) {
    return "pipe failed";
  }
  pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const std::string text = report();
    std::size_t done = 0;
    // A pipe may take only part of the text at a time, so the rest is sent in further writes.
    while (done < text.size()) {
      ssize_t written = write(channel[1], text.data() + done, text.size() - done);
      if (written <= 0) {
        break;
      }
      done += static_cast<std::size_t>(written);
    }
    // `_exit` skips the exit handlers and the destructors of objects copied from the parent, which
    // still uses the folder they refer to.
    _exit(0);
  }
  // The read loop ends only when every write end is closed, and the parent holds one of them.
  close(channel[1]);
  std::string text;
  char chunk[512];
  // Reading comes before waiting: a report larger than the pipe holds would block the child, and
  // both processes would then wait for each other.
  for (ssize_t got; (got = read(channel[0], chunk, sizeof chunk)) > 0;) {
    text.append(chunk, static_cast<std::size_t>(got));
  }
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A crash or a nonzero exit adds text to the report, so a child that died early can't pass for
  // one with nothing to report.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0
             ? text
             : text + "the child died: " + std::to_string(status);
}

TEST(SaveStoreTest, AStoreInTheExistingFileFormatReadsTheSameAndKeepsItsBestScore) {
  TempFolder folder;
  // The table is written by hand so that a change to the stored format is noticed. Type code 2
  // must read back as a 64-bit integer and type code 1 as an int, and schema version 1 must be
  // accepted.
  execSql(folder / "SaveData.sqlite",
          "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
          "PRAGMA user_version = 1;"
          "INSERT INTO entries VALUES('DUZUVUV_HS', 2, 54), ('Lvl: 1', 1, 3);");
  SaveStore store(folder.path());
  EXPECT_EQ(store.load("DUZUVUV_HS", std::int64_t{0}), 54);
  EXPECT_EQ(store.load("Lvl: 1", 0), 3);
  // 44 is below the stored 54 and changes nothing, then 60 replaces it.
  EXPECT_TRUE(store.saveMax("DUZUVUV_HS", 44));
  EXPECT_TRUE(store.saveMax("DUZUVUV_HS", 60));
  EXPECT_EQ(SaveStore(folder.path()).load("DUZUVUV_HS", std::int64_t{0}), 60);
  EXPECT_TRUE(quarantinedFiles(folder.path()).empty());
}

// What a player who is not root sees when the folder refuses writes, run in a child process
// that gives up root (which writes anywhere); empty when all is as it should be.
std::string readOnlyFolderProblems(const fs::path& folder) {
  // Problems are gathered as text because a failed GoogleTest check in the child would not reach
  // the parent's results.
  std::string problems;
  auto expect = [&](bool holds, const std::string& what) {
    if (!holds) {
      problems += what + "\n";
    }
  };
  // The group goes first: once the user id is given up, the process may no longer change its
  // group.
  if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
    return "cannot give up root";
  }
  log::Capture capture;
  {
    SaveStore store(folder);
    expect(store.load("High", std::int64_t{0}) == 54, "the saved high score does not show");
    expect(!store.save("Coins", std::int64_t{5}), "a save into a read-only folder succeeded");
    expect(!store.saveMax("High", 50), "a saveMax into a read-only folder succeeded");
    expect(store.load("Coins", std::int64_t{0}) == 5, "the kept save does not read back");
    // The refused 50 is kept for later, but a load must still weigh it against the 54 in the file
    // and return the larger.
    expect(store.load("High", std::int64_t{0}) == 54, "a kept saveMax lowered the high score");
    expect(countOf(capture.text(), "saves are off") == 1, "not one line saying saves are off");

    // The child owns these files, so it can restore the permissions itself without being root.
    expect(setMode(folder, 0755, 0644), "cannot open the folder again");
    waitForRetry();
    expect(store.save("Stars", 2), "the save after the folder opened failed");
    expect(countOf(capture.text(), "takes saves again") == 1, "not one line saying saves work");
  }
  // The first store is closed by now, so these values come from the file. The kept 50 must have
  // been written as a maximum, leaving the 54 alone.
  SaveStore reader(folder);
  expect(reader.load("Coins", std::int64_t{0}) == 5, "the kept save was not written");
  expect(reader.load("Stars", 0) == 2, "the later save was not written");
  expect(reader.load("High", std::int64_t{0}) == 54, "the high score changed");
  // The log is added only when something went wrong, since the caller takes any text as a failure.
  return problems.empty() ? problems : problems + capture.text();
}

TEST(SaveStoreTest, AFolderThatRefusesWritesIsReadAndTakesSavesOnceItOpens) {
  struct Case {
    std::string name;
    bool leaveWal;  // the high score only in the WAL, as after a crash
    mode_t fileMode;
  };
  // A WAL file that takes writes takes saves even in a closed folder, so it is closed too.
  for (const Case& c :
       {Case{"closed cleanly", false, 0644}, Case{"closed cleanly, read-only files", false, 0444},
        Case{"its WAL left behind, read-only files", true, 0444}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    {
      SaveStore store(folder.path());
      // In the WAL case the main file gets 44 and the update below leaves 54 only in the WAL. A
      // store that ignored the WAL would then show 44.
      ASSERT_TRUE(store.save("High", std::int64_t{c.leaveWal ? 44 : 54}));
    }
    if (c.leaveWal) {
      execSql(folder / "SaveData.sqlite", "UPDATE entries SET value = 54 WHERE key = 'High'", true);
    }
    // The child gives up root for nobody, who must own what a player owns.
    if (getuid() == 0) {
      for (const auto& item : fs::directory_iterator(folder.path())) {
        ASSERT_EQ(lchown(item.path().c_str(), 65534, 65534), 0);
      }
      ASSERT_EQ(chown(folder.path().c_str(), 65534, 65534), 0);
    }
    // 0555 allows listing and entering the folder but not creating files in it, and SQLite needs
    // to create its journal or WAL files there to write.
    ASSERT_TRUE(setMode(folder.path(), 0555, c.fileMode));
    // Giving up root can't be undone within a process, so the checks run in a child and the test
    // process keeps its rights.
    EXPECT_EQ(inChildProcess([&] { return readOnlyFolderProblems(folder.path()); }), "");
    // Without write permission on the folder, a user who is not root could not remove the files in
    // it, so it is opened again before `folder` goes out of scope.
    setMode(folder.path(), 0755, 0644);
  }
}

}  // namespace
}  // namespace platform
