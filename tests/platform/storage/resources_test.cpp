/*
 * Checks how `Resources` turns a name into a file below its root. The fixture writes a small tree
 * into a temporary folder for each test, and the tests compare the text `loadText` reads or the
 * path `findFile` returns. Misses and refusals are checked twice, by the nullopt result and by the
 * log line a `log::Capture` picked up.
 */
#include "platform/storage/resources.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::writeFile;

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() : root_(folder_ / "assets"), resources_(root_) {
    writeFile(root_ / "Json" / "LevelsData.json", "levels");
    writeFile(root_ / "Notes.txt", "notes");
    writeFile(root_ / "Exact", "exact");
    writeFile(root_ / "Exact.json", "not exact");
    writeFile(root_ / "Pick.json", "json first");
    writeFile(root_ / "Pick.txt", "txt second");
    writeFile(root_ / "Folder" / "inside.txt", "inside");
    writeFile(root_ / "Folder.txt", "folder text");
    writeFile(root_ / "Hints" / "hint3.png", "png");
    // Just outside the root, where an escaping name would land.
    writeFile(folder_ / "secret.json", "secret");
  }

  // Declaration order matters: `root_` is built from `folder_`, and `resources_` from `root_`.
  TempFolder folder_;
  fs::path root_;
  Resources resources_;
};

TEST_F(ResourcesTest, TextIsFoundByTheGamesExtensionlessName) {
  // Clashing names fix the order of the search: an exact file beats `Exact.json`, `.json` beats
  // `.txt` for `Pick`, and the directory `Folder` is passed over for `Folder.txt`.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Json/LevelsData", "levels"},
      {"Notes", "notes"},
      {"Exact", "exact"},
      {"Pick", "json first"},
      {"Folder", "folder text"},
      {"Json/LevelsData.json", "levels"},
      {"./Json//LevelsData", "levels"},
  };
  for (const auto& [name, text] : cases) {
    EXPECT_EQ(resources_.loadText(name), text) << name;
  }
}

TEST_F(ResourcesTest, MissingResourceGivesNulloptAndNamesTheFullPath) {
  log::Capture capture;
  EXPECT_EQ(resources_.loadText("Json/Nope"), std::nullopt);
  EXPECT_EQ(resources_.findFile("Hints/hint3", {".jpg"}), std::nullopt);
  EXPECT_TRUE(capture.contains("[warning]")) << capture.text();
  EXPECT_TRUE(capture.contains((root_ / "Json" / "Nope").string())) << capture.text();
  EXPECT_TRUE(capture.contains((root_ / "Hints" / "hint3").string())) << capture.text();
}

TEST_F(ResourcesTest, NamesThatLeaveTheRootAreRefused) {
  const std::string absolute = (folder_ / "secret").string();
  for (std::string_view name :
       {std::string_view("../secret"), std::string_view("Json/../../secret"),
        std::string_view(absolute), std::string_view("")}) {
    // A fresh capture for each name keeps an earlier refusal from satisfying this check.
    log::Capture capture;
    EXPECT_EQ(resources_.loadText(name), std::nullopt) << name;
    EXPECT_TRUE(capture.contains("refused resource name")) << name;
  }
}

TEST_F(ResourcesTest, FindFileAddsTheGivenExtensions) {
  EXPECT_EQ(resources_.findFile("Hints/hint3", {".jpg", ".png"}), root_ / "Hints" / "hint3.png");
}

}  // namespace
}  // namespace platform
