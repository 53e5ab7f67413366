/*
 * Checks how the program chooses and creates its data folder, and how it replaces a file in one
 * step. The folder tests change process-wide environment variables, so an Environment object is
 * made before the first change and restores them when the test ends. Files are written only inside
 * a temporary folder, whose contents are then listed to show that nothing was left behind.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>
#include <cstdlib>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempFolder;
using test::writeFile;

// Sets the variables the data folder depends on, and puts the originals back afterwards.
class Environment {
 public:
  // The position in this list ties a name to its saved value in saved_, so both are walked in the
  // same order.
  static constexpr std::array<const char*, 3> kNames = {"INKWORKS_DATA_DIR", "XDG_DATA_HOME",
                                                        "HOME"};
  // An unset variable is kept as nullopt, apart from one set to an empty string, so that each can
  // be put back exactly as it was.
  Environment() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  // Runs also when a failed ASSERT leaves the test early, so later tests in the same process see
  // the original values.
  ~Environment() {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      set(kNames[i], saved_[i]);
    }
  }
  // A copy would put the variables back a second time, perhaps over values set in between.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  // Static, because it changes the process and not this object: nullopt removes the variable,
  // while an empty string sets it to empty.
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

// Lists the folder's direct entries without going into subfolders. The directory iterator promises
// no order, so the names are sorted to make them comparable.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(folder)) {
    names.push_back(item.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataFolderTest, DefaultFolderFollowsTheEnvironmentInOrder) {
  struct Case {
    std::optional<std::string> dataDir, xdg, home;
    std::string expected;
  };
  // The program's own variable is used as it stands, while the other two get a subfolder added. An
  // empty value counts as unset, and a relative XDG_DATA_HOME is passed over in favour of HOME.
  const std::vector<Case> cases = {
      {"/games/ink", "/xdg", "/home/p", "/games/ink"},
      {"", "/xdg", "/home/p", "/xdg/inkworks"},
      {std::nullopt, "/xdg", "/home/p", "/xdg/inkworks"},
      {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/inkworks"},
      {std::nullopt, "", "/home/p", "/home/p/.local/share/inkworks"},
      {std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/inkworks"},
  };
  Environment environment;
  // Each case sets all three variables, so nothing carries over from the case before.
  for (const Case& c : cases) {
    Environment::set("INKWORKS_DATA_DIR", c.dataDir);
    Environment::set("XDG_DATA_HOME", c.xdg);
    Environment::set("HOME", c.home);
    EXPECT_EQ(defaultDataFolder(), fs::path(c.expected))
        << "INKWORKS_DATA_DIR=" << c.dataDir.value_or("(unset)")
        << " XDG_DATA_HOME=" << c.xdg.value_or("(unset)");
  }
}

TEST(DataFolderTest, CommandLineWinsAndTheChosenFolderIsCreated) {
  TempFolder folder;
  Environment environment;
  Environment::set("INKWORKS_DATA_DIR", (folder / "from-env").string());

  EXPECT_EQ(resolveDataFolder(folder / "from-flag" / "deep"), folder / "from-flag" / "deep");
  EXPECT_TRUE(fs::is_directory(folder / "from-flag" / "deep"));
  // Must come before the loop, which creates this folder: the loser of the choice must not be
  // created as a side effect.
  EXPECT_FALSE(fs::exists(folder / "from-env"));

  // No path and an empty path both count as nothing given. The second round also shows that a
  // folder which already exists is accepted.
  for (const auto& commandLine : {std::optional<fs::path>(), std::optional<fs::path>(fs::path())}) {
    EXPECT_EQ(resolveDataFolder(commandLine), folder / "from-env");
    EXPECT_TRUE(fs::is_directory(folder / "from-env"));
  }
}

TEST(DataFolderTest, FolderThatCannotBeCreatedGivesNulloptAndALogLine) {
  TempFolder folder;
  writeFile(folder / "file", "x");
  // Has to exist before the calls, so that it catches what they log.
  log::Capture capture;
  // Two ways to fail: a folder would have to be made beneath a plain file, or the chosen path is
  // itself a plain file.
  EXPECT_EQ(resolveDataFolder(folder / "file" / "data"), std::nullopt);
  EXPECT_EQ(resolveDataFolder(folder / "file"), std::nullopt);
  EXPECT_TRUE(capture.contains("cannot use " + (folder / "file").string())) << capture.text();
}

TEST(WriteFileAtomicallyTest, ReplacesContentAndLeavesNoTemporary) {
  TempFolder folder;
  const fs::path target = folder / "Levels.json";
  std::string error;
  ASSERT_TRUE(writeFileAtomically(target, "old", &error)) << error;
  ASSERT_TRUE(writeFileAtomically(target, "new and longer", &error)) << error;
  EXPECT_EQ(readFile(target), "new and longer");

  // Binary content with zero bytes, one of them at the very end, which would be cut short if it
  // were handled as a C string. It is also shorter than the text before it, so leftover old bytes
  // would show.
  const std::array<std::byte, 4> picture{std::byte{0x89}, std::byte{0}, std::byte{'P'},
                                         std::byte{0}};
  ASSERT_TRUE(writeFileAtomically(target, picture, &error)) << error;
  // The length is given because the literal would otherwise end at its first zero byte.
  EXPECT_EQ(readFile(target), std::string("\x89\0P\0", 4));
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Levels.json"});
}

TEST(WriteFileAtomicallyTest, FailureReturnsAMessageAndLeavesEverythingAsItWas) {
  TempFolder folder;
  writeFile(folder / "occupied" / "inside.txt", "kept");
  // The first target's parent folder doesn't exist; the second target is itself a folder with a
  // file in it, which a file can't replace.
  const std::vector<fs::path> targets = {folder / "missing" / "Levels.json", folder / "occupied"};
  for (const fs::path& target : targets) {
    SCOPED_TRACE(target.string());
    std::string error;
    EXPECT_FALSE(writeFileAtomically(target, "data", &error));
    EXPECT_NE(error.find(target.parent_path().string()), std::string::npos) << error;
    // The missing parent must not have been created, and no half-written file may remain beside
    // the target.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"occupied"});
    EXPECT_EQ(namesIn(folder / "occupied"), std::vector<std::string>{"inside.txt"});
    EXPECT_EQ(readFile(folder / "occupied" / "inside.txt"), "kept");
  }
}

}  // namespace
}  // namespace platform
