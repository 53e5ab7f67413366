/*
 * Checks parseCommandLine() and usage() as plain functions, without starting the program. A parse
 * gives either options or an error text; the tests read the values from the first and look for
 * telling parts of the second. The help text is held against the scene registry, so a newly
 * registered scene must appear there too.
 */
#include "app/command_line.h"

#include "app/scene_registry.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  auto result =
      parseCommandLine({"--headless", "--scene", "GameScene", "--size", "270x480", "--frames",
                        "300", "--input", "in.txt", "--capture", "5:a.png", "--capture", "10:b.png",
                        "--data-dir", "d", "--resources", "r", "--tutorial"});
  // Stops the test here on a failed parse, since the next line dereferences the options.
  ASSERT_TRUE(result.options) << result.error;
  const CommandLine& o = *result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "GameScene");
  EXPECT_EQ(o.width, 270);
  EXPECT_EQ(o.height, 480);
  EXPECT_EQ(o.frames, 300);
  EXPECT_EQ(o.input, "in.txt");
  // --capture may be repeated: both are kept in the order given, where the other options hold a
  // single value.
  ASSERT_EQ(o.captures.size(), 2u);
  EXPECT_EQ(o.captures[1].frame, 10);
  EXPECT_EQ(o.captures[1].file, "b.png");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.resources, "r");
  EXPECT_TRUE(o.tutorial);
}

TEST(CommandLineTest, RefusesBadInputWithAClearMessage) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  // The rows cover an unknown name, a missing value, malformed or out-of-range values, and --load
  // with --level, which clash only when given together.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "bad value '-3' for --frames"},
      {{"--size", "540"}, "bad value '540' for --size"},
      {{"--size", "0x960"}, "bad value '0x960' for --size"},
      {{"--capture", "x:file.png"}, "bad value 'x:file.png' for --capture"},
      {{"--capture", "5:"}, "bad value '5:' for --capture"},
      {{"--load", "0"}, "bad value '0' for --load"},
      {{"--load", "3", "--level", "2"}, "--load opens the editor and --level the play scene"},
      {{"--share", "jpeg"}, "bad value 'jpeg' for --share"},
      {{"--scene", "Nowhere"},
       "no scene named 'Nowhere' (scenes: GameScene, FirstScene, LevelEditor, Sandbox, UIGallery)"},
  };
  for (const Case& c : cases) {
    auto result = parseCommandLine(c.arguments);
    EXPECT_FALSE(result.options) << c.arguments[0];
    // Only a part of the error is compared, so the text around it may change freely.
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
  }
}

// A picture is allocated by its size: beyond 8192 a side a run could only run out of memory.
TEST(CommandLineTest, ThePictureIsAtMost8192ASide) {
  auto largest = parseCommandLine({"--size", "8192x8192"});
  ASSERT_TRUE(largest.options) << largest.error;
  EXPECT_EQ(largest.options->width, 8192);
  // The first two exceed the limit on one side each, so both sides must be checked. 65536 x 65536
  // is 2^32, which wraps to 0 in 32 bits, and 99999999999 does not fit a 32-bit int at all.
  for (const char* size : {"8193x100", "100x8193", "65536x65536", "99999999999x1"}) {
    auto result = parseCommandLine({"--size", size});
    EXPECT_FALSE(result.options) << size;
    EXPECT_NE(result.error.find("each side from 1 to 8192"), std::string::npos) << result.error;
  }
}

TEST(CommandLineTest, HelpNamesEveryScene) {
  std::string help = usage();
  for (const SceneEntry& scene : gameScenes()) {
    // The spaces around the name demand an entry of its own: a longer name that merely contains it
    // does not match.
    EXPECT_NE(help.find("  " + std::string(scene.name) + " "), std::string::npos) << scene.name;
  }
  EXPECT_NE(help.find("bottom left"), std::string::npos) << "the --input coordinates";
  for (const char* setting : {"INKWORKS_ADS", "INKWORKS_GIPHY_UPLOAD_URL", "INKWORKS_GIPHY_API_KEY",
                              "INKWORKS_GIPHY_USERNAME", "INKWORKS_PLAYER_NAME"}) {
    EXPECT_NE(help.find(setting), std::string::npos) << setting;
  }
}

TEST(CommandLineTest, ShareTakesPngOrGif) {
  // Without --share the option stays empty, which is distinct from choosing a format.
  EXPECT_FALSE(parseCommandLine({}).options->share);
  EXPECT_EQ(parseCommandLine({"--share", "png"}).options->share, ShareFormat::Png);
  EXPECT_EQ(parseCommandLine({"--share", "gif"}).options->share, ShareFormat::Gif);
}

}  // namespace
}  // namespace app
