/*
 * Checks how kit settings are put together from defaults, a JSON file and environment variables,
 * with later sources overriding earlier ones field by field. The fixture writes the file into a
 * temporary folder and passes a lookup function backed by a map, so these tests do not touch the
 * process environment. Captured logs show which bad inputs are reported and which absences pass in
 * silence. A last test goes through the engine to check that the file is read once for each run.
 */
#include "platform/kit/kit_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "../storage/temp_folder.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace platform::kit {
namespace {

class KitSettingsTest : public ::testing::Test {
 protected:
  KitSettings read(const std::string& fileText, std::map<std::string, std::string> environment) {
    // Empty text writes nothing, which stands for a missing file in a fresh folder. Other text
    // replaces whatever an earlier call wrote.
    if (!fileText.empty()) {
      std::ofstream(file) << fileText;
    }
    // Kept in a member because the lookup returns pointers into its strings, which must stay valid
    // while the settings are read.
    environment_ = std::move(environment);
    return readKitSettings(file, [this](const char* name) -> const char* {
      const auto found = environment_.find(name);
      // Null for an unknown name, as getenv gives, so that unset and set-but-empty can be told
      // apart.
      return found == environment_.end() ? nullptr : found->second.c_str();
    });
  }

  test::TempFolder folder;
  // Built from the folder, so it must be declared after it.
  std::filesystem::path file = folder.path() / kKitSettingsFileName;
  std::map<std::string, std::string> environment_;
  log::Capture lines;
};

TEST_F(KitSettingsTest, WithNeitherFileNorEnvironmentTheDefaultsHold) {
  const KitSettings settings = read("", {});
  EXPECT_TRUE(settings.adsOn);
  EXPECT_EQ(settings.giphyUploadUrl, "https://upload.giphy.com/v1/gifs");
  EXPECT_EQ(settings.giphyApiKey, "");
  EXPECT_EQ(settings.giphyTimeoutSeconds, 60);
  // Having no file and no variables is a normal start and gives no warning.
  EXPECT_EQ(lines.text(), "");
}

TEST_F(KitSettingsTest, TheFileSetsAndTheEnvironmentOverridesFieldByField) {
  // This local holds the JSON text and hides the fixture's path of the same name, which read()
  // still uses.
  const std::string file = R"({"adsOn": false, "giphyUploadUrl": "http://127.0.0.1:9/up",
      "giphyApiKey": "from-file", "giphyUsername": "inkfile", "giphyTimeoutSeconds": 7,
      "playerName": "Ana"})";
  const KitSettings fromFile = read(file, {});
  EXPECT_FALSE(fromFile.adsOn);
  EXPECT_EQ(fromFile.giphyUploadUrl, "http://127.0.0.1:9/up");
  EXPECT_EQ(fromFile.giphyApiKey, "from-file");
  EXPECT_EQ(fromFile.giphyUsername, "inkfile");
  EXPECT_EQ(fromFile.giphyTimeoutSeconds, 7);
  EXPECT_EQ(fromFile.playerName, "Ana");

  // The same text is written again, so each difference from the first result comes from the
  // environment alone.
  const KitSettings both = read(file, {{"INKWORKS_ADS", "on"},
                                       {"INKWORKS_GIPHY_API_KEY", "from-env"},
                                       {"INKWORKS_GIPHY_TIMEOUT", "2"},
                                       {"INKWORKS_PLAYER_NAME", ""}});
  EXPECT_TRUE(both.adsOn);
  EXPECT_EQ(both.giphyApiKey, "from-env");
  EXPECT_EQ(both.giphyTimeoutSeconds, 2);
  EXPECT_EQ(both.giphyUsername, "inkfile") << "an unset variable leaves the file's value";
  EXPECT_EQ(both.playerName, "Ana") << "so does an empty one";
}

TEST_F(KitSettingsTest, TheAdsVariableTakesOnOffAndTheStandIns) {
  const struct {
    const char* value;
    bool adsOn;
    bool warned;
  } cases[] = {{"off", false, false}, {"on", true, false}, {"ready", true, false},
               {"skip", true, false}, {"OFF", true, true}, {"maybe", true, true}};
  for (const auto& c : cases) {
    log::Capture told;
    EXPECT_EQ(read("", {{"INKWORKS_ADS", c.value}}).adsOn, c.adsOn) << c.value;
    EXPECT_EQ(told.contains("INKWORKS_ADS"), c.warned) << c.value;
  }
}

TEST_F(KitSettingsTest, ABrokenFileOrFieldIsLoggedAndLeftAtItsDefault) {
  // The first two texts fail as a whole, one by not parsing and one by being an array. In the
  // third just one field is wrong, so the report names that field.
  const struct {
    const char* text;
    const char* logged;
  } cases[] = {
      {"{not json", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {R"({"giphyApiKey": 42, "giphyUsername": "kept"})", "'giphyApiKey' has the wrong type"}};
  for (const auto& c : cases) {
    log::Capture told;
    // The bad variable comes with each broken file, so both complaints must appear: a fault in one
    // source does not stop the other from being checked. "soon" is no number, and the timeout
    // stays at 60.
    const KitSettings settings = read(c.text, {{"INKWORKS_GIPHY_TIMEOUT", "soon"}});
    EXPECT_EQ(settings.giphyApiKey, "") << c.text;
    EXPECT_EQ(settings.giphyTimeoutSeconds, 60) << c.text;
    EXPECT_TRUE(told.contains(c.logged)) << told.text();
    EXPECT_TRUE(told.contains("INKWORKS_GIPHY_TIMEOUT wants whole seconds")) << told.text();
  }
  // One field of the wrong type does not cost its neighbours their values.
  EXPECT_EQ(read(R"({"giphyUsername": "kept", "giphyApiKey": 1})", {}).giphyUsername, "kept");
}

TEST(KitSettingsRunTest, EachEngineReadsTheDataFolderOnceForItsRun) {
  test::TempFolder data;
  // Created before the engine, as it makes the temporary folder the place where the settings file
  // is looked for.
  Storage storage(data.path(), data.path());
  const auto file = data.path() / kKitSettingsFileName;
  std::ofstream(file) << R"({"giphyUsername": "first"})";
  {
    Engine engine;
    EXPECT_EQ(kitSettings().giphyUsername, "first");
    // Changes the file in the middle of the run. The old name must still be returned, and the new
    // one appears with the next engine.
    std::ofstream(file) << R"({"giphyUsername": "second"})";
    EXPECT_EQ(kitSettings().giphyUsername, "first") << "read once a run";
  }
  Engine next;
  EXPECT_EQ(kitSettings().giphyUsername, "second");
}

}  // namespace
}  // namespace platform::kit
