/*
 * Runs the shell script that polices which folders may include which library headers, and checks
 * its exit status and printed report. A table of single includes is tried one at a time in
 * throwaway trees, then the script is run on the project's own source root. Both tests go through
 * one helper that takes the root to scan.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/storage/temp_folder.h"
#include "../run_command.h"

namespace platform {
namespace {

// Takes the root as an argument, so the same script can be pointed at a made-up tree or at the
// real one.
inkworks_test::RunResult checkLibraryLine(const std::filesystem::path& root) {
  const std::filesystem::path script =
      std::filesystem::path(INKWORKS_SOURCE_DIR) / "scripts/check-library-line.sh";
  // The quotes keep a path with spaces as one argument, and 2>&1 puts error messages in the
  // captured output, where a failing check prints them.
  const std::string command = "bash '" + script.string() + "' '" + root.string() + "' 2>&1";
  return inkworks_test::runCommand(command);
}

// The path matters as much as the include: the same SDL header crosses the line from src/gameplay
// but not from src/platform/render/sdl.
struct IncludeCase {
  const char* file;
  const char* include;
  bool crosses;
};

// Each include alone in a tree of one file, on its third line.
constexpr IncludeCase kIncludes[] = {
    {"src/gameplay/ball.cpp", "#include <SDL2/SDL.h>", true},
    {"src/platform/render/sdl/pass.cpp", "#include <SDL2/SDL.h>", false},
    {"src/platform/physics/box2d/body.h", "#include <box2d/box2d.h>", false},
    // A subfolder of the platform is not a backend by being one.
    {"src/platform/ui/style/art.h", "#include <sqlite3.h>", true},
    {"src/platform/audio/audio_clip.cpp", "#include <SDL2/SDL_mixer.h>", true},
    {"src/platform/core/json.h", "#include <nlohmann/json.hpp>", false},
    {"src/platform/storage/sqlite/db.cpp", "#include <nlohmann/json.hpp>", true},
    {"src/platform/kit/desktop/leaderboards.cpp", "#include <sqlite3.h>", false},
    {"tools/synth/effects.cpp", "#include <curl/curl.h>", true},
    {"src/app/main.cpp", "  #  include <gif_lib.h>", true},
    {"tests/gameplay/ball_test.cpp", "#include <box2d/box2d.h>", true},
    {"tests/platform/audio/device_test.cpp", "#include <SDL2/SDL_mixer.h>", false},
    {"bench/frame_bench.cpp", "#include <box2d/box2d.h>", false},
    {"src/gameplay/ball.cpp", "#include \"platform/physics/box2d/physics_body.h\"", true},
    {"src/platform/render/camera.h", "#include \"platform/render/sdl/graphics_device.h\"", true},
    {"src/platform/render/renderer.cpp", "#include \"platform/render/sdl/graphics_device.h\"",
     false},
    {"tests/platform/render/renderer_test.cpp",
     "#include \"platform/render/sdl/graphics_device.h\"", true},
    {"tests/platform/render/sdl/device_test.cpp",
     "#include \"platform/render/sdl/graphics_device.h\"", false},
    {"src/gameplay/ball.cpp", "#include \"platform/render/renderer.h\"", false},
};

TEST(LibraryLineCheckTest, FailsOnExactlyTheIncludesThatCrossTheLineNamingFileAndLine) {
  for (const IncludeCase& example : kIncludes) {
    SCOPED_TRACE(std::string(example.file) + ": " + example.include);
    // A new folder for each case, so an include left by an earlier one cannot change this result.
    test::TempFolder root;
    std::filesystem::create_directories((root / example.file).parent_path());
    std::ofstream(root / example.file) << "// a file of the game\n\n" << example.include << "\n";
    inkworks_test::RunResult run = checkLibraryLine(root.path());
    EXPECT_EQ(run.status, example.crosses ? 1 : 0) << run.output;
    // Compares two truths, so it works both ways: "src/gameplay/ball.cpp:3: " must be printed when
    // the include crosses, and must be absent when it does not.
    EXPECT_EQ(run.output.find(std::string(example.file) + ":3: ") != std::string::npos,
              example.crosses)
        << run.output;
  }
}

TEST(LibraryLineCheckTest, OurOwnTreeStaysBehindTheLine) {
  inkworks_test::RunResult run = checkLibraryLine(INKWORKS_SOURCE_DIR);
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
}  // namespace platform
