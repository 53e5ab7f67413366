#include "platform/storage/save_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <tuple>
#include <vector>

#include "platform/core/log.h"
#include "temp_folder.h"

namespace platform {

void PrintTo(const Color& color, std::ostream* out) {
  *out << "Color{" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << "}";
}

namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempFolder;
using test::writeFile;

template <typename T>
struct Entry {
  std::string key;
  T value;
};

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(folder)) {
    names.push_back(item.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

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
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(SaveStoreTest, EveryTypeRoundTripsThroughAFreshStore) {
  TempFolder folder;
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
    if (store.save("Lvl: 12 HintUsed", 3) && store.save("Coins", std::int64_t{1} << 40)) {
      raise(SIGKILL);
    }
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
  bool firstUseIsSave;
};

TEST(SaveStoreTest, UnusableFileIsMovedAsideIntactAndTheStoreStartsFresh) {
  const std::vector<Damage> damages = {
      {"garbage bytes",
       [](const fs::path& file) {
         writeFile(file, std::string(3000, '\x5a') + "not a database");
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
         execSql(file, "CREATE TABLE later(x); PRAGMA user_version = 99;", true);
         ASSERT_TRUE(fs::exists(file.string() + "-wal"));
       },
       false},
      {"damaged table page",
       [](const fs::path& file) {
         {
           SaveStore store(file.parent_path());
           ASSERT_TRUE(store.save("Stars", 3));
         }
         std::string bytes = readFile(file);
         ASSERT_GT(bytes.size(), 4096u * 2);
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
    const std::string original = readFile(file);
    const bool hadWal = fs::exists(file.string() + "-wal");
    const std::string originalWal = hadWal ? readFile(file.string() + "-wal") : "";

    SaveStore store(folder.path());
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
    EXPECT_FALSE(store.keyExists("Any"));
  }
  auto moved = quarantinedFiles(folder.path());
  ASSERT_EQ(moved.size(), 3u);
  std::vector<std::string> contents;
  for (const auto& path : moved) {
    contents.push_back(readFile(path).substr(0, 6));
  }
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first ", "second", "third "}));
}

}  // namespace
}  // namespace platform
